// What the fuzz targets share: the input as a text, and their own checks.
#ifndef FM_LUKIJA_FUZZ_INPUT_H
#define FM_LUKIJA_FUZZ_INPUT_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

// The input up to its first zero byte, as a terminated text in a heap block
// of exactly its size, so that a read past the terminator is caught.
inline std::unique_ptr<char[]> terminated_copy(const uint8_t* data, size_t size) {
    const uint8_t* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t length = zero == nullptr ? size : static_cast<size_t>(zero - data);
    std::unique_ptr<char[]> text(new char[length + 1]);
    std::memcpy(text.get(), data, length);
    text[length] = 0;
    return text;
}

// A failed check ends the run as a crash, which libFuzzer reports with the
// input that caused it.
inline void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "check failed: %s\n", what);
    std::abort();
}

#endif
