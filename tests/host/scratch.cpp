#include "host/scratch.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

Scratch::Scratch() {
    std::string pattern = testing::TempDir() + "fm-lukija-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    if (::mkdtemp(buffer.data()) == nullptr) std::abort();
    directory_ = buffer.data();
}

Scratch::~Scratch() { std::filesystem::remove_all(directory_); }
