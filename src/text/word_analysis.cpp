#include "text/word_analysis.h"

#include "data/word_endings.h"
#include "seam/large_table.h"

namespace {

// The table may pass 64 KiB: a node's place is 32 bits, the way to a
// child 16.
uint8_t ending_byte(uint32_t at) { return large_table_byte(WordEndings, at); }

const uint8_t WORD_START = '^';
// A node's count with this bit set: a chain of letters to a leaf follows.
const uint8_t TAIL = 0x80;

// The trie's byte for the letter that ends at word + at, in small letters,
// at moved to where that letter starts; WORD_START where no letter ends
// there (the word's start, or the hyphen of EU-jäsenen).
uint8_t letter_before(const char* word, uint16_t& at) {
    if (at == 0) return WORD_START;
    const uint8_t c = static_cast<uint8_t>(word[at - 1]);
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') {
        at = static_cast<uint16_t>(at - 1);
        return c | 0x20;
    }
    // ä ö Ä Ö: C3 A4, C3 B6, C3 84, C3 96.
    const uint8_t capital = c & ~0x20;
    if (at >= 2 && static_cast<uint8_t>(word[at - 2]) == 0xC3 && (capital == 0x84 || capital == 0x96)) {
        at = static_cast<uint16_t>(at - 2);
        return capital == 0x84 ? 0xE4 : 0xF6;
    }
    return WORD_START;
}

// Where node's child by letter lies, 0 where it has none (no child is the
// root). The children are in the order of their letters: a binary search,
// since the nodes near the root have twenty or more.
uint32_t child_of(uint32_t node, uint8_t letter) {
    uint16_t low = 0, high = ending_byte(node + 1);
    while (low < high) {
        const uint16_t middle = static_cast<uint16_t>((low + high) / 2);
        const uint32_t at = node + 2 + 3 * middle;
        const uint8_t byte = ending_byte(at);
        if (byte == letter) return node + (ending_byte(at + 1) | ending_byte(at + 2) << 8);
        if (byte < letter) {
            low = static_cast<uint16_t>(middle + 1);
        } else {
            high = middle;
        }
    }
    return 0;
}

// Whether the letters before at are the length letters of the table at
// from.
bool tail_matches(const char* word, uint16_t at, uint32_t from, uint8_t length) {
    for (uint16_t i = 0; i < length; ++i)
        if (letter_before(word, at) != ending_byte(from + i)) return false;
    return true;
}

}  // namespace

WordAnalysis analyse_word(const char* word, uint16_t length) {
    uint16_t at = length;
    if (letter_before(word, at) == WORD_START) return {UNKNOWN_WORD, NOMINATIVE, SINGULAR};
    at = length;
    uint32_t node = 0;
    uint8_t label = ending_byte(0);
    for (;;) {
        const uint8_t letter = letter_before(word, at);
        node = child_of(node, letter);
        if (node == 0) break;
        if (ending_byte(node) != 0) label = ending_byte(node);
        const uint8_t count = ending_byte(node + 1);
        if (count & TAIL) {
            const uint8_t tail = count & ~TAIL;
            if (tail_matches(word, at, node + 2, tail)) label = ending_byte(node + 2 + tail);
            break;
        }
        if (letter == WORD_START) break;
    }
    return {static_cast<WordClass>(label >> 5), static_cast<GrammaticalCase>(label >> 1 & 0x0F),
            static_cast<GrammaticalNumber>(label & 1)};
}
