// The module's reading of one message on a thread of its own, while the
// commands go on being read: the core is loaded once for the process and
// reads one message at a time.
#ifndef FM_LUKIJA_MESSAGE_READING_H
#define FM_LUKIJA_MESSAGE_READING_H

#include <atomic>
#include <string>
#include <thread>

#include "module_settings.h"
#include "platform/host/speechd_protocol.h"
#include "platform/host/stop_request.h"

// What the server asks to be spoken.
enum class MessageKind { text, character, key, sound_icon };

class MessageReading {
public:
    explicit MessageReading(ModuleReplies& replies) : replies_(replies) {}
    ~MessageReading() { stop(); }

    // Whether the server plays the audio; else the module plays it itself.
    void hand_audio_to_server(bool server) { server_audio_ = server; }

    // Begins the message, the one before stopped first: BEGIN now, then
    // END, or STOP (PAUSE) once stopped.
    void begin(MessageKind kind, const std::string& text, const ModuleSettings& settings);
    // Stops the reading, if one goes on, and waits for its end.
    void stop();
    // Asks the reading to stop and returns; it ends with PAUSE.
    void pause();

private:
    void read(MessageKind kind, std::string text, ModuleSettings settings);

    ModuleReplies& replies_;
    bool server_audio_ = true;
    StopRequest stop_;
    std::atomic<bool> paused_{false};
    std::thread thread_;
};

#endif
