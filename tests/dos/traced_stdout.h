// The program's standard output as speak-trace program records it on the
// recording platform (a chip that answers), with each LF as CR LF: what the
// DOS build must write to a redirected standard output.
#ifndef FM_LUKIJA_TRACED_STDOUT_H
#define FM_LUKIJA_TRACED_STDOUT_H

#include <string>

std::string traced_dos_stdout();

#endif
