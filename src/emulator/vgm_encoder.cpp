#include "emulator/vgm_encoder.h"

#include <utility>

#include "emulator/sample_clock.h"
#include "seam/ym3812.h"

namespace {

// The header of VGM 1.51; offsets of the fields this log fills.
const uint32_t VERSION = 0x151;
const uint32_t AT_EOF_OFFSET = 0x04;  // the file's size - 0x04
const uint32_t AT_VERSION = 0x08;
const uint32_t AT_GD3_OFFSET = 0x14;  // relative to 0x14
const uint32_t AT_TOTAL_SAMPLES = 0x18;
const uint32_t AT_DATA_OFFSET = 0x34;  // relative to 0x34
const uint32_t AT_YM3812_CLOCK = 0x50;

const uint8_t CMD_YM3812_WRITE = 0x5A;
const uint8_t CMD_WAIT = 0x61;  // 16-bit count of samples follows
const uint8_t CMD_END = 0x66;
const uint32_t LONGEST_WAIT = 0xFFFF;

const uint64_t VGM_RATE_HZ = 44100;

// The header's counts are 32-bit: the samples a player is brought to, and
// the file's size, which leaves room for the closing waits (at most 200 KB
// for 27 hours), the end command and the GD3 tag of a title line (a line is
// at most 1023 bytes, 2 each in UTF-16).
const uint64_t MOST_SAMPLES = 0xFFFFFFFF;
const uint64_t MOST_BYTES = 0xFFFFFFFF - 262144;

// Waits shorter than this are held back and joined to the next: libadplug's
// VGM player skips waits under 40 samples, and there the 43 us between the
// writes of one burst would add up to seconds of drift over a book. A write
// is thus logged at most 39 samples (0.9 ms) before its time, never after
// it, and the error never builds up.
const uint64_t SHORTEST_WAIT = 40;

// The sample period of VGM time that clock time ns falls in.
uint64_t vgm_sample_at(uint64_t ns) { return sample_period_at(ns, VGM_RATE_HZ); }

void put_u32(std::vector<uint8_t>& bytes, uint32_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void put_u32(std::vector<uint8_t>& bytes, uint32_t value) {
    bytes.resize(bytes.size() + 4);
    put_u32(bytes, static_cast<uint32_t>(bytes.size() - 4), value);
}

// A GD3 string: UTF-16LE, ended by a zero code unit. Latin-1 bytes are their
// own code points.
void put_gd3_string(std::vector<uint8_t>& bytes, const std::string& latin1) {
    for (unsigned char c : latin1) {
        bytes.push_back(c);
        bytes.push_back(0);
    }
    bytes.push_back(0);
    bytes.push_back(0);
}

std::vector<uint8_t> gd3_tag(const std::string& title) {
    std::vector<uint8_t> strings;
    // Track, game, system and author, each in English and Japanese; date,
    // the log's maker, notes.
    const std::string fields[] = {title, "", "fm-lukija", "", "IBM PC, AdLib", "", "", "", "", "fm-lukija", ""};
    for (const std::string& field : fields) put_gd3_string(strings, field);
    std::vector<uint8_t> tag = {'G', 'd', '3', ' '};
    put_u32(tag, 0x100);
    put_u32(tag, static_cast<uint32_t>(strings.size()));
    tag.insert(tag.end(), strings.begin(), strings.end());
    return tag;
}

}  // namespace

std::vector<uint8_t> VgmEncoder::header() const {
    std::vector<uint8_t> bytes(HEADER_SIZE, 0);
    bytes[0] = 'V';
    bytes[1] = 'g';
    bytes[2] = 'm';
    bytes[3] = ' ';
    put_u32(bytes, AT_EOF_OFFSET, size_ - AT_EOF_OFFSET);
    put_u32(bytes, AT_VERSION, VERSION);
    put_u32(bytes, AT_GD3_OFFSET, gd3_at_ != 0 ? gd3_at_ - AT_GD3_OFFSET : 0);
    put_u32(bytes, AT_TOTAL_SAMPLES, static_cast<uint32_t>(logged_samples_));
    put_u32(bytes, AT_DATA_OFFSET, HEADER_SIZE - AT_DATA_OFFSET);
    put_u32(bytes, AT_YM3812_CLOCK, CLOCK_HZ);
    return bytes;
}

std::vector<uint8_t> VgmEncoder::streamed_header() {
    std::vector<uint8_t> bytes = VgmEncoder().header();
    put_u32(bytes, AT_EOF_OFFSET, 0);
    return bytes;
}

bool VgmEncoder::register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) {
    const uint64_t due = vgm_sample_at(clock_ns);
    const uint64_t wait_bytes = due > logged_samples_ ? 3 * ((due - logged_samples_) / LONGEST_WAIT + 1) : 0;
    full_ = full_ || due > MOST_SAMPLES || size_ + wait_bytes + 3 > MOST_BYTES;
    if (full_) return false;
    if (due >= logged_samples_ + SHORTEST_WAIT) wait_until(due);
    put({CMD_YM3812_WRITE, reg, value});
    return true;
}

void VgmEncoder::finish(uint64_t end_ns, const std::string& title) {
    const uint64_t end = vgm_sample_at(end_ns);
    if (!full_) wait_until(end < MOST_SAMPLES ? end : MOST_SAMPLES);
    put({CMD_END});
    const std::vector<uint8_t> tag = gd3_tag(title);
    gd3_at_ = size_;
    pending_.insert(pending_.end(), tag.begin(), tag.end());
    size_ += static_cast<uint32_t>(tag.size());
}

std::vector<uint8_t> VgmEncoder::take() { return std::exchange(pending_, {}); }

void VgmEncoder::wait_until(uint64_t sample) {
    while (logged_samples_ < sample) {
        const uint64_t step = sample - logged_samples_ < LONGEST_WAIT ? sample - logged_samples_ : LONGEST_WAIT;
        put({CMD_WAIT, static_cast<uint8_t>(step), static_cast<uint8_t>(step >> 8)});
        logged_samples_ += step;
    }
}

void VgmEncoder::put(std::initializer_list<uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes);
    size_ += static_cast<uint32_t>(bytes.size());
}
