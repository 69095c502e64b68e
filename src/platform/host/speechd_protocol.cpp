/*
 * Splits the server's input into lines and gathers a command's data from them, and formats and
 * writes what goes back. line() and data() draw on one buffer, so data() must be called right
 * after the line of the command it belongs to. audio_event and mark_event only build text; it
 * reaches the server when a caller passes it to ModuleReplies::send.
 */
#include "platform/host/speechd_protocol.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/host/descriptor_write.h"
#include "platform/host/sink.h"

namespace {

// The server's escape of a byte that would end the line or be taken for
// the escape itself: the escape, then the byte with bit 5 inverted (as in
// HDLC framing).
const char ESCAPE = 0x7D;
const char INVERTED_BIT = 0x20;

}  // namespace

std::optional<std::string> ServerCommands::line() {
    for (;;) {
        const size_t end = buffered_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffered_.substr(0, end);
            buffered_.erase(0, end + 1);
            return line;
        }
        // Tested only once the buffer holds no whole line, so lines read before the end are still
        // handed out. A last line without its line end is dropped.
        if (ended_) return std::nullopt;
        char chunk[4096];
        const ssize_t count = ::read(fd_, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0)
            ended_ = true;
        else
            buffered_.append(chunk, static_cast<size_t>(count));
    }
}

std::optional<std::string> ServerCommands::data() {
    std::string data;
    bool first = true;
    for (;;) {
        std::optional<std::string> next = line();
        if (!next) return std::nullopt;
        if (*next == ".") return data;
        if (next->compare(0, 2, "..") == 0) next->erase(0, 1);
        // Asks for the flag, not for empty data, so that a leading empty line is kept: "" then "a"
        // gives "\na".
        if (!first) data += '\n';
        data += *next;
        first = false;
    }
}

std::vector<std::pair<std::string, std::string>> settings_in(const std::string& data) {
    std::vector<std::pair<std::string, std::string>> settings;
    size_t at = 0;
    while (at <= data.size()) {
        size_t end = data.find('\n', at);
        if (end == std::string::npos) end = data.size();
        const std::string line = data.substr(at, end - at);
        const size_t equals = line.find('=');
        // Cut at the first '=', so a value may hold more of them: "a=b=c" gives "a" and "b=c". A
        // repeated name stays as a second pair, in order.
        if (equals != std::string::npos) settings.emplace_back(line.substr(0, equals), line.substr(equals + 1));
        at = end + 1;
    }
    return settings;
}

void ModuleReplies::send(const std::string& text) {
    // Held over the whole write, so that one thread's event cannot land inside another's.
    std::lock_guard<std::mutex> lock(mutex_);
    if (const int failure = write_fully(fd_, text.data(), text.size()))
        throw SinkError(std::string("speech-dispatcher: ") + std::strerror(failure));
}

std::string audio_event(const int16_t* samples, size_t count, uint32_t rate_hz) {
    std::string event = "705-bits=16\n705-num_channels=1\n705-sample_rate=" + std::to_string(rate_hz) +
                        "\n705-num_samples=" + std::to_string(count) + "\n705-big_endian=0\n705-AUDIO";
    // Added by itself, as a zero byte inside the literal would end it there.
    event += '\0';
    for (size_t i = 0; i < count; ++i) {
        const uint16_t sample = static_cast<uint16_t>(samples[i]);
        for (const char byte : {static_cast<char>(sample & 0xFF), static_cast<char>(sample >> 8)}) {
            // The sample 10 is the bytes 0A 00 and goes out as 7D 2A 00; a byte 7D goes out as 7D
            // 5D. The first bare line end after the zero byte thus ends the audio.
            if (byte == '\n' || byte == ESCAPE) {
                event += ESCAPE;
                event += static_cast<char>(byte ^ INVERTED_BIT);
            } else {
                event += byte;
            }
        }
    }
    event += "\n705 AUDIO\n";
    return event;
}

std::string mark_event(const std::string& name) { return "700-" + name + "\n700 INDEX MARK\n"; }
