#include "text/month_names.h"

const char* const MONTH_NAMES[12] = {"tammi", "helmi", "maalis", "huhti", "touko",  "kesä",
                                     "heinä", "elo",   "syys",   "loka",  "marras", "joulu"};
