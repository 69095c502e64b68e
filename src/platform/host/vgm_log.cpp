#include "platform/host/vgm_log.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/ym3812.h"

namespace {

// The header of VGM 1.51, 0x80 bytes; offsets of the fields this log fills.
const uint32_t VERSION = 0x151;
const uint32_t HEADER_SIZE = 0x80;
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

// Waits shorter than this are held back and joined to the next: libadplug's
// VGM player skips waits under 40 samples, and there the 43 us between the
// writes of one burst would add up to seconds of drift over a book. A write is thus logged at most 39 samples (0.9 ms)
// before its time, never after it, and the error never builds up.
const uint64_t SHORTEST_WAIT = 40;

// The sample period of VGM time that clock time ns falls in.
uint64_t vgm_sample_at(uint64_t ns) { return ns * VGM_RATE_HZ / 1000000000u; }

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

std::vector<uint8_t> header(uint32_t file_size, uint32_t gd3_at, uint64_t total_samples) {
    std::vector<uint8_t> bytes(HEADER_SIZE, 0);
    bytes[0] = 'V';
    bytes[1] = 'g';
    bytes[2] = 'm';
    bytes[3] = ' ';
    put_u32(bytes, AT_EOF_OFFSET, file_size - AT_EOF_OFFSET);
    put_u32(bytes, AT_VERSION, VERSION);
    put_u32(bytes, AT_GD3_OFFSET, gd3_at == 0 ? 0 : gd3_at - AT_GD3_OFFSET);
    put_u32(bytes, AT_TOTAL_SAMPLES, static_cast<uint32_t>(total_samples));
    put_u32(bytes, AT_DATA_OFFSET, HEADER_SIZE - AT_DATA_OFFSET);
    put_u32(bytes, AT_YM3812_CLOCK, CLOCK_HZ);
    return bytes;
}

}  // namespace

// The header is written at once, so that a file that cannot be written is
// known before the reading begins; its counts are filled in at the end.
VgmLog::VgmLog(const std::string& path, Title title) : path_(path), title_(std::move(title)) {
    file_.reset(std::fopen(path.c_str(), "wb"));
    if (file_ == nullptr) fail();
    put(header(HEADER_SIZE, 0, 0));
    if (std::fflush(file_.get()) != 0) fail();
}

void VgmLog::register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) {
    if (file_ == nullptr) return;
    const uint64_t due = vgm_sample_at(clock_ns);
    if (due >= logged_samples_ + SHORTEST_WAIT) wait_until(due);
    put({CMD_YM3812_WRITE, reg, value});
}

void VgmLog::finish(uint64_t end_ns, Ending) {
    if (file_ == nullptr) return;
    wait_until(vgm_sample_at(end_ns));
    put({CMD_END});
    const uint32_t gd3_at = size_;
    put(gd3_tag(title_()));
    const std::vector<uint8_t> filled = header(size_, gd3_at, logged_samples_);
    errno = 0;
    if (std::fseek(file_.get(), 0, SEEK_SET) != 0 ||
        std::fwrite(filled.data(), 1, filled.size(), file_.get()) != filled.size())
        fail();
    if (std::fclose(file_.release()) != 0) fail();
}

void VgmLog::wait_until(uint64_t sample) {
    while (logged_samples_ < sample) {
        const uint64_t step = sample - logged_samples_ < LONGEST_WAIT ? sample - logged_samples_ : LONGEST_WAIT;
        put({CMD_WAIT, static_cast<uint8_t>(step), static_cast<uint8_t>(step >> 8)});
        logged_samples_ += step;
    }
}

void VgmLog::put(const std::vector<uint8_t>& bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) fail();
    size_ += static_cast<uint32_t>(bytes.size());
}

// A log that cannot be written is not completed: what reached the file of
// its last commands is not known. It is closed at once and named once.
void VgmLog::fail() {
    const std::string message = path_ + ": " + std::strerror(errno);
    file_.reset();
    throw SinkError(message);
}
