// A VGM file read back for the tests: the header fields that the log fills,
// the YM3812 writes with the sample at which each is played, the waits, and
// the GD3 title.
#ifndef FM_LUKIJA_VGM_FILE_H
#define FM_LUKIJA_VGM_FILE_H

#include <cstdint>
#include <string>
#include <vector>

struct VgmWrite {
    uint64_t sample;  // 44100 Hz samples from the start
    uint8_t reg;
    uint8_t value;
};

struct VgmFile {
    bool valid = false;  // ident, EOF offset, data offset and end command in order
    // Not valid, but the header counts the whole commands at the file's
    // start, to be played up to its EOF offset: a log cut short.
    bool valid_so_far = false;
    uint32_t version = 0;
    uint32_t ym3812_clock_hz = 0;
    uint32_t total_samples = 0;
    uint64_t waited_samples = 0;  // the sum of the wait commands
    std::vector<uint32_t> waits;
    std::vector<VgmWrite> writes;
    std::string title;  // GD3 track title, Latin-1
};

VgmFile read_vgm_file(const std::string& path);

#endif
