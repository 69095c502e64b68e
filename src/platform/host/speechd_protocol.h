// speech-dispatcher's protocol between its server and an output module, on
// the module's standard input and output: commands a line each, their data
// as lines up to one of a lone ".", and the module's replies and events as
// numbered lines ("299-text" goes on, "299 OK" ends a reply). Audio handed
// to the server (speech-dispatcher 0.11 and later) goes as a 705 event of
// its own, the samples' bytes escaped so that they hold no line end.
#ifndef FM_LUKIJA_SPEECHD_PROTOCOL_H
#define FM_LUKIJA_SPEECHD_PROTOCOL_H

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The server's commands and their data, from a descriptor.
class ServerCommands {
public:
    explicit ServerCommands(int fd) : fd_(fd) {}

    // The next line without its line end; nothing at the end of the input
    // or when it fails.
    std::optional<std::string> line();
    // The lines of a command's data up to the lone ".", one ".." at a line's
    // start undone, joined by line ends; nothing when the input ends first.
    std::optional<std::string> data();

private:
    int fd_;
    std::string buffered_;
    bool ended_ = false;
};

// The data of SET, AUDIO and LOGLEVEL: "name=value" a line; a line without
// '=' is left out.
std::vector<std::pair<std::string, std::string>> settings_in(const std::string& data);

// The module's replies and events, whole, whichever thread sends them.
class ModuleReplies {
public:
    explicit ModuleReplies(int fd) : fd_(fd) {}
    // Throws SinkError when the server no longer reads them.
    void send(const std::string& text);

private:
    int fd_;
    std::mutex mutex_;
};

// Samples for the server to play: 16-bit mono, little-endian, at rate_hz.
std::string audio_event(const int16_t* samples, size_t count, uint32_t rate_hz);

// An index mark reached.
std::string mark_event(const std::string& name);

#endif
