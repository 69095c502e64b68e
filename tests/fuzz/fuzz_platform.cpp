/*
 * Lets the core run with no hardware, keyboard or real time behind it. A fuzz target sets the
 * globals before it calls the core; text_read then uses them up as it goes, so the text has to be
 * set again for each run.
 */
#include "fuzz_platform.h"

#include <cstring>

#include "seam/large_table.h"
#include "seam/platform.h"

const char* fuzz_blaster_value = nullptr;
const char* fuzz_text = nullptr;
size_t fuzz_text_size = 0;
size_t fuzz_text_chunk = 0;

namespace {

// Every byte of output is read, so that a count reaching past the bytes the
// core hands over is caught.
volatile uint8_t output_sink = 0;

}  // namespace

void port_write(uint16_t, uint8_t) {}

uint8_t port_read(uint16_t) { return 0xFF; }

const char* env_lookup(const char* name) { return std::strcmp(name, "BLASTER") == 0 ? fuzz_blaster_value : nullptr; }

void stdout_write(const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) output_sink = output_sink ^ static_cast<uint8_t>(bytes[i]);
}

void console_put(char c) { output_sink = output_sink ^ static_cast<uint8_t>(c); }

int key_waiting() { return 0; }

void key_read() {}

void wait_ms(uint16_t) {}

void probe_wait() {}

// Hands over the smallest of the room, the chunk and what is left: with chunks of 3 and enough
// room, 7 bytes come as 3, 3, 1, then 0 at the end.
size_t text_read(char* buffer, size_t size) {
    if (fuzz_text_chunk != 0 && size > fuzz_text_chunk) size = fuzz_text_chunk;
    if (size > fuzz_text_size) size = fuzz_text_size;
    std::memcpy(buffer, fuzz_text, size);
    fuzz_text += size;
    fuzz_text_size -= size;
    return size;
}

int text_would_wait() { return 0; }

uint8_t large_table_byte(const uint8_t* table, uint32_t index) { return table[index]; }
