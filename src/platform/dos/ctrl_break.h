// Ctrl-C and Ctrl-Break. DOS notices them during its console I/O and calls
// INT 23h, whose default handler ends the program at once: before the chip
// is reset, so a note could go on sounding. The program's own handler only
// notes the break, and the break then counts as a waiting key.
#ifndef FM_LUKIJA_CTRL_BREAK_H
#define FM_LUKIJA_CTRL_BREAK_H

// Sets INT 23h to the program's handler. DOS puts the previous handler back
// from the PSP when the program ends.
void install_ctrl_break_handler();

// 1 from a break on until take_ctrl_break() reads it away.
int ctrl_break_waiting();
void take_ctrl_break();

#endif
