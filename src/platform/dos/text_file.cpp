#include "platform/dos/text_file.h"

#include "platform/dos/dos_exit.h"
#include "platform/dos/standard_output.h"
#include "seam/platform.h"
#include "text/text_kind.h"

namespace {

const uint16_t STANDARD_INPUT = 0;
const uint16_t NO_HANDLE = 0xFFFF;

uint16_t text_handle = NO_HANDLE;
bool read_failed = false;
char first_bytes[TEXT_KIND_BYTES];

uint16_t offset_of(const void* pointer) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(pointer)); }

// INT 21h AX=4400h gives the handle's device information in DX (bit 7: a
// device, not a file).
bool is_device(uint16_t handle) {
    uint16_t ax = 0x4400;
    uint16_t dx = 0;
    asm volatile("int $0x21" : "+a"(ax), "=d"(dx) : "b"(handle) : "cc");
    return (dx & 0x80) != 0;
}

// INT 21h AH=3Fh: read CX bytes from handle BX into DS:DX; AX comes back as
// the count read, 0 at the end, or the error.
uint16_t read_handle(char* buffer, uint16_t size, bool& failed) {
    uint16_t ax = 0x3F00;
    asm volatile("int $0x21"
                 : "+a"(ax), "=@ccc"(failed)
                 : "b"(text_handle), "c"(size), "d"(offset_of(buffer))
                 : "memory");
    return ax;
}

}  // namespace

uint16_t open_text_file(const char* name) {
    uint16_t ax = 0x3D00;  // AL = 0: read only; AX comes back as the handle or the error
    bool failed;
    asm volatile("int $0x21" : "+a"(ax), "=@ccc"(failed) : "d"(offset_of(name)) : "memory");
    if (failed) return ax;
    text_handle = ax;
    return 0;
}

void read_standard_input() { text_handle = STANDARD_INPUT; }

bool text_read_failed() { return read_failed; }

// INT 21h AX=4200h moves the handle back to the start (CX:DX = 0). A read
// that fails here fails again for text_read, which says so.
void refuse_unless_text(const char* name) {
    if (is_device(text_handle)) return;
    bool failed;
    const uint16_t count = read_handle(first_bytes, TEXT_KIND_BYTES, failed);
    if (failed) return;
    uint16_t ax = 0x4200;
    asm volatile("int $0x21" : "+a"(ax) : "b"(text_handle), "c"(0), "d"(0) : "cc");
    const TextKind kind = text_kind(first_bytes, count);
    if (kind == IS_TEXT) return;
    stderr_print("FMLUKIJA: ");
    stderr_print(name);
    stderr_print(kind == HAS_NUL_BYTES ? ": not a text: it holds NUL bytes and is not UTF-16\n"
                                       : ": not a text: it is mostly control bytes\n");
    dos_exit(2);
}

const char* dos_error_words(uint16_t error) {
    switch (error) {
    case 2:
        return "file not found";
    case 3:
        return "path not found";
    case 4:
        return "too many open files";
    case 5:
        return "access denied";
    case 6:
        return "invalid handle";
    case 0x0F:
        return "invalid drive";
    default:
        return "DOS error";
    }
}

// A key ends a file's text at its next chunk, as the host program's ends a
// text that it waits for, and the reading loop then sees it: a long run of
// text without a line end that speaks nothing (another script's letters)
// would otherwise be decoded to its end first, a minute or more for 100 KB
// on a slow PC. A device's bytes are typed keys themselves.
size_t text_read(char* buffer, size_t size) {
    if (text_handle == NO_HANDLE) return 0;
    if (key_waiting() && !is_device(text_handle)) return 0;
    bool failed;
    const uint16_t ax = read_handle(buffer, static_cast<uint16_t>(size), failed);
    if (!failed) return ax;
    stderr_print("FMLUKIJA: the text cannot be read on: ");
    stderr_print(dos_error_words(ax));
    stderr_print("\n");
    read_failed = true;
    text_handle = NO_HANDLE;
    return 0;
}

// A file never waits; a device, the console above all, waits until a line
// is typed. INT 21h AX=4406h gives a device's input status in AL (0xFF:
// ready).
int text_would_wait() {
    if (text_handle == NO_HANDLE || !is_device(text_handle)) return 0;
    uint16_t ax = 0x4406;
    asm volatile("int $0x21" : "+a"(ax) : "b"(text_handle) : "cc");
    return (ax & 0xFF) == 0 ? 1 : 0;
}
