#include "text/counted_word_output.h"
#include "text/number_scan.h"
#include "text/verbalisers.h"

// A sum and its currency, which English writes before it (€5: viisi
// euroa) and Finnish after (5 €).
uint16_t say_money(const Token& token) {
    if (token.form != CURRENCY_FIRST) return say_measure(token);
    bool one;
    const uint16_t end = say_quantity(token, false, one);
    uint16_t length;
    output_counted_word(currency_at(token.start, length), token.grammatical_case, one);
    return read_per_unit_and_ending(end, true);
}
