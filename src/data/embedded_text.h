// The book that the program reads aloud: src/data/joona.txt as stored, in
// Latin-1 with LF line ends, ended by one zero byte. The build generates the
// block from that file.
#ifndef FM_LUKIJA_EMBEDDED_TEXT_H
#define FM_LUKIJA_EMBEDDED_TEXT_H

#include <cstddef>

extern const char EmbeddedText[];
extern const size_t EMBEDDED_TEXT_SIZE;  // the text's bytes and the zero byte

#endif
