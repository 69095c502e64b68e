// The rooms of a flat as a housing advertisement writes them: the count of
// rooms, h, and the other rooms after plus signs (2h+k, 3h+kk+s), read as
// the rooms' names (kaksi huonetta ja keittiö).
#ifndef FM_LUKIJA_FLAT_LAYOUTS_H
#define FM_LUKIJA_FLAT_LAYOUTS_H

#include <cstdint>

// The end of the flat's rooms written at at, one room or more after the
// count, each in the table of rooms (data/flat_rooms.tsv); at where none
// is there.
uint16_t flat_layout_end(uint16_t at);

// The rooms written from at to end, the count's in the partitive after the
// numeral, the last after ja; returns end.
uint16_t say_flat_layout(uint16_t at, uint16_t end);

#endif
