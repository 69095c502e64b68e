// The classes of bytes that the text layer's loops run through, all in one
// table: a look-up a byte, where a chain of tests would guess wrong at
// every word's end; and the few plain tests of a byte its files share.
#ifndef FM_LUKIJA_BYTE_CLASSES_H
#define FM_LUKIJA_BYTE_CLASSES_H

#include <cstdint>

enum ByteClass : uint8_t {
    // What the decoder writes as it reads it: printable ASCII, TAB and LF.
    DECODED_AS_IT_IS = 1,
    // The bytes of the characters that are their own plain forms: ASCII but
    // LF, and those of ä ö Ä Ö, C3 and 84, 96, A4 or B6.
    OWN_PLAIN_FORM = 2,
    // What passes the line speaker's door as it is: ASCII letters, the space
    // and . , : ; - ? !
    SPOKEN_AS_IT_IS = 4,
};

struct ByteClasses {
    uint8_t of[0x100];
};

extern const ByteClasses BYTE_CLASSES;

inline bool is_in_class(char c, ByteClass byte_class) {
    return (BYTE_CLASSES.of[static_cast<uint8_t>(c)] & byte_class) != 0;
}

constexpr bool is_ascii_letter(uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr bool is_lower_ascii(char c) { return c >= 'a' && c <= 'z'; }

// A-Z to a-z; any other byte as it is.
constexpr char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// . ? !, the marks that can end a sentence.
constexpr bool is_sentence_mark(uint8_t c) { return c == '.' || c == '?' || c == '!'; }

#endif
