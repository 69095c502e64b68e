// The FLAC writer under any sequence of blocks and a write that fails where
// the input says (a file size limit): libFLAC decodes the file read back
// without an error, to the samples given, from the first, as far as its
// frames reached it, and to every one of them when no write failed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <FLAC/stream_decoder.h>
#include <unistd.h>

#include "file_sink_input.h"
#include "fuzz_input.h"
#include "platform/host/flac_file.h"

// A thread that cannot start is said: not here, where every one can.
void say(const std::string&) {}

namespace {

struct Decoded {
    std::vector<int16_t> samples;
    bool error = false;
};

FLAC__StreamDecoderWriteStatus take_frame(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                          const FLAC__int32* const channels[], void* client) {
    auto& decoded = *static_cast<Decoded*>(client);
    for (unsigned i = 0; i < frame->header.blocksize; ++i)
        decoded.samples.push_back(static_cast<int16_t>(channels[0][i]));
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void note_error(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus, void* client) {
    static_cast<Decoded*>(client)->error = true;
}

Decoded decoded(const std::string& path) {
    Decoded result;
    FLAC__StreamDecoder* decoder = FLAC__stream_decoder_new();
    check(FLAC__stream_decoder_init_file(decoder, path.c_str(), take_frame, nullptr, note_error, &result) ==
              FLAC__STREAM_DECODER_INIT_STATUS_OK,
          "the decoder opens the file");
    result.error = !FLAC__stream_decoder_process_until_end_of_stream(decoder) || result.error;
    FLAC__stream_decoder_delete(decoder);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const std::string path = fresh_path("x.flac");
    const long limit = size_limit(data[0], 12);
    std::vector<int16_t> given;
    bool failed = false;
    {
        FlacFile flac(path, [] { return "FUZZ"; });
        const FileSizeLimit limited(limit);
        const size_t most = data[1] % 2 == 0 ? 4096 : 65536;
        const unsigned shape = data[2] | 1;
        // A sound that varies, loud and soft, smooth and not.
        failed = write_blocks(
            flac, data, size, 3, [most](size_t pair) { return pair % most; },
            [shape](size_t n) { return static_cast<int16_t>(n * n * shape >> (n % 7)); }, given);
    }
    if (::access(path.c_str(), F_OK) != 0) return 0;
    const Decoded file = decoded(path);
    check(!file.error, "the file decodes without an error");
    check(file.samples.size() <= given.size(), "no sample but those given");
    check(failed || file.samples.size() == given.size(), "a finished file holds every sample");
    for (size_t i = 0; i < file.samples.size(); ++i) check(file.samples[i] == given[i], "the samples in order");
    return 0;
}
