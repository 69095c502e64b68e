#include "text/abbreviations.h"
#include "text/abbreviations_in_context.h"
#include "text/agreeing_abbreviations.h"
#include "text/normaliser_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"
#include "text/word_output.h"

// An abbreviation's words; its full stop ends the sentence too where the
// abbreviation may end one and a sentence follows (jne. Seuraava). One
// written without a full stop takes a case ending after a colon (ALV:n).
uint16_t say_abbreviation(const Token& token) {
    if (token.form == IN_CONTEXT) return read_abbreviation_in_context(token.at, token.end);
    const uint16_t end = token.end;
    const uint16_t abbreviation = find_abbreviation(at_text(token.at), static_cast<uint16_t>(end - token.at));
    const char* spoken = abbreviation_spoken(abbreviation);
    if (token.form == IN_AGREEMENT)
        output_agreeing(token.at, end, token.grammatical_case, token.number);
    else
        output_words(spoken);
    if (char_at(end - 1) == '.' && abbreviation_may_end_sentence(abbreviation) && sentence_follows(end)) {
        output_mark('.');
        output_sentence_end();
    }
    return token.form == BARE ? output_colon_ending(spoken, nullptr, token.at, end) : end;
}
