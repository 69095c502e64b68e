// The blanks that the number readers skip, as the C library's isspace has
// them in the "C" locale.
#ifndef FM_LUKIJA_BLANKS_H
#define FM_LUKIJA_BLANKS_H

inline bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

#endif
