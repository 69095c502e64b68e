#include "text/acronyms.h"
#include "text/byte_classes.h"
#include "text/normaliser_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"
#include "text/word_output.h"

// Initials, letters standing alone and acronyms by their letters' names
// (EU:n: ee uun), unless they are said as words (NATO:n: naton).
uint16_t say_acronym(const Token& token) {
    if (token.form == INITIAL) {
        spell(token.at, token.end);
        return static_cast<uint16_t>(token.end + 1);
    }
    if (token.form != SAID_AS_WORD) return output_colon_ending(spell(token.at, token.end), token.at, token.end);
    char acronym[SPELLED_CAPITALS_MAX + 1];
    const uint16_t length = static_cast<uint16_t>(token.end - token.at);
    for (uint16_t i = 0; i < length; ++i) acronym[i] = lower_ascii(char_at(token.at + i));
    acronym[length] = 0;
    output_word(acronym, length);
    return output_colon_ending(acronym, token.at, token.end);
}
