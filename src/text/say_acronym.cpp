#include "seam/text_length.h"
#include "text/acronyms.h"
#include "text/byte_classes.h"
#include "text/letter_names.h"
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
    if (token.form != SAID_AS_WORD) {
        // A letter's name takes an ending as its inflection has it (EKL:n:
        // ee koo ällän).
        const char* name = spell(token.at, token.end);
        const char* joining = name != nullptr ? letter_name_before_ending(name) + length_of(name) : nullptr;
        return output_colon_ending(name, joining, token.at, token.end);
    }
    char acronym[SPELLED_CAPITALS_MAX + 1];
    const uint16_t length = static_cast<uint16_t>(token.end - token.at);
    for (uint16_t i = 0; i < length; ++i) acronym[i] = lower_ascii(char_at(token.at + i));
    acronym[length] = 0;
    output_word(acronym, length);
    return output_colon_ending(acronym, nullptr, token.at, token.end);
}
