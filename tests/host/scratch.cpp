/*
 * Gives a test a uniquely named directory that is deleted with its contents on destruction, and
 * reads and writes whole files as unconverted bytes.
 */
#include "host/scratch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

Scratch::Scratch() {
    std::string pattern = testing::TempDir() + "fm-lukija-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, zero-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (::mkdtemp(buffer.data()) == nullptr) std::abort();
    directory_ = buffer.data();
}

Scratch::~Scratch() { std::filesystem::remove_all(directory_); }

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
