// The flac tool's reading of a FLAC file: a decoder of its own beside
// libsndfile's, which checks every frame's CRCs; with its analysis of each
// frame and metaflac's reading of STREAMINFO.
#ifndef FM_LUKIJA_FLAC_TOOL_H
#define FM_LUKIJA_FLAC_TOOL_H

#include <cstdint>
#include <string>
#include <vector>

struct FlacToolReading {
    bool tested = false;                // `flac --test` passed
    std::vector<int16_t> samples;       // as `flac --decode` gives them
    std::vector<uint32_t> frame_bytes;  // each frame's length, as `flac --analyze` finds it
    uint32_t min_frame_bytes = 0;       // STREAMINFO's, as metaflac reads them
    uint32_t max_frame_bytes = 0;
};

FlacToolReading read_with_flac_tool(const std::string& path);

#endif
