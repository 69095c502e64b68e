// The flac tool's reading of a FLAC file: a decoder of its own beside
// libsndfile's, which checks every frame's CRCs.
#ifndef FM_LUKIJA_FLAC_TOOL_H
#define FM_LUKIJA_FLAC_TOOL_H

#include <cstdint>
#include <string>
#include <vector>

struct FlacToolReading {
    bool tested = false;           // `flac --test` passed
    std::vector<int16_t> samples;  // as `flac --decode` gives them
};

FlacToolReading read_with_flac_tool(const std::string& path);

#endif
