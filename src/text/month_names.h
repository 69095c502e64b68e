// The months' names without their -kuu, which the partitive joins kuuta to
// (joulukuuta) and the abbreviations keep (jouluk.): data/month_names.tsv.
#ifndef FM_LUKIJA_MONTH_NAMES_H
#define FM_LUKIJA_MONTH_NAMES_H

#include <cstdint>

const uint16_t MONTH_COUNT = 12;

// The name of month 1 to MONTH_COUNT.
const char* month_name(uint16_t month);

#endif
