// Sound card settings from the BLASTER environment variable.
#ifndef FM_LUKIJA_BLASTER_H
#define FM_LUKIJA_BLASTER_H

#include <cstdint>

// The base port of the last A token, low 16 bits as a signed number; 0 when
// there is none. The entry hands it to opl_detect, which uses it only when
// it is greater than 0.
extern int16_t blaster_port;

// Walks BLASTER (for example "A220 I5 D1 T4") token by token; only a token
// that starts with a capital A is read, as a hexadecimal port.
void read_blaster_settings();

#endif
