// Random byte strings through the speech under the sanitizers: any byte
// from 0x01 to 0xFF, any length, must stay inside the buffers.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "opl/opl_chip.h"
#include "platform/recording/recording_platform.h"
#include "speech/line_speaker.h"
#include "speech/phoneme_player.h"
#include "speech/syllabifier.h"

namespace {

class RandomTextTest : public testing::Test {
protected:
    void SetUp() override {
        reset_recording();
        recording.record_port_reads = false;
        load_phoneme_bank();
    }

    // Half the bytes from the speech's own alphabet, so that long syllables,
    // doubled letters and rewrites come up, half from all of 0x01-0xFF.
    std::string random_text(size_t length) {
        static const std::string common = "AAEIOUKKSTXZNRL \x8E\x99 .,-\n7";
        std::string text(length, ' ');
        for (char& c : text)
            c = coin_(random_) ? common[pick_(random_) % common.size()] : static_cast<char>(1 + pick_(random_) % 255);
        return text;
    }

    size_t random_length(size_t most) { return pick_(random_) % (most + 1); }

    std::mt19937 random_{20240611};
    std::uniform_int_distribution<unsigned> pick_;
    std::bernoulli_distribution coin_;
};

TEST_F(RandomTextTest, SyllablesAreContiguousAndFitTheirBuffer) {
    for (int round = 0; round < 400; ++round) {
        const std::string text = random_text(random_length(1500));
        const char* const end = text.c_str() + text.size();
        const char* cursor = text.c_str();
        for (;;) {
            const char* before = cursor;
            const std::string syllable = next_syllable(cursor);
            ASSERT_LE(cursor, end);
            if (syllable.empty()) break;
            ASSERT_LE(syllable.size(), SYLLABLE_MAX);
            ASSERT_GE(size_t(cursor - before), syllable.size());
            ASSERT_EQ(std::string(cursor - syllable.size(), cursor), syllable);
        }
        ASSERT_EQ(cursor, end);
    }
}

TEST_F(RandomTextTest, PhonemeStringsStayInsideTheirRoom) {
    for (int round = 0; round < 2000; ++round) {
        const int16_t room = static_cast<int16_t>(random_length(63));
        const std::string text = random_text(random_length(63));
        // No byte to spare behind the room or the string, so that the
        // sanitizers see a write beyond.
        std::vector<char> buffer(std::max(size_t(room), text.size()) + 1, 0);
        std::copy(text.begin(), text.end(), buffer.begin());
        speak_phonemes(buffer.data(), room);
        recording.events.clear();
    }
    // Long enough that a running room counted down in 16 bits would wrap to
    // a large room again, in a buffer of the string's own size.
    opl_present = 0;
    const std::string text = random_text(40000);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back(0);
    speak_phonemes(buffer.data(), 31);
}

TEST_F(RandomTextTest, LinesOfAnyLengthAreSpoken) {
    for (int round = 0; round < 150; ++round) {
        const std::string text = random_text(random_length(round % 10 == 0 ? 3000 : 300));
        recording.key_times_ms.clear();
        if (round % 7 == 0) recording.key_times_ms.push_back(recording.now_ms + pick_(random_) % 2000);
        speak_line(text.c_str());
        ASSERT_EQ(output_of('O').back(), '\n');
        ASSERT_LE(std::string(speech_text).size(), 1023u);
        recording.events.clear();
    }
}

}  // namespace
