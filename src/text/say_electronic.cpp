#include "text/normaliser_output.h"
#include "text/numeral_output.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"
#include "text/word_output.h"
#include "text/word_scan.h"

namespace {

// The www of a web address is "vee vee vee", as Finns say it, not three
// double vees.
const char WEB_W_WORD[] = "vee";

bool is_web_w_run(uint16_t at, uint16_t end) {
    for (uint16_t i = at; i < end; ++i)
        if (char_at(i) != 'w' && char_at(i) != 'W') return false;
    return end - at == 3;
}

}  // namespace

// A web or e-mail address part by part (piste, kauttaviiva, ät, ...),
// parts without a vowel by their letters; it ends before any punctuation
// that ends the sentence around it.
uint16_t say_electronic(const Token& token) {
    uint16_t at = token.at;
    const uint16_t end = address_end(at);
    while (at < end) {
        if (is_letter_at(at)) {
            const uint16_t part_end = letters_end(at);
            if (has_vowel(at, part_end))
                output_word(at_text(at), static_cast<uint16_t>(part_end - at));
            else if (is_web_w_run(at, part_end))
                for (uint16_t i = at; i < part_end; ++i) output_words(WEB_W_WORD);
            else
                spell(at, part_end);
            at = part_end;
        } else if (is_digit_at(at)) {
            const uint16_t part_end = digits_end(at);
            output_cardinal(at_text(at), static_cast<uint16_t>(part_end - at));
            at = part_end;
        } else {
            const char* word = address_word(char_at(at));
            if (word != nullptr) output_words(word);
            at = static_cast<uint16_t>(at + character_size_at(at));
        }
    }
    return end;
}
