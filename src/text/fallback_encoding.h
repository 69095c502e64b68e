// The single-byte encoding of a text that is not UTF-8: Windows-1252 on the
// host, the web and the recording platforms, code page 437 in DOS, where
// text files were written in it. Each build links one of
// fallback_windows_1252.cpp and fallback_code_page_437.cpp.
#ifndef FM_LUKIJA_FALLBACK_ENCODING_H
#define FM_LUKIJA_FALLBACK_ENCODING_H

#include <cstdint>

// The code point of a byte from 0x80 up. A byte the encoding leaves
// undefined gives the C1 control of its own number, as browsers read it.
uint16_t fallback_code_point(uint8_t byte);

#endif
