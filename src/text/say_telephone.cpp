#include "text/numeral_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"

// Digits read digit by digit in their groups, apart by spaces or dashes: a
// telephone number (+358 40 123 4567, 040-1234567), a postcode, 112.
uint16_t say_telephone(const Token& token) {
    uint16_t end = token.at;
    do {
        const uint16_t group_end = digits_end(end);
        output_digit_names(at_text(end), static_cast<uint16_t>(group_end - end));
        end = static_cast<uint16_t>(group_end + 1);
    } while ((char_at(end - 1) == ' ' || char_at(end - 1) == '-') && is_digit_at(end));
    return static_cast<uint16_t>(end - 1);
}
