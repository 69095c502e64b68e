// The user's bytes as UTF-8, decoded as they stream in. A UTF-16 byte order
// mark at the start (FF FE or FE FF) makes the text UTF-16, little- or
// big-endian, surrogate pairs and all; a surrogate without its pair and an
// odd last byte read as U+FFFD. Otherwise the first sequence beyond ASCII
// decides the text's encoding: a valid UTF-8 one makes it UTF-8, in which a
// later byte that belongs to no valid sequence is read alone in the fallback
// encoding; an invalid one makes the whole text single-byte, in the fallback
// encoding. A UTF-8 byte order mark at the start is skipped.
//
// What comes out is valid UTF-8 with no control character but TAB and LF:
// other controls (C0, DEL, C1, the zero byte) come out as a space; CR LF
// and a lone CR as LF; U+2028 as LF and U+2029 as two, a paragraph's end.
#ifndef FM_LUKIJA_TEXT_DECODER_H
#define FM_LUKIJA_TEXT_DECODER_H

#include <cstdint>

// What out must hold beyond 3 bytes per byte decoded: a sequence cut short
// by the call before, read in the fallback encoding, and a pending line end.
const uint16_t DECODE_SLACK = 10;

// A new text: nothing decided, nothing pending.
void decoder_start();

// Decodes count bytes and writes their UTF-8 to out, at most 3 x count +
// DECODE_SLACK bytes; returns the number written. A sequence split between
// two calls decodes as if whole.
uint16_t decode_bytes(const char* bytes, uint16_t count, char* out);

// The text has ended: writes what a sequence cut short by the end, or a last
// CR, leaves (at most DECODE_SLACK bytes) and returns the number written.
uint16_t decode_end(char* out);

#endif
