// The case files of tests/text/cases: each class's texts and the lines
// they are read as, a test per file.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/user_text.h"

namespace {

std::vector<std::string> case_files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CASE_FILES_DIR))
        if (entry.path().extension() == ".tsv") names.push_back(entry.path().stem().string());
    return names;
}

// The lines of a reading, as the file joins them.
std::string joined(const std::string& lines) {
    std::string reading;
    for (char c : lines) {
        if (c == '\n')
            reading += " | ";
        else
            reading += c;
    }
    // Every line adds its three-character separator, so the last one is cut off: "a\nb\n" becomes
    // "a | b | " and then "a | b". A text with no spoken lines stays empty.
    return reading.size() >= 3 ? reading.substr(0, reading.size() - 3) : reading;
}

// The file's stem becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores and no duplicates.
std::string class_name(const testing::TestParamInfo<std::string>& file) { return file.param; }

class CaseFile : public testing::TestWithParam<std::string> {};

TEST_P(CaseFile, ReadsEachTextAsItsRowSays) {
    std::ifstream file(std::string(CASE_FILES_DIR) + "/" + GetParam() + ".tsv");
    ASSERT_TRUE(file.is_open());
    std::string row;
    int rows = 0;
    while (std::getline(file, row)) {
        if (row.empty() || row[0] == '#') continue;
        const size_t tab = row.find('\t');
        // A row without a tab ends this file's test, while a wrong reading below is reported and
        // the rows go on.
        ASSERT_NE(tab, std::string::npos) << "a row without its reading: " << row;
        const std::string text = row.substr(0, tab);
        EXPECT_EQ(joined(spoken_text_of(text)), row.substr(tab + 1)) << text;
        ++rows;
    }
    // A file of only comments and blank lines fails instead of passing unchecked.
    EXPECT_GT(rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Classes, CaseFile, testing::ValuesIn(case_files()), class_name);

}  // namespace
