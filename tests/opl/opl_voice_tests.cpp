/*
 * Checks which registers the voice functions write, and in what order, for instruments, volumes
 * and notes. The fixture gives each test an empty recording and a loaded phoneme bank, whose
 * records are picked by slot, counted from the letter A. Calls with a bad channel or slot must
 * leave no port access at all.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "opl/opl_chip.h"
#include "opl/opl_voice.h"
#include "platform/recording/recording_platform.h"

namespace {

using Writes = std::vector<std::pair<uint8_t, uint8_t>>;

class VoiceTest : public testing::Test {
protected:
    void SetUp() override {
        reset_recording();
        opl_port = 0x388;
        load_phoneme_bank();
    }
};

struct NoteCase {
    uint32_t frequency;
    uint8_t fnum_low;
    uint8_t key_block;
};

class NoteOnTest : public VoiceTest, public testing::WithParamInterface<NoteCase> {};

// The frequency is halved until it fits nine bits, and the halvings become the block. 5000 takes
// four to reach 312 (0x138): the low byte is 0x38, and key-on 0x20, block 4 << 2 and the ninth bit
// make 0x31. The low byte goes first, so the note is keyed with its frequency complete.
TEST_P(NoteOnTest, HalvesTheFrequencyIntoNineBitsAndABlock) {
    opl_note_on(0, GetParam().frequency);
    EXPECT_EQ(register_writes(), (Writes{{0xA0, GetParam().fnum_low}, {0xB0, GetParam().key_block}}))
        << GetParam().frequency;
}

// The block keeps three bits: 0xFFFFFFFF takes 23 halvings to reach 511, and 23 & 7 is 7, hence
// 0x3D.
INSTANTIATE_TEST_SUITE_P(Frequencies, NoteOnTest,
                         testing::Values(NoteCase{0, 0x00, 0x20}, NoteCase{511, 0xFF, 0x21}, NoteCase{512, 0x00, 0x25},
                                         NoteCase{1023, 0xFF, 0x25}, NoteCase{5000, 0x38, 0x31},
                                         NoteCase{6000, 0x77, 0x31}, NoteCase{8363, 0x05, 0x35},
                                         NoteCase{12000, 0x77, 0x35}, NoteCase{16726, 0x05, 0x39},
                                         NoteCase{65535, 0xFF, 0x3D},
                                         // Eight halvings wrap the block to 0, as the driver's rules have it.
                                         NoteCase{65536, 0x00, 0x21}, NoteCase{0xFFFFFFFF, 0xFF, 0x3D}));

TEST_F(VoiceTest, SetInstrumentProgramsRecordAOnChannelZero) {
    // The level registers 0x40 and 0x43 are absent, as opl_set_volume writes those.
    opl_set_instrument(0, 0);
    // clang-format off
    EXPECT_EQ(register_writes(), (Writes{{0x20, 0x40}, {0x60, 0xF0}, {0x80, 0xF0}, {0xE0, 0x00},  // wave FC masked
                                         {0x23, 0x02}, {0x63, 0xF0}, {0x83, 0xF0}, {0xE3, 0x02},
                                         {0xC0, 0x00}}));
    // clang-format on
}

TEST_F(VoiceTest, SetInstrumentFollowsTheOperatorOffsets) {
    // Operators lie in groups of three channels, eight registers apart: channel 4 is the second of
    // the second group, so its modulator is at 8 + 1 = 9 (0x29) and its carrier three further
    // (0x2C). Register 0xC0 takes the channel number itself.
    const std::vector<std::pair<int16_t, std::vector<uint8_t>>> cases = {
        {4, {0x29, 0x69, 0x89, 0xE9, 0x2C, 0x6C, 0x8C, 0xEC, 0xC4}},
        {8, {0x32, 0x72, 0x92, 0xF2, 0x35, 0x75, 0x95, 0xF5, 0xC8}},
    };
    for (const auto& [channel, registers] : cases) {
        // Without this the list would also hold the previous channel's writes.
        recording.events.clear();
        opl_set_instrument(channel, 0);
        std::vector<uint8_t> written;
        for (const auto& write : register_writes()) written.push_back(write.first);
        EXPECT_EQ(written, registers) << "channel " << channel;
    }
    // Every channel's modulator, by the first register it writes.
    const uint8_t character_registers[9] = {0x20, 0x21, 0x22, 0x28, 0x29, 0x2A, 0x30, 0x31, 0x32};
    for (int16_t channel = 0; channel < 9; ++channel) {
        recording.events.clear();
        opl_set_instrument(channel, 0);
        EXPECT_EQ(register_writes().front().first, character_registers[channel]) << "channel " << channel;
    }
}

struct VolumeCase {
    char key;
    int16_t volume;
    uint8_t modulator;
    uint8_t carrier;
};

class VolumeTest : public VoiceTest, public testing::WithParamInterface<VolumeCase> {};

// Total level is attenuation, so volume 0 gives 0x3F. Record A's modulator has 0x27 at full
// volume, 24 steps above silence; at volume 31, 24 * 31 / 63 rounds down to 11, and 63 - 11 is
// 0x34. The top two bits stay: L's modulator is 0xC0 | 0x3F at volume 0.
TEST_P(VolumeTest, ScalesTotalLevelsAndKeepsKeyScaleBits) {
    opl_set_volume(0, static_cast<uint16_t>(GetParam().key - 'A'), GetParam().volume);
    EXPECT_EQ(register_writes(), (Writes{{0x40, GetParam().modulator}, {0x43, GetParam().carrier}}));
}

INSTANTIATE_TEST_SUITE_P(Volumes, VolumeTest,
                         testing::Values(VolumeCase{'A', 0, 0x3F, 0x3F}, VolumeCase{'A', 63, 0x27, 0x00},
                                         VolumeCase{'A', 31, 0x34, 0x20}, VolumeCase{'A', 32, 0x33, 0x1F},
                                         VolumeCase{'L', 0, 0xFF, 0x7F}, VolumeCase{'L', 63, 0xE8, 0x40}));

TEST_F(VoiceTest, NoteOffClearsOnlyKeyBlockRegister) {
    // The zero byte clears the block and high frequency bits along with key-on; opl_note_on writes
    // them all again.
    opl_note_off(3);
    EXPECT_EQ(register_writes(), (Writes{{0xB3, 0x00}}));
}

TEST_F(VoiceTest, ChannelsOutsideZeroToEightWriteNothing) {
    // Slot, volume and frequency are valid in these calls, so the channel alone must stop them.
    for (int16_t channel : {9, -1, 100}) {
        opl_set_instrument(channel, 0);
        opl_set_volume(channel, 0, 63);
        opl_note_on(channel, 6000);
        opl_note_off(channel);
    }
    EXPECT_TRUE(recording.ports.empty());
}

TEST_F(VoiceTest, EmptyOrOutOfRangeSlotsWriteNothing) {
    // The slot is unsigned, so 0xFFFF also stands for a -1 passed by a caller.
    for (uint16_t slot : {uint16_t('X' - 'A'), uint16_t('Z' - 'A'), uint16_t(191), uint16_t(0xFFFF)}) {
        opl_set_instrument(0, slot);
        opl_set_volume(0, slot, 63);
    }
    EXPECT_TRUE(recording.ports.empty());
}

}  // namespace
