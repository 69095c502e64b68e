// The months' names without their -kuu, which the partitive joins kuuta to
// (joulukuuta) and the abbreviations keep (jouluk.).
#ifndef FM_LUKIJA_MONTH_NAMES_H
#define FM_LUKIJA_MONTH_NAMES_H

extern const char* const MONTH_NAMES[12];

#endif
