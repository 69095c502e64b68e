#include "text/word_analysis.h"

#include "data/word_endings.h"
#include "seam/large_table.h"

namespace {

uint8_t ending_byte(uint16_t at) { return large_table_byte(WordEndings, at); }

const uint8_t WORD_START = '^';

// The trie's byte for the letter that ends at word + at, in small letters,
// and where that letter starts; 0 where the byte there is no letter.
uint8_t letter_before(const char* word, uint16_t& at) {
    const uint8_t c = static_cast<uint8_t>(word[at - 1]);
    if (c >= 'a' && c <= 'z') return at -= 1, c;
    if (c >= 'A' && c <= 'Z') return at -= 1, static_cast<uint8_t>(c + ('a' - 'A'));
    // ä ö Ä Ö: C3 A4, C3 B6, C3 84, C3 96.
    if (at >= 2 && static_cast<uint8_t>(word[at - 2]) == 0xC3) {
        const uint8_t low = c & ~0x20;
        if (low == 0x84) return at -= 2, 0xE4;
        if (low == 0x96) return at -= 2, 0xF6;
    }
    return 0;
}

// The offset of node's child by letter, 0 where it has none (no child is
// the root).
uint16_t child_of(uint16_t node, uint8_t letter) {
    const uint8_t count = ending_byte(static_cast<uint16_t>(node + 1));
    for (uint16_t at = static_cast<uint16_t>(node + 2), end = static_cast<uint16_t>(at + 3 * count); at < end;
         at = static_cast<uint16_t>(at + 3)) {
        const uint8_t byte = ending_byte(at);
        if (byte == letter)
            return static_cast<uint16_t>(ending_byte(static_cast<uint16_t>(at + 1)) |
                                         ending_byte(static_cast<uint16_t>(at + 2)) << 8);
        if (byte > letter) break;
    }
    return 0;
}

}  // namespace

WordAnalysis analyse_word(const char* word, uint16_t length) {
    uint16_t at = length;
    if (at == 0 || letter_before(word, at) == 0) return {UNKNOWN_WORD, NOMINATIVE, SINGULAR};
    at = length;
    uint16_t node = 0;
    uint8_t label = ending_byte(0);
    for (;;) {
        const uint8_t letter = at > 0 ? letter_before(word, at) : 0;
        node = child_of(node, letter != 0 ? letter : WORD_START);
        if (node == 0) break;
        if (ending_byte(node) != 0) label = ending_byte(node);
        if (letter == 0) break;
    }
    return {static_cast<WordClass>(label >> 5), static_cast<GrammaticalCase>(label >> 1 & 0x0F),
            static_cast<GrammaticalNumber>(label & 1)};
}
