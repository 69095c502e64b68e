// Voice operations on one of the YM3812's nine melodic channels. Each does
// nothing for a channel outside 0-8.
#ifndef FM_LUKIJA_OPL_VOICE_H
#define FM_LUKIJA_OPL_VOICE_H

#include <cstdint>

// Programs both operators and the channel's feedback/connection from the
// record in phoneme_slots[slot]. Levels are left to opl_set_volume.
void opl_set_instrument(int16_t channel, uint16_t slot);

// Both operators' key-scale and total levels from the record, the total
// levels scaled by volume: 63 writes them as stored, 0 writes total level 63.
void opl_set_volume(int16_t channel, uint16_t slot, int16_t volume);

// Keys the channel on at frequency, given in F-number units at block 0.
void opl_note_on(int16_t channel, uint32_t frequency);

// Clears key-on, block and the F-number's high bits.
void opl_note_off(int16_t channel);

#endif
