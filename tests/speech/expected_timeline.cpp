/*
 * Each step swaps the global recording for an empty one, runs its calls there, then keeps the
 * events and the clock they reached, so chained steps form one timeline.
 */
#include "speech/expected_timeline.h"

#include <cstring>
#include <utility>

#include "opl/opl_voice.h"
#include "seam/platform.h"
#include "speech/phoneme_player.h"

void ExpectedTimeline::run(const std::function<void()>& calls) {
    // The test's own events and clock are set aside and come back below, so an expectation can be
    // built after the speech under test has run.
    Recording outer = std::move(recording);
    recording = Recording{};
    recording.now_ms = ms_;
    recording.record_port_reads = false;
    calls();
    events_.insert(events_.end(), recording.events.begin(), recording.events.end());
    ms_ = recording.now_ms;
    recording = std::move(outer);
}

// Events stay in call order and are not sorted by time, so steps belong in rising time.
ExpectedTimeline& ExpectedTimeline::at(uint32_t ms) {
    ms_ = ms;
    return *this;
}

ExpectedTimeline& ExpectedTimeline::wait(uint32_t ms) { return at(ms_ + ms); }

ExpectedTimeline& ExpectedTimeline::print(const std::string& bytes) {
    run([&] { stdout_write(bytes.data(), bytes.size()); });
    return *this;
}

ExpectedTimeline& ExpectedTimeline::console(char c) {
    run([&] { console_put(c); });
    return *this;
}

ExpectedTimeline& ExpectedTimeline::sound(uint8_t key, uint32_t frequency) {
    run([&] {
        // 'A' gives index 0 and 'C' gives 2, for instrument and volume alike.
        opl_set_instrument(0, static_cast<uint16_t>(key - 'A'));
        opl_set_volume(0, static_cast<uint16_t>(key - 'A'), 63);
        opl_note_on(0, frequency);
    });
    return *this;
}

ExpectedTimeline& ExpectedTimeline::silence() {
    run([] {
        opl_set_volume(0, 0, 0);
        opl_note_off(0);
    });
    return *this;
}

ExpectedTimeline& ExpectedTimeline::phonemes(const std::string& text) {
    run([&] {
        char buffer[64] = {};
        // The zero fill ends the string, which leaves room for 63 bytes of text.
        std::memcpy(buffer, text.data(), text.size());
        speak_phonemes(buffer, 31);
    });
    return *this;
}
