// fm-lukija on Linux: the emulated card, the terminal, then the entry.
#include "driver/entry.h"
#include "platform/host/host_platform.h"

int main() {
    HostSession session;
    host_session = &session;
    const int code = fm_lukija_entry();
    host_session = nullptr;
    return code & 0xFF;
}
