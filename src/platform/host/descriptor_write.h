// Writing all of a buffer to a file descriptor, as the host writes its
// output: an interrupted write goes on, unless an ending signal came, which
// the next safe point ends the program for.
#ifndef FM_LUKIJA_DESCRIPTOR_WRITE_H
#define FM_LUKIJA_DESCRIPTOR_WRITE_H

#include <cstddef>

// 0 when every byte was written or an ending signal interrupted the write,
// else the errno of the failure (EIO for a write that wrote nothing), EPIPE
// included.
int write_fully(int fd, const char* bytes, size_t count);

#endif
