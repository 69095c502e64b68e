/*
 * Reads a whole VGM log into memory, follows the header's offsets to the title and commands, and
 * turns the waits into a running sample clock that stamps each write. A file under 0x80 bytes or
 * without the ident gives the defaults; a later failure keeps what was read, with both flags
 * false. A finished log must reach its end command, and one cut short must stop exactly between
 * commands.
 */
#include "host/vgm_file.h"

#include <fstream>
#include <iterator>

namespace {

uint32_t u32_at(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

enum class Commands { ended, whole, broken };

// Commands from the data offset to the end command, or whole up to end.
Commands read_commands(const std::string& bytes, size_t at, size_t end, VgmFile& vgm) {
    uint64_t now = 0;
    while (at < end) {
        const auto command = static_cast<uint8_t>(bytes[at]);
        if (command == 0x66) return Commands::ended;
        uint32_t wait = 0;
        // A command whose operands would cross end falls through to broken, so at never steps past
        // end.
        if (command == 0x5A && at + 2 < end) {
            vgm.writes.push_back({now, static_cast<uint8_t>(bytes[at + 1]), static_cast<uint8_t>(bytes[at + 2])});
            at += 3;
            continue;
        } else if (command == 0x61 && at + 2 < end) {
            wait = static_cast<uint8_t>(bytes[at + 1]) | static_cast<uint8_t>(bytes[at + 2]) << 8;
            at += 3;
        } else if (command == 0x62 || command == 0x63) {
            wait = command == 0x62 ? 735 : 882;
            at += 1;
        } else if (command >= 0x70 && command <= 0x7F) {
            // 0x70 waits 1 sample, 0x7F waits 16.
            wait = (command & 0x0F) + 1u;
            at += 1;
        } else {
            return Commands::broken;
        }
        vgm.waits.push_back(wait);
        now += wait;
        vgm.waited_samples = now;
    }
    // They differ only when the data offset already lay past end.
    return at == end ? Commands::whole : Commands::broken;
}

std::string gd3_title(const std::string& bytes, size_t at) {
    std::string title;
    if (at + 12 > bytes.size() || bytes.compare(at, 4, "Gd3 ") != 0) return title;
    for (size_t i = at + 12; i + 1 < bytes.size(); i += 2) {
        const unsigned unit = static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (unit == 0) break;
        // Keeps the low byte: U+00E4 becomes E4, its Latin-1 code.
        title += static_cast<char>(unit);
    }
    return title;
}

}  // namespace

VgmFile read_vgm_file(const std::string& path) {
    VgmFile vgm;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 0x80 || bytes.compare(0, 4, "Vgm ") != 0) return vgm;
    vgm.version = u32_at(bytes, 0x08);
    vgm.total_samples = u32_at(bytes, 0x18);
    vgm.ym3812_clock_hz = u32_at(bytes, 0x50);
    // Offsets count from their own field: 0x4C stored at 0x34 puts the data at 0x80.
    const size_t data_at = 0x34 + u32_at(bytes, 0x34);
    const uint32_t gd3_offset = u32_at(bytes, 0x14);
    const size_t gd3_at = gd3_offset == 0 ? bytes.size() : 0x14 + gd3_offset;
    vgm.title = gd3_title(bytes, gd3_at);
    const size_t eof_at = size_t{u32_at(bytes, 0x04)} + 4;
    if (data_at < 0x54 || gd3_at > bytes.size() || eof_at > bytes.size()) return vgm;
    // When the EOF offset falls short of the file's size, the commands stop there and the bytes
    // beyond are ignored.
    const Commands commands = read_commands(bytes, data_at, eof_at == bytes.size() ? gd3_at : eof_at, vgm);
    vgm.valid = eof_at == bytes.size() && commands == Commands::ended;
    vgm.valid_so_far = gd3_offset == 0 && commands == Commands::whole && vgm.waited_samples == vgm.total_samples;
    return vgm;
}
