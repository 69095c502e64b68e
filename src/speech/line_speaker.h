// Speaks one line of Finnish text syllable by syllable, with the marks of
// word and phrase ends on the console.
#ifndef FM_LUKIJA_LINE_SPEAKER_H
#define FM_LUKIJA_LINE_SPEAKER_H

#include <cstdint>

const uint16_t SPEECH_TEXT_SIZE = 1024;

// The line as spoken: double quotes left out, upper case in the display
// encoding, at most 1023 characters. Belongs to one call of speak_line.
extern char speech_text[SPEECH_TEXT_SIZE];

// The display encoding's upper case of a Latin-1, code page 437 or 7-bit
// Finnish byte: a-z become A-Z; ä (0x84, 0xE4, 0x7B) and Latin-1 Ä (0xC4)
// become Ä (0x8E); ö (0x94, 0xF6, 0x7C) becomes Ö (0x99). Every other byte
// stays as it is.
uint8_t to_upper_fi(uint8_t c);

// Speaks the terminated text (only read) and ends the console line. A text
// longer than 1023 characters is spoken up to its 1023rd. A waiting key
// silences the rest, but the separators are still printed.
void speak_line(const char* text);

#endif
