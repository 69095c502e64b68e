// The header of a WAV of the chip's output, 16-bit mono at the chip's rate,
// as the host's files and the page's downloads both have it: the format
// chunk, a LIST INFO chunk with the title (INAM) and the program's name and
// version (ISFT), and the data chunk's own header. The tags come before the
// samples, so that a reader of a stream, or of a file cut short, meets them.
#ifndef FM_LUKIJA_WAV_HEADER_H
#define FM_LUKIJA_WAV_HEADER_H

#include <cstdint>
#include <string>

// The lengths of a stream's WAV, whose end is not known as it starts:
// readers take them as "to the end of the data".
const uint64_t WAV_UNKNOWN_LENGTH = 0xFFFFFFFF;

// The title in Latin-1, as text_title gives it, is written in UTF-8. Data
// too long for the header's 32-bit lengths gives unknown ones.
std::string wav_header(const std::string& title, uint64_t data_bytes);

#endif
