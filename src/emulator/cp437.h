// The display encoding, code page 437, as a UTF-8 terminal shows it.
#ifndef FM_LUKIJA_CP437_H
#define FM_LUKIJA_CP437_H

#include <cstddef>
#include <string>

std::string cp437_to_utf8(const char* bytes, size_t count);

#endif
