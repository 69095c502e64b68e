// YM3812 (OPL2) port access, timer probe and register clear.
#ifndef FM_LUKIJA_OPL_CHIP_H
#define FM_LUKIJA_OPL_CHIP_H

#include <cstdint>

// Address/status port; the data port is opl_port + 1. Chosen by opl_detect.
extern uint16_t opl_port;

// 1 while register writes may reach the chip; the probe's result.
extern int16_t opl_present;

// "OPL2 was detected at 0x388" or "OPL2 not detected at 0x388", after
// opl_detect; empty before.
extern char status_text[128];

// Register := value (low bytes only), with the chip's recovery waits.
// Does nothing while opl_present is 0.
void opl_write(uint16_t reg, uint16_t value);

// Probes for the chip by its timer flags at blaster_port, the port of the
// sound card settings, when it is above 0, else at the AdLib port 0x388, and
// formats status_text. Returns opl_present.
int16_t opl_detect(int16_t blaster_port);

// Clears registers 0x00-0xF3. Returns 1, or 0 (writing nothing) when no chip
// is present.
int16_t opl_reset();

#endif
