/*
 * Turns characters, key names and whole texts into Finnish words by looking them up in two
 * constant tables. spoken_key cuts a combination into its keys and has one_key name each, which
 * falls back on spoken_character for what is no named key. with_marks_named goes through a text by
 * itself and uses the table of marks alone. What neither table knows passes through unchanged, for
 * the reader to say.
 */
#include "platform/host/spoken_keys.h"

#include <map>

namespace {

// The marks' names in Finnish, as its style guides and keyboard layouts
// call them; @, #, %, &, =, +, <, > and the currencies the reader names
// itself.
const std::map<std::string, std::string> MARK_NAMES = {
    {" ", "välilyönti"},
    {"\t", "sarkain"},
    {"\n", "rivinvaihto"},
    {".", "piste"},
    {",", "pilkku"},
    {"?", "kysymysmerkki"},
    {"!", "huutomerkki"},
    {":", "kaksoispiste"},
    {";", "puolipiste"},
    {"-", "viiva"},
    {"(", "sulku auki"},
    {")", "sulku kiinni"},
    {"[", "hakasulku auki"},
    {"]", "hakasulku kiinni"},
    {"{", "aaltosulku auki"},
    {"}", "aaltosulku kiinni"},
    {"\"", "lainausmerkki"},
    {"'", "heittomerkki"},
    {"*", "tähti"},
    {"/", "kauttaviiva"},
    {"\\", "kenoviiva"},
    {"_", "alaviiva"},
    {"|", "pystyviiva"},
    {"~", "tilde"},
    {"^", "hattu"},
    {"`", "gravis"},
    {"§", "pykälä"},
    {"–", "ajatusviiva"},
    {"—", "ajatusviiva"},
    {"”", "lainausmerkki"},
    {"“", "lainausmerkki"},
    {"’", "heittomerkki"},
    {"«", "kulmalainausmerkki"},
    {"»", "kulmalainausmerkki"},
    {"…", "kolme pistettä"},
};

// X's key names (speech-dispatcher's key names), in Finnish.
const std::map<std::string, std::string> KEY_NAMES = {
    {"space", "välilyönti"},
    {"underscore", "alaviiva"},
    {"double-quote", "lainausmerkki"},
    {"alt", "alt"},
    {"control", "control"},
    {"hyper", "hyper"},
    {"meta", "meta"},
    {"shift", "vaihto"},
    {"super", "super"},
    {"backspace", "askelpalautin"},
    {"break", "break"},
    {"delete", "delete"},
    {"down", "nuoli alas"},
    {"end", "end"},
    {"enter", "enter"},
    {"escape", "escape"},
    {"home", "home"},
    {"insert", "insert"},
    {"left", "nuoli vasemmalle"},
    {"menu", "valikko"},
    {"next", "page down"},
    {"num-lock", "num lock"},
    {"pause", "pause"},
    {"print", "print screen"},
    {"prior", "page up"},
    {"return", "rivinvaihto"},
    {"right", "nuoli oikealle"},
    {"scroll-lock", "scroll lock"},
    {"tab", "sarkain"},
    {"up", "nuoli ylös"},
    {"window", "windows"},
    {"caps-lock", "caps lock"},
};

// The number pad's keys are named as the others, after its own name.
const char NUMBER_PAD[] = "kp-";
// Ends in a space because the key's own name is joined straight to it.
const char NUMBER_PAD_NAME[] = "numeronäppäimistön ";

// The bytes of a character, told from its first: "ä" begins with C3 and takes 2, "…" with E2 and
// takes 3. A stray continuation byte (80 to BF) counts as 1, so a broken text still moves on.
size_t utf8_length(unsigned char lead) { return lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4; }

// The pad's prefix is taken off first and the rest named by a second call: "kp-enter" gives
// "numeronäppäimistön enter". A bare "kp-" has no rest and comes back as it stands. Likewise "f"
// alone is the letter, as a function key needs digits after it.
std::string one_key(const std::string& key) {
    if (key.compare(0, sizeof NUMBER_PAD - 1, NUMBER_PAD) == 0 && key.size() > sizeof NUMBER_PAD - 1)
        return NUMBER_PAD_NAME + one_key(key.substr(sizeof NUMBER_PAD - 1));
    if (const auto named = KEY_NAMES.find(key); named != KEY_NAMES.end()) return named->second;
    // F1 to F24 the reader says as "äf yksi".
    if (key.size() > 1 && key[0] == 'f' && key.find_first_not_of("0123456789", 1) == std::string::npos)
        return "F" + key.substr(1);
    return spoken_character(key);
}

}  // namespace

std::string spoken_character(const std::string& character) {
    // at() throws if the table has no " ", so that entry must stay.
    if (character == "space") return MARK_NAMES.at(" ");
    if (const auto named = MARK_NAMES.find(character); named != MARK_NAMES.end()) return named->second;
    return character;
}

// "shift_a" is two keys, "_" alone the underscore's.
std::string spoken_key(const std::string& key) {
    std::string spoken;
    size_t at = 0;
    while (at < key.size()) {
        // The search starts one past the key's first character, so a '_' standing there is the key
        // itself: "shift__" gives "vaihto alaviiva". A single '_' at the end only separates, and
        // "shift_" gives "vaihto".
        size_t end = key.find('_', at + 1);
        if (end == std::string::npos) end = key.size();
        if (!spoken.empty()) spoken += ' ';
        spoken += one_key(key.substr(at, end - at));
        at = end + 1;
    }
    return spoken;
}

std::string with_marks_named(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8_length(static_cast<unsigned char>(text[at]));
        const std::string character = text.substr(at, length);
        // Moved on before the branch, as the continue below would otherwise read the same
        // character for ever. A character cut short at the text's end may take this past the size,
        // which the loop's test allows.
        at += length;
        const auto named = MARK_NAMES.find(character);
        // White space has names in the table for the echo of single keys, but here it must stay to
        // keep words and lines apart.
        if (named == MARK_NAMES.end() || character == " " || character == "\n" || character == "\t") {
            out += character;
            continue;
        }
        // The spaces keep the name off its neighbours: "a,b" becomes "a pilkku b". Next to a space
        // already there they make two.
        out += ' ' + named->second + ' ';
    }
    return out;
}
