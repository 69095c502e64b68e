// sd_fm-lukija, fm-lukija as a speech-dispatcher output module: the server
// starts it with the module's configuration file, speaks to it on its
// standard input and reads its replies, events and audio on its standard
// output. One process for the server's whole run, one reading core in it.
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "message_reading.h"
#include "module_settings.h"
#include "platform/host/speechd_protocol.h"
#include "platform/host/standard_descriptors.h"

namespace {

const char INITIALIZED[] = "299-fm-lukija " FM_LUKIJA_VERSION " loaded\n299 OK LOADED SUCCESSFULLY\n";
const char VOICES[] = "200-fm-lukija\tfi\tnone\n200 OK VOICE LIST SENT\n";

// The drivers SDL plays through for the server's audio output methods, when
// the module plays the sound itself.
const char* sdl_driver_for(const std::string& method) {
    // Three kinds of answer: a driver's name, "" for a method that is accepted without naming a
    // driver, and nullptr for one that audio() refuses.
    if (method == "pulse") return "pulseaudio";
    if (method == "alsa") return "alsa";
    if (method == "oss") return "dsp";
    if (method == "libao") return "";
    return nullptr;
}

// Runs the command loop on the main thread, while reading_ speaks on another and sends its events
// through the same replies_. The handlers return false when the loop must end, at QUIT or when the
// input ends inside a command's data.
class Module {
public:
    Module() : commands_(STDIN_FILENO), replies_(STDOUT_FILENO), reading_(replies_) {}

    // The commands until QUIT or the server's end.
    void run() {
        // Anything but INIT as the first line ends the module without a reply.
        const std::optional<std::string> init = commands_.line();
        if (!init || *init != "INIT") return;
        replies_.send(INITIALIZED);
        while (const std::optional<std::string> command = commands_.line())
            if (!take(*command)) return;
    }

private:
    bool take(const std::string& command) {
        if (command == "SPEAK") return speak(MessageKind::text);
        if (command == "CHAR") return speak(MessageKind::character);
        if (command == "KEY") return speak(MessageKind::key);
        if (command == "SOUND_ICON") return speak(MessageKind::sound_icon);
        if (command == "STOP") {
            // Waits for the reading's end, so its closing event is sent before the next command is
            // read. STOP has no reply of its own.
            reading_.stop();
        } else if (command == "PAUSE") {
            // Returns at once; the reading sends its closing event from its own thread while
            // further commands are taken.
            reading_.pause();
        } else if (command.rfind("LIST VOICES", 0) == 0) {
            replies_.send(VOICES);
        } else if (command == "SET") {
            return set();
        } else if (command == "AUDIO") {
            return audio();
        } else if (command == "LOGLEVEL") {
            replies_.send("207 OK RECEIVING LOGLEVEL SETTINGS\n");
            // The settings are not used, but their lines must be read off, or the loop would take
            // them for commands.
            if (!commands_.data()) return false;
            replies_.send("203 OK LOGLEVEL SET\n");
        } else if (command.rfind("DEBUG", 0) == 0) {
            replies_.send("200 OK DEBUGGING\n");
        } else if (command == "QUIT") {
            // Stopped first, so that the reading's last event goes out before the reply to QUIT.
            reading_.stop();
            replies_.send("210 OK QUIT\n");
            return false;
        } else {
            replies_.send("300 ERR UNKNOWN COMMAND\n");
        }
        return true;
    }

    bool speak(MessageKind kind) {
        replies_.send("202 OK RECEIVING MESSAGE\n");
        const std::optional<std::string> text = commands_.data();
        if (!text) return false;
        // Refused before begin(), so a message still being read goes on undisturbed.
        if (text->empty()) {
            replies_.send("301 ERROR CANT SPEAK\n");
            return true;
        }
        // Sent before begin(), whose thread sends BEGIN: the other way round the event could
        // overtake this reply. A message still being read is stopped inside begin(), so its
        // closing event falls between the two.
        replies_.send("200 OK SPEAKING\n");
        reading_.begin(kind, *text, settings_);
        return true;
    }

    bool set() {
        replies_.send("203 OK RECEIVING SETTINGS\n");
        const std::optional<std::string> data = commands_.data();
        if (!data) return false;
        bool taken = true;
        // take_setting stands left of && so that it runs for every setting even after a refusal.
        // With a rate of 500 and then a volume of 0, the rate is refused, the volume is still set,
        // and the reply is 303.
        for (const auto& [name, value] : settings_in(*data)) taken = take_setting(settings_, name, value) && taken;
        replies_.send(taken ? "203 OK SETTINGS RECEIVED\n" : "303 ERROR INVALID PARAMETER OR VALUE\n");
        return true;
    }

    // The server offers to play the audio itself first ("server"); an older
    // server names the output for the module to play through.
    bool audio() {
        replies_.send("207 OK RECEIVING AUDIO SETTINGS\n");
        const std::optional<std::string> data = commands_.data();
        if (!data) return false;
        std::string failure;
        // A refused method does not end the loop: the settings around it still take effect, and
        // the reply names the last one refused.
        for (const auto& [name, value] : settings_in(*data)) {
            if (name == "audio_output_method" && value == "server") {
                reading_.hand_audio_to_server(true);
            } else if (name == "audio_output_method") {
                const char* driver = sdl_driver_for(value);
                if (driver == nullptr) {
                    failure = "fm-lukija cannot play through " + value;
                    continue;
                }
                // Replaces a value inherited from the environment; for "libao" the variable stays
                // as it was.
                if (*driver != '\0') ::setenv("SDL_AUDIODRIVER", driver, 1);
                reading_.hand_audio_to_server(false);
            } else if (name == "audio_pulse_server" && value != "default" && value != "NULL") {
                ::setenv("PULSE_SERVER", value.c_str(), 1);
            } else if (name == "audio_pulse_device" && value != "default" && value != "NULL") {
                ::setenv("PULSE_SINK", value.c_str(), 1);
            } else if (name == "audio_alsa_device" && value != "NULL") {
                ::setenv("AUDIODEV", value.c_str(), 1);
            }
        }
        replies_.send(failure.empty() ? "203 OK AUDIO INITIALIZED\n" : "300-" + failure + "\n300 MODULE ERROR\n");
        return true;
    }

    ServerCommands commands_;
    ModuleReplies replies_;
    ModuleSettings settings_;
    // Declared last and so destroyed first: its destructor joins the thread, which uses replies_,
    // while replies_ still exists.
    MessageReading reading_;
};

}  // namespace

int main() {
    // Comes before Module, which takes descriptors 0 and 1 for its commands and replies.
    open_standard_descriptors();
    Module().run();
    return EXIT_SUCCESS;
}
