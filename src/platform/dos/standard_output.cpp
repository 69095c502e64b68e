// Standard output through DOS, handle 1, so that "PROG > FILE" catches it,
// and the error lines through handle 2, which a redirection leaves on the
// screen. DOS text ends a line with CR LF: each LF goes out as CR LF.
#include "platform/dos/standard_output.h"

#include "seam/platform.h"

namespace {

const uint16_t STDOUT_HANDLE = 1;
const uint16_t STDERR_HANDLE = 2;

// INT 21h AH=40h: write CX bytes from DS:DX to handle BX.
void dos_write(uint16_t handle, const char* bytes, size_t count) {
    if (count == 0) return;
    const uint16_t offset = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes));
    uint16_t ax = 0x4000;  // AX comes back as the count written
    asm volatile("int $0x21" : "+a"(ax) : "b"(handle), "c"(static_cast<uint16_t>(count)), "d"(offset) : "memory", "cc");
}

void write_text(uint16_t handle, const char* bytes, size_t count) {
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] != '\n') continue;
        dos_write(handle, bytes + start, i - start);
        dos_write(handle, "\r\n", 2);
        start = i + 1;
    }
    dos_write(handle, bytes + start, count - start);
}

}  // namespace

void stdout_write(const char* bytes, size_t count) { write_text(STDOUT_HANDLE, bytes, count); }

void stderr_print(const char* text) {
    size_t count = 0;
    while (text[count] != 0) ++count;
    write_text(STDERR_HANDLE, text, count);
}
