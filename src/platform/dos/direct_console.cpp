// The direct console: BIOS INT 10h AH=0Eh (teletype) writes at the cursor
// on the screen, past DOS, so a redirected standard output does not see it.
#include "seam/platform.h"

void console_put(char c) {
    // AL = character, BH = page 0, BL = colour (used in graphics modes).
    // Some BIOSes lose BP while scrolling; it is saved as a 32-bit slot, as
    // gcc's -m16 code keeps its stack.
    uint16_t ax = static_cast<uint16_t>(0x0E00 | static_cast<uint8_t>(c));
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp"
                 : "+a"(ax)
                 : "b"(uint16_t{0x0007})
                 : "si", "di", "cc", "memory");
}
