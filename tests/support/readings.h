// Tables of readings: a text of the user's and the lines that the text
// layer hands to the line speaker for it.
#ifndef FM_LUKIJA_READINGS_H
#define FM_LUKIJA_READINGS_H

#include <vector>

#include <gtest/gtest.h>

#include "support/user_text.h"

struct Reading {
    const char* text;
    const char* spoken;  // the lines, each ended by a line feed
};

inline void expect_readings(const std::vector<Reading>& readings) {
    for (const Reading& reading : readings) EXPECT_EQ(spoken_text_of(reading.text), reading.spoken) << reading.text;
}

#endif
