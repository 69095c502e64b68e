/*
 * Stands in for the hardware, console and user input by answering every call from one shared
 * global, recording. Writes, output and key reads append entries stamped with the virtual time,
 * while port reads, key tests, text reads and environment lookups answer from fields set
 * beforehand. The functions that return strings and vectors only read those entries back, in the
 * order they happened. A reset replaces the whole global, so the chip, keys, text and environment
 * are set up after it and before the run.
 */
#include "platform/recording/recording_platform.h"

#include <cstdio>
#include <cstring>

#include "driver/core_state.h"
#include "seam/large_table.h"
#include "seam/platform.h"
#include "seam/ym3812.h"

Recording recording;

namespace {

const uint8_t EMPTY_BUS = 0xFF;

}  // namespace

// Like start-up code, the platform starts the core afresh: the one call it
// makes into the layers above it.
void reset_recording() {
    // An open text_file is forgotten here, not closed.
    recording = Recording{};
    reset_core_state();
}

void script_chip(bool answers) {
    recording.status_before_wait = answers ? 0 : EMPTY_BUS;
    recording.status_after_wait = answers ? STATUS_IRQ | STATUS_TIMER1 : EMPTY_BUS;
}

std::vector<RecordedEvent> events_of(char kind) {
    std::vector<RecordedEvent> result;
    for (const RecordedEvent& event : recording.events)
        if (event.kind == kind) result.push_back(event);
    return result;
}

std::vector<std::pair<uint8_t, uint8_t>> register_writes() {
    std::vector<std::pair<uint8_t, uint8_t>> result;
    for (const RecordedEvent& event : events_of('W')) result.emplace_back(event.reg, event.value);
    return result;
}

std::string port_signature() {
    std::string result;
    const auto& ports = recording.ports;
    for (size_t i = 0; i < ports.size();) {
        size_t run = 1;
        // Time and value are ignored, so equal accesses merge across waits. Six reads of 388 in a
        // row give run = 6 and "r388x6"; a single access gets no suffix.
        while (i + run < ports.size() && ports[i + run].kind == ports[i].kind && ports[i + run].port == ports[i].port)
            ++run;
        char token[32];
        snprintf(token, sizeof token, "%s%c%X", result.empty() ? "" : " ", ports[i].kind, ports[i].port);
        result += token;
        if (run > 1) result += "x" + std::to_string(run);
        i += run;
    }
    return result;
}

std::string output_of(char kind) {
    std::string result;
    for (const RecordedEvent& event : recording.events)
        if (event.kind == kind) result += static_cast<char>(event.value);
    return result;
}

std::string event_line(const RecordedEvent& event) {
    char line[48];
    if (event.kind == 'W')
        snprintf(line, sizeof line, "%u W %02X %02X", unsigned(event.ms), event.reg, event.value);
    else if (event.kind == 'K')
        snprintf(line, sizeof line, "%u K", unsigned(event.ms));
    else
        snprintf(line, sizeof line, "%u %c %02X", unsigned(event.ms), event.kind, event.value);
    return line;
}

std::string timeline_of(const std::vector<RecordedEvent>& events) {
    std::string result;
    for (const RecordedEvent& event : events) result += event_line(event) + "\n";
    return result;
}

void port_write(uint16_t port, uint8_t value) {
    recording.ports.push_back({recording.now_ms, 'w', port, value});
    // Writing 20 to 388, then 01 to 389, records the event W 20 01. The pairing is then cleared,
    // so each value needs its own register number first. The test for >= 0 keeps the idle -1 from
    // pairing with a write to port 0.
    if (recording.address_port >= 0 && port == recording.address_port + 1) {
        recording.events.push_back({recording.now_ms, 'W', recording.address_value, value});
        recording.address_port = -1;
    } else {
        recording.address_port = port;
        recording.address_value = value;
        recording.status_port = port;
    }
}

uint8_t port_read(uint16_t port) {
    if (recording.record_port_reads) recording.ports.push_back({recording.now_ms, 'r', port, 0});
    // Until the first address write status_port is -1, which no port equals, so every read gives
    // 0xFF.
    if (port != recording.status_port) return EMPTY_BUS;
    return recording.probe_waits == 0 ? recording.status_before_wait : recording.status_after_wait;
}

const char* env_lookup(const char* name) {
    auto found = recording.environment.find(name);
    // The pointer leads into the map's own string and lasts until that entry changes or the
    // recording is reset.
    return found == recording.environment.end() ? nullptr : found->second.c_str();
}

void stdout_write(const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i)
        recording.events.push_back({recording.now_ms, 'O', 0, static_cast<uint8_t>(bytes[i])});
}

void console_put(char c) { recording.events.push_back({recording.now_ms, 'C', 0, static_cast<uint8_t>(c)}); }

int key_waiting() {
    ++recording.key_tests;
    // Only the next unread key is looked at, so the times must ascend. A key stays waiting until
    // key_read moves past it.
    return recording.keys_read < recording.key_times_ms.size() &&
           recording.key_times_ms[recording.keys_read] <= recording.now_ms;
}

void key_read() {
    recording.events.push_back({recording.now_ms, 'K', 0, 0});
    ++recording.keys_read;
}

void wait_ms(uint16_t wait_ms) { recording.now_ms += wait_ms; }

void probe_wait() {
    recording.ports.push_back({recording.now_ms, 'p', 0, 0});
    // The clock stands still here; it is this count that switches port_read to the second status.
    ++recording.probe_waits;
}

size_t text_read(char* buffer, size_t size) {
    if (recording.text_chunk != 0 && size > recording.text_chunk) size = recording.text_chunk;
    if (recording.text_file != nullptr) return std::fread(buffer, 1, size, recording.text_file);
    if (size > recording.text.size() - recording.text_at) size = recording.text.size() - recording.text_at;
    // With 10 bytes of text, text_at 4, size 8 and a pause at 7, size drops to 6, then 3. The next
    // read starts on the pause, which no longer limits it.
    for (size_t pause : recording.text_pauses)
        if (pause > recording.text_at && pause - recording.text_at < size) size = pause - recording.text_at;
    std::memcpy(buffer, recording.text.data() + recording.text_at, size);
    recording.text_at += size;
    return size;
}

int text_would_wait() {
    // At the end of the text a read returns 0 at once, so a pause there does not count.
    if (recording.text_file != nullptr || recording.text_at == recording.text.size()) return 0;
    for (size_t pause : recording.text_pauses)
        if (pause == recording.text_at) return 1;
    return 0;
}

uint8_t large_table_byte(const uint8_t* table, uint32_t index) { return table[index]; }
