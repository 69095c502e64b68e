// Standard output through DOS, handle 1, so that "PROG > FILE" catches it.
// DOS text ends a line with CR LF: each LF goes out as CR LF.
#include "platform/platform.h"

namespace {

const uint16_t STDOUT_HANDLE = 1;

// INT 21h AH=40h: write CX bytes from DS:DX to handle BX.
void dos_write(const char* bytes, size_t count) {
    if (count == 0) return;
    const uint16_t offset = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(bytes));
    uint16_t ax = 0x4000;  // AX comes back as the count written
    asm volatile("int $0x21"
                 : "+a"(ax)
                 : "b"(STDOUT_HANDLE), "c"(static_cast<uint16_t>(count)), "d"(offset)
                 : "memory", "cc");
}

}  // namespace

void stdout_write(const char* bytes, size_t count) {
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] != '\n') continue;
        dos_write(bytes + start, i - start);
        dos_write("\r\n", 2);
        start = i + 1;
    }
    dos_write(bytes + start, count - start);
}
