// Code page 437, the PC's own, as the DOS program reads a text written in it.
#include "seam/code_page_437.h"
#include "text/fallback_encoding.h"

uint16_t fallback_code_point(uint8_t byte) { return CODE_PAGE_437_HIGH_HALF[byte - 0x80]; }
