// The match of a word in the text against a table's written form.
#ifndef FM_LUKIJA_WRITTEN_FORM_H
#define FM_LUKIJA_WRITTEN_FORM_H

#include <cstdint>

// Whether the length bytes at text are exactly the zero-ended written form.
inline bool is_written_as(const char* text, uint16_t length, const char* written) {
    for (uint16_t at = 0; at < length; ++at) {
        if (written[at] == 0 || written[at] != text[at]) return false;
    }
    return written[length] == 0;
}

#endif
