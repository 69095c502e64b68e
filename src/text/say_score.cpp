#include "text/numeral_output.h"
#include "text/verbalisers.h"

// A result's two numbers as they stand, the dash a pause (2-1: kaksi,
// yksi).
uint16_t say_score(const Token& token) {
    return output_number_pair(token.at, token.end, CARDINAL_NOMINATIVE, '-', CARDINAL_NOMINATIVE);
}
