// The check for two outputs that are one file, over names the input makes
// from a few parts in a folder of its own that holds a file, a hard link to
// it, symbolic links (to the file, to a name not yet made, to a folder, to
// themselves) and a folder: every name is one file with itself, the answer
// does not hang on the order of two names, and a name and the same name
// through ./ or through a folder and .. are one file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzz_input.h"
#include "same_file.h"

// The check's refusal ends the program: not reached here.
[[noreturn]] void end_program(const std::vector<std::string>&, int) { std::abort(); }

namespace {

const char* const PARTS[] = {"file", "hard", "link", "dangling", "later", "dir", "dirlink", "loop", ".", "..", "-"};

std::string folder() {
    static const std::string made = [] {
        char name[] = "/tmp/fm-lukija-fuzz-XXXXXX";
        const std::string at = ::mkdtemp(name);
        (void)!::close(::creat((at + "/file").c_str(), 0600));
        (void)!::link((at + "/file").c_str(), (at + "/hard").c_str());
        (void)!::symlink("file", (at + "/link").c_str());
        (void)!::symlink("later", (at + "/dangling").c_str());
        (void)!::mkdir((at + "/dir").c_str(), 0700);
        (void)!::symlink("dir", (at + "/dirlink").c_str());
        (void)!::symlink("loop", (at + "/loop").c_str());
        return at;
    }();
    return made;
}

// A name of up to four parts, each byte's low bits choosing one.
std::string name_of(const uint8_t* data, size_t count) {
    std::string name = folder();
    for (size_t i = 0; i < count; ++i) name += std::string("/") + PARTS[data[i] % (sizeof PARTS / sizeof *PARTS)];
    return name;
}

bool one_file(const std::string& a, const std::string& b) {
    return !file_named_twice({{a, "--wav"}, {b, "--vgm"}}).empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const size_t first = data[0] % 5;
    const size_t second = data[1] % 5;
    if (size < 2 + first + second) return 0;
    const std::string a = name_of(data + 2, first);
    const std::string b = name_of(data + 2 + first, second);
    check(one_file(a, a), "a name is one file with itself");
    check(one_file(a, b) == one_file(b, a), "the order of two names does not count");
    const std::string rest = a.substr(folder().size());
    check(one_file(a, folder() + "/." + rest), "./ changes nothing");
    check(one_file(a, folder() + "/dir/.." + rest), "a folder and .. change nothing");
    return 0;
}
