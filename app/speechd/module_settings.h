// What the speech-dispatcher server sets for the module, as the reading
// takes it: the rate and volume it sends as -100 to 100, 0 the voice's
// normal, and the punctuation level.
#ifndef FM_LUKIJA_MODULE_SETTINGS_H
#define FM_LUKIJA_MODULE_SETTINGS_H

#include <cstdint>
#include <string>

struct ModuleSettings {
    uint16_t rate_percent = 100;
    double gain_db = 0;
    bool marks_named = false;  // punctuation "most" or "all"
    bool spelled = false;      // spelling mode on
};

// Takes one of SET's settings; false for a value it cannot take.
bool take_setting(ModuleSettings& settings, const std::string& name, const std::string& value);

#endif
