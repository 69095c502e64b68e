// The plain text that the reading rules read: each character of the user's
// text and what it becomes.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "text/folded_text.h"

namespace {

std::string plain(uint32_t code_point) {
    char out[PLAIN_FORM_MAX];
    return std::string(out, plain_form(code_point, out));
}

TEST(PlainText, KeepsFoldsOrLeavesOutEachCharacter) {
    const struct {
        uint32_t code_point;
        const char* plain;
    } cases[] = {
        {'a', "a"},     {'\t', "\t"},  {0xE4, "ä"},     {0xD6, "Ö"},   // ASCII, ä, Ö
        {0xE9, "e"},    {0xC5, "O"},   {0xDF, "ss"},    {0xD1, "NJ"},  // é Å ß Ñ
        {0x201C, "\""}, {0x2019, "'"}, {0xBB, "\""},                   // “ ’ »
        {0x2013, "-"},  {0x2212, "-"}, {0x2026, "..."},                // – − …
        {0xA0, " "},    {0x2009, " "}, {0xAD, ""},                     // no-break, thin, soft hyphen
        {0x20AC, "€"},  {0xB0, "°"},   {0xA7, "§"},     {0xB2, "²"},   // the tables' symbols
        {0xD7, "×"},    {0xBD, "½"},   {0x3B1, ""},     {0x434, ""},   // × ½ α д
        {0x4E2D, ""},                                                  // 中
        {0x1F600, ""},  {0xFEFF, ""},                                  // an emoji, a byte order mark
    };
    for (const auto& c : cases) EXPECT_EQ(plain(c.code_point), c.plain) << std::hex << c.code_point;
}

}  // namespace
