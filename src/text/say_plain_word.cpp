#include "text/normaliser_output.h"
#include "text/text_scan.h"
#include "text/verbalisers.h"
#include "text/word_output.h"

namespace {

// The word's letters as written, where quotes or a menu's accelerator mark
// stand between them: each is left out and the word runs on (vaa'an,
// Ajas_tettuna).
void output_as_written(uint16_t at, uint16_t end) {
    bool first = true;
    while (at < end) {
        uint16_t piece_end = at;
        while (piece_end < end && scan_text[piece_end] != '\'' && scan_text[piece_end] != '"' &&
               scan_text[piece_end] != '_')
            ++piece_end;
        if (first)
            output_word(at_text(at), static_cast<uint16_t>(piece_end - at));
        else
            output_word_continued(at_text(at), static_cast<uint16_t>(piece_end - at));
        first = false;
        at = static_cast<uint16_t>(piece_end + 1);
    }
}

}  // namespace

// Every other word exactly as written, with its case ending after a colon
// (UNICEF:n: unicefin).
uint16_t say_plain_word(const Token& token) {
    if (token.form == WITH_QUOTES)
        output_as_written(token.at, token.end);
    else
        output_word(at_text(token.at), static_cast<uint16_t>(token.end - token.at));
    return output_colon_ending(nullptr, nullptr, token.at, token.end);
}
