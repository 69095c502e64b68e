// parse_options over any command line, its arguments the input's pieces
// between zero bytes: it returns options within their ranges, one text at
// a time, every output with its format and --ports with none, or refuses
// them with one line; it never reads past an argument.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <getopt.h>

#include "fuzz_input.h"
#include "options.h"

namespace {

// The program's end, here a way back out of parse_options.
struct Ended {
    std::vector<std::string> lines;
};

const size_t MOST_ARGUMENTS = 16;

}  // namespace

[[noreturn]] void end_program(const std::vector<std::string>& errors, int) { throw Ended{errors}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::unique_ptr<char[]>> arguments;
    arguments.push_back(terminated_copy(reinterpret_cast<const uint8_t*>("fm-lukija"), 9));
    for (size_t at = 0; at < size && arguments.size() < MOST_ARGUMENTS;) {
        arguments.push_back(terminated_copy(data + at, size - at));
        at += std::strlen(arguments.back().get()) + 1;
    }
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.get());
    argv.push_back(nullptr);
    optind = 0;  // getopt starts afresh
    try {
        const HostOptions options = parse_options(static_cast<int>(argv.size() - 1), argv.data());
        check(options.rate_percent >= 50 && options.rate_percent <= 400, "a rate within its range");
        check(options.threads <= 64, "threads within their range");
        check(options.gain_db >= -40 && options.gain_db <= 20, "a gain within its range");
        check(options.text_file.empty() || !options.text, "one text at a time");
        for (const SoundOutput* output : {&options.output, &options.wav})
            check(output->path.empty() || output->format != nullptr, "an output has its format");
        check(!options.hardware_ports ||
                  (options.output.path.empty() && options.wav.path.empty() && options.vgm_path.empty()),
              "--ports writes no file");
    } catch (const Ended& ended) {
        check(ended.lines.size() <= 1, "one line at most");
        for (const std::string& line : ended.lines)
            check(line.find('\n') == std::string::npos, "a line without a line end");
    }
    return 0;
}
