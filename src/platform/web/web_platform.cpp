// The browser's side of the seam. The core runs on the page's main thread;
// its blocking wait becomes a suspension (Asyncify) that gives the browser
// its event loop back until the audio clock has come within a small backlog
// of the card's clock, as the host's live sink paces by its device queue. The
// page shows each echoed byte when the audio clock reaches the card time it
// was written at, and a key or Stop makes a key waiting.
#include <emscripten.h>

#include <cstring>
#include <string>

#include "emulator/cp437.h"
#include "emulator/text_title.h"
#include "platform/web/web_reading.h"
#include "seam/large_table.h"
#include "seam/platform.h"
#include "seam/ym3812.h"

WebReading web_reading;

namespace {

// A reading for a file gives the page its event loop back after every so
// much of the card's time, so that the page stays responsive and can show
// how far it has come.
const uint64_t RENDER_SLICE_NS = 5000000000u;

uint64_t next_yield_ns = RENDER_SLICE_NS;

}  // namespace

// clang-format off
EM_JS(void, web_take_writes, (const uint32_t* writes, size_t count, double from_sample, double clock_sample), {
    Module.takeWrites(HEAPU32.subarray(writes >> 2, (writes >> 2) + count * 2), from_sample, clock_sample);
});
EM_ASYNC_JS(void, web_pace, (double clock_sample), {
    await Module.pace(clock_sample);
});
EM_JS(void, web_echo, (double clock_sample, const char* text, size_t count), {
    Module.echo(clock_sample, UTF8ToString(text, count));
});
EM_JS(int, web_key_waiting, (uint32_t waited_ms, double clock_sample), {
    return Module.keyWaiting(waited_ms, clock_sample) ? 1 : 0;
});
EM_JS(void, web_key_read, (), {
    Module.keyRead();
});
EM_ASYNC_JS(size_t, web_text_read, (char* buffer, size_t size), {
    const chunk = await Module.textChunk(size);
    HEAPU8.set(chunk, buffer);
    return chunk.length;
});
// clang-format on

void hand_over() {
    const uint64_t clock_sample = web_reading.card.clock_sample();
    web_take_writes(web_reading.writes.data(), web_reading.writes.size() / 2,
                    static_cast<double>(web_reading.handed_sample), static_cast<double>(clock_sample));
    web_reading.writes.clear();
    web_reading.handed_sample = clock_sample;
}

void port_write(uint16_t port, uint8_t value) { web_reading.card.write(port, value); }

uint8_t port_read(uint16_t port) { return web_reading.card.read(port); }

// The page has no environment: the card is an AdLib at 0x388.
const char* env_lookup(const char*) { return nullptr; }

void stdout_write(const char* bytes, size_t count) {
    web_reading.printed += static_cast<uint32_t>(count);
    if (std::memchr(bytes, '\n', count) != nullptr) web_reading.rate_percent = web_reading.next_rate_percent;
    const std::string text = cp437_to_utf8(bytes, count);
    web_echo(static_cast<double>(web_reading.card.clock_sample()), text.data(), text.size());
}

void console_put(char c) { stdout_write(&c, 1); }

int key_waiting() {
    return web_key_waiting(web_reading.waited_ms, static_cast<double>(web_reading.card.clock_sample()));
}

void key_read() { web_key_read(); }

void wait_ms(uint16_t wait_ms) {
    web_reading.waited_ms += wait_ms;
    web_reading.card.advance_ns(scaled_wait_ns(wait_ms, web_reading.rate_percent));
    hand_over();
    if (web_reading.live) {
        web_pace(static_cast<double>(web_reading.card.clock_sample()));
    } else if (web_reading.card.clock_ns() >= next_yield_ns) {
        next_yield_ns += RENDER_SLICE_NS;
        web_pace(static_cast<double>(web_reading.card.clock_sample()));
    }
}

void probe_wait() { web_reading.card.advance_ns(PROBE_WAIT_NS); }

// The text typed or pasted into the page, as UTF-8, or a file's bytes as
// they are; the page may have to wait for them to be read.
size_t text_read(char* buffer, size_t size) {
    const size_t count = web_text_read(buffer, size);
    keep_title_head(web_reading.text_head, buffer, count);
    return count;
}

// The box's text and a file are there to be read, as a file is: no writer
// is ever waited for.
int text_would_wait() { return 0; }

uint8_t large_table_byte(const uint8_t* table, uint32_t index) { return table[index]; }
