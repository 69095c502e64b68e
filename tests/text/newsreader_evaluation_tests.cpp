// A listener's judgement of the whole text layer: sentences of everyday
// written Finnish, each with the readings a careful newsreader gives it,
// grouped by what in them is hard. A sentence the core misses stays in the
// table and counts against its group; the test prints each group's share
// and holds the whole at 95 % and every group at 85 %.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/user_text.h"

namespace {

struct Sentence {
    std::string category;
    std::string text;
    std::vector<std::string> readings;
};

std::vector<std::string> split_at_tabs(const std::string& row) {
    std::vector<std::string> fields(1);
    for (char c : row) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

std::vector<Sentence> sentences_of(const char* file_name) {
    std::vector<Sentence> sentences;
    std::ifstream file(file_name);
    std::string row;
    while (std::getline(file, row)) {
        if (row.empty() || row[0] == '#') continue;
        std::vector<std::string> fields = split_at_tabs(row);
        if (fields.size() < 3) {
            ADD_FAILURE() << "a row without its reading: " << row;
            continue;
        }
        sentences.push_back({fields[0], fields[1], {fields.begin() + 2, fields.end()}});
    }
    return sentences;
}

// What a listener hears: no capitals, no spaces or hyphens inside a word's
// run (kaksituhatta kaksikymmentä is kaksituhattakaksikymmentä), a line
// break no different from a space.
std::string as_heard(const std::string& text) {
    std::string heard;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '\n' || c == '-') continue;
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        // Ä and Ö in UTF-8 are C3 84 and C3 96; ä and ö C3 A4 and C3 B6.
        if (c == 0xC3 && i + 1 < text.size() &&
            (static_cast<unsigned char>(text[i + 1]) == 0x84 || static_cast<unsigned char>(text[i + 1]) == 0x96)) {
            heard += text[i];
            heard += static_cast<char>(text[i + 1] + 0x20);
            ++i;
            continue;
        }
        heard += static_cast<char>(c);
    }
    return heard;
}

TEST(NewsreaderEvaluation, ReadsAsACarefulNewsreader) {
    std::vector<Sentence> sentences = sentences_of(NEWSREADER_SENTENCES_FILE);
    ASSERT_FALSE(sentences.empty());
    std::map<std::string, std::pair<int, int>> right_of_category;
    int right = 0;
    for (const Sentence& sentence : sentences) {
        std::string spoken = spoken_text_of(sentence.text);
        bool heard_right = false;
        for (const std::string& reading : sentence.readings) heard_right |= as_heard(spoken) == as_heard(reading);
        std::pair<int, int>& tally = right_of_category[sentence.category];
        ++tally.second;
        if (heard_right) {
            ++tally.first;
            ++right;
        } else {
            std::printf("miss  %-10s %s\n      spoken     %s      should be  %s\n", sentence.category.c_str(),
                        sentence.text.c_str(), spoken.c_str(), sentence.readings[0].c_str());
        }
    }
    for (const auto& [category, tally] : right_of_category) {
        double share = 100.0 * tally.first / tally.second;
        std::printf("%-10s %3d of %3d  %5.1f %%\n", category.c_str(), tally.first, tally.second, share);
        EXPECT_GE(share, 85.0) << category;
    }
    double share = 100.0 * right / static_cast<double>(sentences.size());
    std::printf("%-10s %3d of %3zu  %5.1f %%\n", "all", right, sentences.size(), share);
    EXPECT_GE(share, 95.0);
}

}  // namespace
