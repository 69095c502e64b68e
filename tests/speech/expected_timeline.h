// Expected speech timelines, written as the calls the speech should make at
// each millisecond. Each call runs for real on a scratch recording whose
// clock starts at the builder's, so the expected register writes come from
// the voice operations (tested on their own) rather than from a copy of them.
#ifndef FM_LUKIJA_EXPECTED_TIMELINE_H
#define FM_LUKIJA_EXPECTED_TIMELINE_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/recording/recording_platform.h"

class ExpectedTimeline {
public:
    ExpectedTimeline& at(uint32_t ms);
    ExpectedTimeline& wait(uint32_t ms);
    ExpectedTimeline& print(const std::string& bytes);  // standard output
    ExpectedTimeline& console(char c);
    ExpectedTimeline& sound(uint8_t key, uint32_t frequency);
    ExpectedTimeline& silence();
    // speak_phonemes on a copy of the string in a 64-byte buffer, room 31.
    ExpectedTimeline& phonemes(const std::string& text);

    uint32_t end_ms() const { return ms_; }
    std::string text() const { return timeline_of(events_); }

private:
    void run(const std::function<void()>& calls);

    uint32_t ms_ = 0;
    std::vector<RecordedEvent> events_;
};

#endif
