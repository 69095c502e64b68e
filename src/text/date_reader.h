// Dates as a newsreader reads them: the day an ordinal in the case its
// sentence gives it, the month by its name in the partitive, the year a
// cardinal (24.12.2026: kahdeskymmenesneljäs joulukuuta
// kaksituhattakaksikymmentäkuusi; pidetään 6.12.: kuudentena joulukuuta;
// 1.5. alkaen: ensimmäisestä toukokuuta alkaen); ranges from the first day
// to the second (5.-7.6.: viidennestä seitsemänteen kesäkuuta).
#ifndef FM_LUKIJA_DATE_READER_H
#define FM_LUKIJA_DATE_READER_H

#include <cstdint>

// The months' names without their -kuu, which the partitive joins kuuta to
// (joulukuuta) and the abbreviations keep (jouluk.).
extern const char* const MONTH_NAMES[12];

// Whether a date begins at at: d.m. or d.m.yyyy, a day of 1 to 31, a month
// of 1 to 12, a year of two or four digits, and no word before it that
// labels a number (Kuva 2.10. is a figure's number).
bool date_at(uint16_t start, uint16_t at);

// Reads the date at at, where the text at start (a sign, at at) began,
// and a date after a dash that ends its range; returns the end.
uint16_t read_date(uint16_t start, uint16_t at);

// Whether the day at at, with its full stop, begins a range of days whose
// second ends a date (5.-7.6.); reads it if so and returns the end, else
// returns at.
uint16_t read_day_range(uint16_t start, uint16_t at);

#endif
