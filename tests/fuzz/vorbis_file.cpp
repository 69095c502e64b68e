// The Ogg Vorbis writer under any sequence of blocks, spans of any length
// joined, and a write that fails where the input says (a file size limit):
// libvorbisfile reads the file read back without a hole or an error, its
// length what its granules say, and, where no write failed, as long as the
// sound given at the file's rate.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include "file_sink_input.h"
#include "fuzz_input.h"
#include "platform/host/vorbis_file.h"
#include "seam/ym3812.h"

// A thread that cannot start is said: not here, where every one can.
void say(const std::string&) {}

namespace {

const uint32_t RATE_HZ = 24000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const std::string path = fresh_path("x.ogg");
    const long limit = size_limit(data[0], 12);
    const size_t lead = 1024 * size_t(data[1] / 16 % 4 + 1);
    const VorbisSpans spans{2 * lead + 1024 * size_t(data[1] % 16), lead};
    std::vector<int16_t> given;
    bool failed = false;
    {
        VorbisFile ogg(
            path, RATE_HZ, [] { return "FUZZ"; }, "fuzz", spans);
        const FileSizeLimit limited(limit);
        const unsigned shape = data[2] | 1;
        failed = write_blocks(
            ogg, data, size, 3, [](size_t pair) { return pair % 16384; },
            [shape](size_t n) { return static_cast<int16_t>((n * shape) % 20011 - 10000); }, given);
    }
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        check(failed, "a file that opens, unless it failed");
        return 0;
    }
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    ogg_int64_t read = 0;
    char buffer[8192];
    int section = 0;
    for (long n; (n = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) != 0;) {
        check(n > 0, "no hole and no error");
        read += n / 2;
    }
    ov_clear(&file);
    check(read == total, "as long as its granules say");
    const double expected = given.size() * double(RATE_HZ) / SAMPLE_RATE_HZ;
    check(failed || (read > expected - 3 && read < expected + 3), "every sample given, at the file's rate");
    return 0;
}
