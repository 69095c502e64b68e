#include "module_settings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The server's rate from -100 to 100 as a factor of 4 either way, held to
// --rate's 50 to 400: -50 is half the normal rate, 100 four times it.
const double RATE_OCTAVES_PER_100 = 2;
const double LOWEST_RATE = 50;
const double HIGHEST_RATE = 400;
// The server's volume from -100 (silent) to 100 as espeak-ng's module
// takes it, an amplitude of 0 to 200 percent: 0, what spd-say and most
// clients send, is the voice's own level, 100 twice it (+6 dB, as -a 200);
// below -40 dB is silence.
const double LOWEST_GAIN_DB = -40;
const double SILENT_DB = -200;

bool number_in(const std::string& text, long& number) {
    char* end = nullptr;
    number = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0' && number >= -100 && number <= 100;
}

}  // namespace

bool take_setting(ModuleSettings& settings, const std::string& name, const std::string& value) {
    long number = 0;
    if (name == "rate") {
        if (!number_in(value, number)) return false;
        const double rate = 100 * std::pow(2.0, RATE_OCTAVES_PER_100 * static_cast<double>(number) / 100);
        settings.rate_percent = static_cast<uint16_t>(std::clamp(std::round(rate), LOWEST_RATE, HIGHEST_RATE));
    } else if (name == "volume") {
        if (!number_in(value, number)) return false;
        const double share = static_cast<double>(number + 100) / 100;
        const double db = share > 0 ? 20 * std::log10(share) : SILENT_DB;
        settings.gain_db = db < LOWEST_GAIN_DB ? SILENT_DB : db;
    } else if (name == "punctuation_mode") {
        settings.marks_named = value == "most" || value == "all";
    } else if (name == "spelling_mode") {
        settings.spelled = value == "on";
    }
    // The voice, its pitch, the language and the rest: there is one voice,
    // Finnish, at its own pitch.
    return true;
}
