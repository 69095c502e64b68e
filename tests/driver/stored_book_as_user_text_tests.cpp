// The stored book written to a file and read as the user's text reads
// exactly as the stored book does: the whole program's events are the same,
// whatever the sizes in which text_read hands the bytes over, and when a key
// stops the reading.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/embedded_text.h"
#include "driver/entry.h"
#include "platform/recording/recording_platform.h"

namespace {

std::string program_timeline(TextSource source, size_t chunk, std::vector<uint32_t> keys) {
    reset_recording();
    recording.record_port_reads = false;
    script_chip(true);
    recording.key_times_ms = std::move(keys);
    recording.text = std::string(EmbeddedText, EMBEDDED_TEXT_SIZE - 1);
    recording.text_chunk = chunk;
    const int code = fm_lukija_entry(source).exit_code;
    return timeline_of(recording.events) + "exit " + std::to_string(code) + "\n";
}

TEST(StoredBookAsUserText, ReadsAsTheStoredBookDoes) {
    const std::string book = program_timeline(STORED_BOOK, 0, {});
    for (size_t chunk : {size_t{0}, size_t{1}, size_t{7}})
        EXPECT_TRUE(program_timeline(USER_TEXT, chunk, {}) == book) << "chunks of " << chunk;
    for (uint32_t key_ms : {300u, 61000u})
        EXPECT_TRUE(program_timeline(USER_TEXT, 0, {key_ms}) == program_timeline(STORED_BOOK, 0, {key_ms}))
            << "key at " << key_ms << " ms";
}

}  // namespace
