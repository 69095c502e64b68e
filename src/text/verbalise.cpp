/*
 * Speaks one classified token in two steps: a leading sign first, then the words from the say
 * function picked by the token's class, whose return value is passed on as the place to read from
 * next.
 */
#include "text/verbalisers.h"

#include "text/normaliser_output.h"
#include "text/number_words.h"
#include "text/symbol_words.h"
#include "text/text_scan.h"

uint16_t verbalise(const Token& token) {
    const char sign = char_at(token.start);
    // A start before at may also mean a currency, so the character decides: "-5" says the minus
    // word first, "€5" adds nothing here.
    if (token.start < token.at && (sign == '-' || sign == '+'))
        output_words(sign == '-' ? MINUS_WORD : symbol_word("+", 1));
    switch (token.token_class) {
    case PLAIN_WORD:
        return say_plain_word(token);
    case ABBREVIATION:
        return say_abbreviation(token);
    case ACRONYM:
        return say_acronym(token);
    case ELECTRONIC:
        return say_electronic(token);
    case ROMAN:
        return say_roman(token);
    case CARDINAL:
        return say_cardinal(token);
    case ORDINAL:
        return say_ordinal(token);
    case DATE:
        return say_date(token);
    case TIME:
        return say_time(token);
    case MONEY:
        return say_money(token);
    case MEASURE:
        return say_measure(token);
    case TELEPHONE:
        return say_telephone(token);
    case FRACTION:
        return say_fraction(token);
    case REFERENCE:
        return say_reference(token);
    case SCORE:
        return say_score(token);
    }
    // Reached only by a class without a case above, since each case returns; reading then resumes
    // past the token.
    return token.end;
}
