// read_blaster_settings over any BLASTER value, up to its zero byte: the port
// is what the C library's base-16 conversion makes of the last A token, held
// at the limits of 32 bits, low 16 bits as a signed number.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "driver/blaster.h"
#include "driver/core_state.h"
#include "fuzz_input.h"
#include "fuzz_platform.h"

namespace {

int16_t library_port(const char* value) {
    int16_t port = 0;
    for (const char* token = value; *token != 0;) {
        if (*token == 'A') {
            long long number = std::strtoll(token + 1, nullptr, 16);
            if (number > INT32_MAX) number = INT32_MAX;
            if (number < INT32_MIN) number = INT32_MIN;
            port = static_cast<int16_t>(static_cast<uint16_t>(number));
        }
        const char* space = std::strchr(token, ' ');
        token = space == nullptr ? token + std::strlen(token) : space + 1;
    }
    return port;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reset_core_state();
    const auto value = terminated_copy(data, size);
    fuzz_blaster_value = value.get();
    read_blaster_settings();
    check(blaster_port == library_port(value.get()), "the port is the C library's reading of the last A token");
    return 0;
}
