/*
 * Loads phoneme banks, the stored one and small ones built by bank_of, and checks which record
 * each key's slot points to. Slots are compared by address with places inside the bank's bytes, so
 * a bank has to outlive the checks on its slots. The built banks vary one thing at a time: a name
 * in front, extra bytes, repeated or low keys, and sizes that do not agree with the bytes present.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "data/phoneme_bank.h"
#include "platform/recording/recording_platform.h"

namespace {

int filled_slots() {
    int count = 0;
    for (const PhonemeRecord* slot : phoneme_slots) count += slot != nullptr;
    return count;
}

// The slots begin at 'A', so key must be at least that; a lower one would wrap round to a huge
// index.
const PhonemeRecord* slot_of(unsigned key) { return phoneme_slots[key - 'A']; }

// A bank in the stored layout: header (extra_length, byte 1, record count),
// extra bytes, then one 16-byte record per key.
std::vector<uint8_t> bank_of(const std::vector<uint8_t>& keys, uint8_t extra_length = 0, int count = -1) {
    // A count of -1 stands for the true number of keys; any other lets the header disagree with
    // the records that follow.
    const uint16_t records = static_cast<uint16_t>(count < 0 ? keys.size() : count);
    std::vector<uint8_t> bank = {extra_length, 1, uint8_t(records & 0xFF), uint8_t(records >> 8), 0, 0, 0, 0, 0, 0};
    bank.insert(bank.end(), extra_length, 0xEE);
    for (size_t i = 0; i < keys.size(); ++i) {
        std::vector<uint8_t> record(16, 0);
        record[1] = static_cast<uint8_t>(i);  // tells records apart
        // The key is the record's last byte, at offset 15.
        record[15] = keys[i];
        bank.insert(bank.end(), record.begin(), record.end());
    }
    return bank;
}

class BankTest : public testing::Test {
protected:
    void SetUp() override { reset_recording(); }
};

TEST_F(BankTest, StoredBankFilesItsTwentySevenKeys) {
    load_phoneme_bank();
    EXPECT_EQ(filled_slots(), 27);
    // The records begin right behind the 10 header bytes, as they do where extra_length is 0.
    const auto* records = reinterpret_cast<const PhonemeRecord*>(STORED_BANK + 10);
    EXPECT_EQ(slot_of('A'), &records[0]);
    EXPECT_EQ(slot_of(0x8E), &records[24]);
    EXPECT_EQ(slot_of(0x99), &records[25]);
    EXPECT_EQ(slot_of(0x7C), &records[26]);
    EXPECT_EQ(slot_of('X'), nullptr);
    EXPECT_EQ(slot_of('Z'), nullptr);
    EXPECT_EQ(base_rate(*slot_of('A')), 8363);
    // Half of 8363, rounded down; the rate for U below is its double.
    EXPECT_EQ(base_rate(*slot_of('R')), 4181);
    EXPECT_EQ(base_rate(*slot_of('U')), 16726);

    // Same instrument, two records.
    ASSERT_NE(slot_of('B'), slot_of('G'));
    // Compares the first 15 bytes, leaving out the key, the one byte in which the two records
    // differ.
    EXPECT_EQ(std::memcmp(slot_of('B'), slot_of('G'), 15), 0);
    EXPECT_EQ(slot_of('G')->key, 'G');
}

TEST_F(BankTest, NamedBankHasItsHeaderBehindTheName) {
    std::vector<uint8_t> bank = {'S', 'P', 'E', 'E', 'C', 'H', 0};
    const std::vector<uint8_t> body = bank_of({'A', 'B'});
    bank.insert(bank.end(), body.begin(), body.end());
    load_phoneme_bank_from(bank.data(), bank.size());
    EXPECT_EQ(filled_slots(), 2);
    // 7 bytes of name with its zero, 10 of header and 16 of the record for A put the record for B
    // at offset 33.
    EXPECT_EQ(slot_of('B'), reinterpret_cast<const PhonemeRecord*>(bank.data() + 7 + 10 + 16));
}

TEST_F(BankTest, ExtraLengthMovesTheFirstRecord) {
    const std::vector<uint8_t> bank = bank_of({'A'}, 5);
    load_phoneme_bank_from(bank.data(), bank.size());
    EXPECT_EQ(slot_of('A'), reinterpret_cast<const PhonemeRecord*>(bank.data() + 15));
}

TEST_F(BankTest, LaterRecordWinsAndLowKeysAreSkipped) {
    const std::vector<uint8_t> bank = bank_of({'K', 0x40, 'K', 0x00});
    load_phoneme_bank_from(bank.data(), bank.size());
    EXPECT_EQ(filled_slots(), 1);
    // K stands at places 0 and 2, and bank_of wrote the place into byte 1, so 2 shows that the
    // later record was filed. 0x40 is just below 'A'.
    EXPECT_EQ(slot_of('K')->mod_character, 2);
}

TEST_F(BankTest, FilesNothingPastTheBanksBytes) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bank;
        int filled;
    };
    std::vector<uint8_t> count_past_end = bank_of({'A', 'B'}, 0, 3);
    // The bank is now 10 + 2 * 16 + 8 = 50 bytes long, while a third record would end at 58.
    count_past_end.resize(count_past_end.size() + 8);  // half a third record
    std::vector<uint8_t> extra_past_end = bank_of({'A'});
    // The first record would begin at 10 + 200 = 210, in a bank of 26 bytes.
    extra_past_end[0] = 200;  // the one record lies inside the extra bytes
    const std::vector<Case> cases = {
        {"record_count 0", bank_of({'A', 'B'}, 0, 0), 0},
        {"count beyond the records", count_past_end, 2},
        {"extra bytes beyond the end", extra_past_end, 0},
        {"name without its terminator", {'N', 'A', 'M', 'E'}, 0},
        {"header cut short", {0, 1, 5, 0}, 0},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        // Each count presumes that no slot is left filled from the case before: the third case
        // expects 0 right after one that filled 2.
        reset_recording();
        // An exact-size copy on the heap, so that a read past it is caught.
        std::vector<uint8_t> bytes(c.bank);
        load_phoneme_bank_from(bytes.data(), bytes.size());
        EXPECT_EQ(filled_slots(), c.filled) << c.what;
    }
}

}  // namespace
