// How numbers are written: the tests and the parts that both the
// classifier and the verbalisers of numbers read them by. Nothing here
// writes.
#ifndef FM_LUKIJA_NUMBER_SCAN_H
#define FM_LUKIJA_NUMBER_SCAN_H

#include <cstdint>

#include "text/number_words.h"
#include "text/symbol_words.h"

// A number's digits, its thousands groups joined; count past
// NUMBER_DIGITS_MAX where it is too long for words.
struct Digits {
    char digits[NUMBER_DIGITS_MAX + 1];
    uint16_t count;
};

// The digits at at, with thousands groups: one to three digits without a
// leading zero, then groups of exactly three after single spaces (or full
// stops, where they are thousands separators). Returns the end.
uint16_t read_digits(uint16_t at, Digits& number);

// Whether the full stops after the digits from at to end part thousands
// (10.000, 1.234,56) rather than a date's or a version's parts.
bool dotted_thousands_at(uint16_t at, uint16_t end);

// The value of up to the first three or four digits, enough to compare
// with 1000.
uint16_t value_of(const char* digits, uint16_t count);

bool is_one(const Digits& number);

// Whether the count digits of a are less than those of b.
bool is_less(const char* a, const char* b, uint16_t count);

// A time's parts: an hour of 0 to 23, minutes and seconds of two digits.
bool is_hour(uint16_t at, uint16_t end);
bool is_minute(uint16_t at, uint16_t end);

// The end of a time's minutes and seconds after its hour.
uint16_t time_end(uint16_t hour_end);

// The parts of a date: where its day and month end and where it does,
// past the year or the month's full stop.
struct DateParts {
    uint16_t day_end;
    uint16_t month_end;
    uint16_t end;
};

// Whether a date begins at at: d.m. or d.m.yyyy, a day of 1 to 31, a month
// of 1 to 12, a year of two or four digits.
bool parse_date(uint16_t at, DateParts& date);

// Whether a date as ISO 8601 writes it begins at at: yyyy-mm-dd, a month
// of 01 to 12 and a day of 01 to 31, no digit after.
bool iso_date_at(uint16_t at);
const uint16_t ISO_DATE_LENGTH = 10;

// Whether the day at at, with its full stop, begins a range of days whose
// second ends a date (5.-7.6.); that date in second.
bool day_range_at(uint16_t at, DateParts& second);

// A digit over a greater number of up to three digits and a word, the
// sentence's end, a comma or a sum's or an equation's mark after (3/4
// äänestäjistä, jäljellä 1/4., 1/2 + 1/4, 1/60 tulosta): a fraction, not
// a date or a ratio (24/7).
bool is_fraction(uint16_t at, uint16_t end);

// A fraction written as one character at at, its length in length.
const char* fraction_at(uint16_t at, uint16_t& length);

// A currency written right before a number (€5, $5, £5), its length in
// length; NO_ROW where there is none.
uint16_t currency_at(uint16_t at, uint16_t& length);

// The symbol or unit at at, right after a number or after one space, and
// where it ends; NO_ROW where there is none.
uint16_t unit_after(uint16_t at, uint16_t& end);

// After a section's number at at, the letter that parts it and its §
// (10 a §, 2 b §:n): where the § ends, at where there is none.
uint16_t lettered_section_end(uint16_t at);

// The end of a unit after a slash at at, with or without spaces (€/kk,
// km/h, € / kg, kWh/m²), that per_unit_word knows; at where there is none.
uint16_t per_unit_end(uint16_t at);

#endif
