#include "text/classifier.h"

#include "data/tsv_table.h"
#include "seam/text_length.h"
#include "text/bible_references.h"
#include "text/byte_classes.h"
#include "text/month_names.h"
#include "text/normaliser_output.h"
#include "text/number_case.h"
#include "text/number_scan.h"
#include "text/text_scan.h"
#include "text/written_form.h"

namespace {

// The forms of olla that make a date after them a predicate: Juhla on 6.12.
const char* const COPULAS[] = {"on", "oli", "ovat", "olivat", "olisi", "ollut"};

// Where the word before a form of olla before the number at start ends,
// with its space (Koodisi on 4829, voittoaika oli 2.08.35): the copula's
// start, start itself where none is there.
uint16_t past_copula(uint16_t start) {
    for (const char* copula : COPULAS)
        if (word_before_is(start, copula)) return start_of_word_ending_at(static_cast<uint16_t>(start - 1));
    return start;
}

// Whether a code's word is before the number at start, past a form of
// olla: a word with koodi in it (Vahvistuskoodisi, PIN-koodi) or
// tunnusluku, whose digits are said one by one.
bool code_word_before(uint16_t start) {
    start = past_copula(start);
    if (start < 2 || char_at(start - 1) != ' ') return false;
    const uint16_t end = static_cast<uint16_t>(start - 1);
    const uint16_t word = start_of_word_ending_at(end);
    if (word_before_begins(start, "tunnusluku") || word_before_begins(start, "koodi")) return true;
    for (uint16_t at = word; at + 5 <= end; ++at)
        if (is_written_as(at_text(at), 5, "koodi")) return true;
    return false;
}

// Whether the number at start is a group of an account's number in the
// IBAN's form: after its country and check digits and any groups of four
// digits (FI12 3456 7890 1234 56), each said digit by digit.
bool account_group_at(uint16_t start) {
    uint16_t at = start;
    while (at >= 5 && char_at(at - 1) == ' ' && digits_end(at - 5) == at - 1 && is_digit_at(at - 5) &&
           !is_digit_at(at - 6))
        at = static_cast<uint16_t>(at - 5);
    return at >= 5 && char_at(at - 1) == ' ' && is_digit_at(at - 2) && is_digit_at(at - 3) && is_upper_at(at - 4) &&
           is_upper_at(at - 5) && (at == 5 || !is_letter_at(at - 6));
}

// Whether the word right before the number at start, past one space, is
// written, its first letter in either case (Aika, aika).
bool word_before_written(uint16_t start, const char* written) {
    if (start < 2 || char_at(start - 1) != ' ') return false;
    const uint16_t end = static_cast<uint16_t>(start - 1);
    const uint16_t word = start_of_word_ending_at(end);
    return word < end && written[0] == lower_ascii(char_at(word)) &&
           is_written_as(at_text(word + 1), static_cast<uint16_t>(end - word - 1), written + 1);
}

// A date's case: a postposition's or a colon's after it, the partitive
// after ennen, the nominative after a form of olla or with no word before;
// otherwise the essive of a time adverbial (pidetään 6.12.: kuudentena).
GrammaticalCase date_case(uint16_t start, uint16_t end) {
    GrammaticalCase governed;
    if (governing_case_after(end, governed)) return governed;
    if (word_before_written(start, "ennen")) return PARTITIVE;
    // After the label of a date it is named, not placed (Pvm. 5.5.2025,
    // Aika 2006-08-14, Aikaleima 2026-04-09T07:45).
    if (word_before_begins(start, "pvm") || word_before_begins(start, "päivämäärä") ||
        word_before_begins(start, "päiväys") || word_before_begins(start, "aikaleima") ||
        word_before_begins(start, "ajankohta") || word_before_written(start, "aika"))
        return NOMINATIVE;
    if (!word_before_is(start, nullptr)) return NOMINATIVE;
    for (const char* copula : COPULAS)
        if (word_before_is(start, copula)) return NOMINATIVE;
    return ESSIVE;
}

void set(Token& token, TokenClass token_class, TokenForm form, GrammaticalCase grammatical_case, uint16_t end) {
    token.token_class = token_class;
    token.form = form;
    token.grammatical_case = grammatical_case;
    token.end = end;
}

// A date, or two with a dash between: from the first to the second.
void classify_date(uint16_t start, Token& token) {
    DateParts first;
    parse_date(token.at, first);
    DateParts second;
    if (char_at(first.end) == '-' && parse_date(static_cast<uint16_t>(first.end + 1), second))
        return set(token, DATE, RANGE, ELATIVE, first.day_end);
    set(token, DATE, AS_WRITTEN, date_case(start, first.end), first.day_end);
}

// A time, or two with a dash between (9.00-18.00): from the first to the
// second.
void classify_time(uint16_t start, uint16_t hour_end, Token& token) {
    const uint16_t end = time_end(hour_end);
    const uint16_t second = static_cast<uint16_t>(end + 1);
    const uint16_t second_hour_end = digits_end(second);
    // After klo the second may be an hour alone (klo 8.15-9). After a
    // date's T a dash begins the time's zone (T23:15:00-05:00).
    const bool range = char_at(end) == '-' && char_at(start - 1) != 'T' && is_hour(second, second_hour_end) &&
                       (time_end(second_hour_end) != second_hour_end || clock_before(start));
    // A postposition after a time gives it its case (klo 17.30 alkaen:
    // seitsemästätoista kolmestakymmenestä).
    GrammaticalCase governed;
    if (range || !governing_case_after(end, governed)) governed = range ? ELATIVE : NOMINATIVE;
    set(token, TIME, range ? RANGE : AS_WRITTEN, governed, hour_end);
}

// The words before a race's time that make it one where it could be a
// date or a clock's time (ajassa 2.08.35, tuloksella 2:11:05).
const char* const RACE_TIME_WORDS[] = {
    "aika",     "aikaa",   "ajassa",     "ajalla",    "ajan",        "ajaksi",     "tulos",        "tuloksella",
    "tuloksen", "ennätys", "ennätyksen", "loppuaika", "loppuajalla", "voittoaika", "voittoajalla", "aikansa"};

// Also before a form of olla after one (voittoaika oli 2.08.35), a
// capital first as at a sentence's start (Loppuaika 28.45).
bool race_word_before(uint16_t start) {
    start = past_copula(start);
    for (const char* word : RACE_TIME_WORDS)
        if (word_before_written(start, word)) return true;
    return false;
}

// Whether the word from at to end is written as no Finnish word is: a
// letter of loanwords only, or front and back vowels together (Debian,
// Python); its -n is then its own, not a genitive's (Tampereen).
bool is_foreign_word(uint16_t at, uint16_t end) {
    bool front = false;
    bool back = false;
    bool loan_letter = false;
    for (uint16_t i = at; i < end; ++i) {
        const char c = static_cast<char>(char_at(i) | 0x20);
        // The second byte of ä or ö in UTF-8, a capital's as a small one's.
        const bool front_vowel = c == 'y' || c == static_cast<char>(0xA4) || c == static_cast<char>(0xB6);
        front = front || front_vowel;
        back = back || c == 'a' || c == 'o' || c == 'u';
        loan_letter = loan_letter || c == 'b' || c == 'c' || c == 'f' || c == 'q' || c == 'w' || c == 'x' || c == 'z';
    }
    return loan_letter || (front && back);
}

// Whether the word right before the number at start is a name: a capital
// first and no case's ending, where one would make the number a time or a
// date (Python 3.11, Debian 12.5; but Turussa 3.11, Perjantaina 3.11,
// Tampereen 18.30 juna). With capitals all through (GNOME 45) where
// capitals is set.
bool name_before(uint16_t start, bool capitals) {
    if (start < 3 || char_at(start - 1) != ' ') return false;
    const uint16_t end = static_cast<uint16_t>(start - 1);
    const uint16_t word = start_of_word_ending_at(end);
    if (word == end || !is_upper_at(word)) return false;
    if (word + 1 < end && is_upper_at(word + 1)) return capitals && is_upper_at(end - 1);
    const GrammaticalCase grammatical_case = case_of_word(at_text(word), static_cast<uint16_t>(end - word));
    return grammatical_case == NOMINATIVE ||
           (grammatical_case == GENITIVE && char_at(end - 1) == 'n' && is_foreign_word(word, end));
}

// Whether a product's name mid-sentence is right before the number at
// start: its version or model (Asenna Debian 12 koneelle: kaksitoista),
// which takes no case from the noun after it. A name in capitals or one
// no Finnish word is written as; not a Finnish name, whose number may
// agree with a noun after it (Pukki 2 maalilla), nor a capital that
// begins a sentence (Jokainen 3 vuoden välein).
bool name_before_mid_sentence(uint16_t start) {
    if (!name_before(start, true)) return false;
    const uint16_t end = static_cast<uint16_t>(start - 1);
    const uint16_t word = start_of_word_ending_at(end);
    if (!is_upper_at(word + 1) && !is_foreign_word(word, end)) return false;
    if (word < 2 || !is_space_at(word - 1)) return false;
    const char before = char_at(word - 2);
    return before != '.' && before != '!' && before != '?' && before != ':';
}

// Digits with a full stop and more digits behind: a date, a time, or a
// dotted number (a version 1.2.3, a section 4.2).
void classify_dotted(uint16_t start, Token& token) {
    const uint16_t at = token.at;
    const uint16_t first_end = digits_end(at);
    const uint16_t second_end = digits_end(first_end + 1);
    const bool timed = is_hour(at, first_end) && is_minute(first_end + 1, second_end);
    // A sign said before it leaves no kello just said.
    const bool after_clock = (start == at && after_clock_word()) || clock_is_before(start);
    DateParts date;
    const bool labelled = label_before(start);
    // Hours, minutes and seconds, or minutes, seconds and tenths or
    // hundredths, with no kello before them are a race's time (2.15.30,
    // 1.45,32, 28.45,12, 1.02,5);
    // after a word of a time or a result even where they could be a date
    // (ajassa 2.08.35), and minutes and seconds that no hour begins
    // (ajassa 28.45).
    const uint16_t parts_end = time_end(first_end);
    const bool seconds = parts_end == first_end + 6;
    const uint16_t fraction_digits = static_cast<uint16_t>(digits_end(parts_end + 1) - parts_end - 1);
    const bool hundredths =
        parts_end == first_end + 3 && char_at(parts_end) == ',' && fraction_digits >= 1 && fraction_digits <= 2;
    const bool minutes_first = first_end - at <= 2 && is_minute(first_end + 1, second_end);
    const bool race =
        ((timed && seconds) || (minutes_first && hundredths)) && !after_clock && !clock_before(start) && !labelled;
    const bool minutes_and_seconds =
        minutes_first && !timed && parts_end == first_end + 3 && char_at(parts_end) != ',' && !labelled;
    if ((race || minutes_and_seconds) && race_word_before(start))
        return set(token, TIME, DURATION, NOMINATIVE, first_end);
    // A colon's case ending after a last part of one or two digits makes a
    // version's number (GIMP 1.2.10:ssä), not a date.
    const bool dated = parse_date(at, date);
    const bool version_ending = dated && char_at(date.end) == ':' && is_letter_at(date.end + 1) &&
                                date.end - date.month_end <= 3 && is_digit_at(date.end - 1);
    if (dated && !labelled && !(timed && after_clock) && !version_ending) return classify_date(start, token);
    if (race) return set(token, TIME, DURATION, NOMINATIVE, first_end);
    // A product's name before its version (Python 3.11, Debian 12.5).
    if (timed && !after_clock && name_before(start, false) && parts_end == second_end)
        return set(token, REFERENCE, AS_WRITTEN, NOMINATIVE, first_end);
    if (timed && !(labelled && !clock_before(start))) return classify_time(start, first_end, token);
    set(token, REFERENCE, AS_WRITTEN, NOMINATIVE, first_end);
}

// The end of a month's name in the partitive after one space at at (15.
// marraskuuta), a day's ordinal before it; at itself where none follows.
uint16_t month_after(uint16_t at) {
    if (char_at(at) != ' ') return at;
    const uint16_t start = static_cast<uint16_t>(at + 1);
    const uint16_t end = letters_end(start);
    for (uint16_t number = 1; number <= MONTH_COUNT; ++number) {
        const char* month = month_name(number);
        uint16_t i = 0;
        while (month[i] != 0 && char_at(start + i) == month[i]) ++i;
        const uint16_t stem_end = static_cast<uint16_t>(start + i);
        if (month[i] == 0 && end == stem_end + 5 && is_written_as(at_text(stem_end), 5, "kuuta")) return end;
    }
    return at;
}

// The genitives that name a law or a decree before the number of its part
// (Tämän lain 4 luvussa, kuluttajansuojalain 6 luvun, asetuksen 3 kohta).
const char* const LAW_GENITIVE_ENDINGS[] = {"lain", "asetuksen", "direktiivin", "säädöksen"};

bool law_before(uint16_t start) {
    if (start < 2 || char_at(start - 1) != ' ') return false;
    const uint16_t end = static_cast<uint16_t>(start - 1);
    const uint16_t word = start_of_word_ending_at(end);
    for (const char* ending : LAW_GENITIVE_ENDINGS) {
        const uint16_t length = length_of(ending);
        if (end - word >= length && is_written_as(at_text(end - length), length, ending)) return true;
    }
    return false;
}

// A day's number without its full stop before päivä and a month, as
// statutes write dates (1 päivänä heinäkuuta 2026: ensimmäisenä päivänä).
bool day_of_month_after(uint16_t at) {
    if (char_at(at) != ' ' || char_at(at + 1) != 'p') return false;
    const uint16_t start = static_cast<uint16_t>(at + 1);
    const uint16_t end = letters_end(start);
    return end - start > 5 && is_written_as(at_text(start), 5, "päiv") && month_after(end) != end;
}

// After a number and its full stop: a word in lower case, a digit, a comma,
// a dash, a closing bracket or a book of the Bible make it an ordinal (3.
// luku, 1., 2. ja 3., 1. Kor. 13:4).
bool ordinal_follows(uint16_t at) {
    const char c = char_at(at);
    if (c == ',' || c == '-' || c == ')') return true;
    if (!is_space_at(at)) return false;
    while (is_space_at(at)) ++at;
    // A numbered book of the Bible is a capital after one (1. Kor. 13:4).
    return is_digit_at(at) || (is_letter_at(at) && !is_upper_at(at)) || bible_reference_at(at, letters_end(at));
}

// The case an operator gives the number after it: after ÷ the divisor is
// in the adessive (12 ÷ 4: kaksitoista jaettuna neljällä), after √ the
// root's number in the elative (√16: neliöjuuri kuudestatoista); the
// nominative after any other.
GrammaticalCase operand_case(uint16_t at) {
    if (at > 0 && char_at(at - 1) == ' ') --at;
    if (at >= 2 && char_at(at - 2) == '\xc3' && char_at(at - 1) == '\xb7') return ADESSIVE;
    if (at >= 3 && char_at(at - 3) == '\xe2' && char_at(at - 2) == '\x88' && char_at(at - 1) == '\x9a') return ELATIVE;
    return NOMINATIVE;
}

// What a unit after a number makes of it.
TokenClass class_of_unit(uint16_t unit) {
    if (unit == NO_ROW) return CARDINAL;
    return is_currency(unit) ? MONEY : MEASURE;
}

// The words before a match's result (Suomi hävisi 1-3, voitti Ruotsin
// 3-1, päättyi lukemin 2-2), which make two numbers with a dash a score.
const char* const RESULT_WORDS[] = {"voitti", "hävisi",   "päättyi", "lukemin", "maalein", "tuloksella",
                                    "tulos",  "tasapeli", "johti",   "kavensi", "tasoitti"};

// Up to two words, a team's name or others, may stand between (hävisi
// Ruotsille 1-3, voitti sitten 2-1, hävisi kotonaan Tapparalle 1-4); two
// names with a dash before are the teams (Suomi-Ruotsi 3-2).
const uint16_t WORDS_BEFORE_RESULT = 2;

bool result_before(uint16_t start) {
    uint16_t at = start;
    for (uint16_t passed = 0; passed <= WORDS_BEFORE_RESULT; ++passed) {
        for (const char* word : RESULT_WORDS)
            if (word_before_is(at, word)) return true;
        if (at < 2 || char_at(at - 1) != ' ') return false;
        const uint16_t word_start = start_of_word_ending_at(static_cast<uint16_t>(at - 1));
        if (word_start == at - 1) return false;
        const uint16_t other = word_start >= 2 && char_at(word_start - 1) == '-'
                                   ? start_of_word_ending_at(static_cast<uint16_t>(word_start - 1))
                                   : word_start;
        if (passed == 0 && other < word_start - 1 && is_upper_at(word_start) && is_upper_at(other)) return true;
        at = word_start;
    }
    return false;
}

// Whether the second number's digits make a number no greater than the
// first's: a score's (2-1), not a range's.
bool second_no_greater(const char* first, uint16_t first_count, const char* second, uint16_t second_count) {
    return second_count < first_count || (second_count == first_count && !is_less(first, second, first_count));
}

// Whether a list's score is before the number at start, after a comma or
// ja: two numbers with a dash, the second no greater (erät 25–20, 23–25 ja
// 15–10): the sets of a match, where a range's list would go up.
bool score_listed_before(uint16_t start) {
    uint16_t end = static_cast<uint16_t>(start >= 2 && char_at(start - 2) == ',' ? start - 2 : 0);
    if (word_before_is(start, "ja")) end = static_cast<uint16_t>(start_of_word_ending_at(start - 1) - 1);
    uint16_t second = end;
    while (second > 0 && is_digit_at(second - 1)) --second;
    if (second == end || second < 3 || char_at(second - 1) != '-' || !is_digit_at(second - 2)) return false;
    uint16_t first = static_cast<uint16_t>(second - 1);
    while (first > 0 && is_digit_at(first - 1)) --first;
    return second_no_greater(at_text(first), static_cast<uint16_t>(second - 1 - first), at_text(second),
                             static_cast<uint16_t>(end - second));
}

// Two numbers with a dash between (5-10 henkeä, klo 9-17): a range, from
// the first to the second, whose case the noun after the second gives;
// where that case is one of its own, or the numbers are years (1939-1945),
// labels (sivut 5-10) or decimals, the first as it stands and the second a
// number of its own. A second number no greater than the first makes a
// score (2-1).
void classify_range(uint16_t start, const Digits& first, Token& token) {
    Digits second;
    const uint16_t second_end = read_digits(static_cast<uint16_t>(token.end + 1), second);
    uint16_t unit_end;
    const uint16_t unit = unit_after(second_end, unit_end);
    uint16_t colon_end;
    const GrammaticalCase grammatical_case =
        unit != NO_ROW ? colon_case_at(unit_end, colon_end) : case_after_number(second_end);
    const bool score = second_no_greater(first.digits, first.count, second.digits, second.count);
    const bool years = first.count == 4 && second.count == 4;
    const bool from_to = grammatical_case == NOMINATIVE || grammatical_case == PARTITIVE;
    const bool decimal = (char_at(second_end) == ',' || char_at(second_end) == '.') && is_digit_at(second_end + 1);
    // After klo a second hour before the first is the next day's (klo 23-7),
    // and a second with its minutes ends a range of times (klo 9-11.30).
    if (((score && !clock_before(start)) || result_before(start) || score_listed_before(start)) && !decimal)
        return set(token, SCORE, AS_WRITTEN, NOMINATIVE, token.end);
    if (clock_before(start) && decimal && char_at(second_end) == '.' && is_hour(token.end + 1, second_end) &&
        time_end(second_end) != second_end)
        return set(token, TIME, RANGE, ELATIVE, token.end);
    if (years || (label_before(start) && !clock_before(start)) || !from_to || decimal)
        return set(token, CARDINAL, FIRST_OF_RANGE, from_to ? NOMINATIVE : grammatical_case, token.end);
    set(token, class_of_unit(unit), RANGE, ELATIVE, token.end);
}

// Where the number at start is looked at from for the word it is of: past
// a form of olla after that word (suhde on 3:2, verenpaine oli 120/80).
uint16_t subject_at(uint16_t start) {
    if (!word_before_is(start, "on") && !word_before_is(start, "oli")) return start;
    return start_of_word_ending_at(static_cast<uint16_t>(start - 1));
}

// Whether the number at start, its digits ending at end, begins a ratio
// or a scale: a colon and a number in thousands groups (1:50 000), or a
// colon and a number after mittakaava or suhde (suhteessa 3:2).
bool ratio_at(uint16_t start, uint16_t end) {
    if (char_at(end) != ':' || !is_digit_at(end + 1)) return false;
    const uint16_t second_end = digits_end(static_cast<uint16_t>(end + 1));
    const bool grouped = char_at(second_end) == ' ' && digits_end(second_end + 1) == second_end + 4;
    const uint16_t word = subject_at(start);
    return grouped || word_before_begins(word, "mittakaava") || word_before_begins(word, "suhte") ||
           word_before_begins(word, "suhde");
}

// Whether the number at start, its digits ending at end, is a blood
// pressure: a slash and a number after verenpaine or before mmHg (120/80
// mmHg), read as a ratio is (satakaksikymmentä kahdeksaankymmeneen).
bool blood_pressure_at(uint16_t start, uint16_t end) {
    if (char_at(end) != '/' || !is_digit_at(end + 1)) return false;
    uint16_t unit_end;
    const uint16_t unit = unit_after(digits_end(static_cast<uint16_t>(end + 1)), unit_end);
    return word_before_begins(subject_at(start), "verenpaine") ||
           (unit != NO_ROW && unit == find_counted_word("mmHg", 4));
}

// Whether the unit that ends at end is a multiple written with its full
// stop (milj., mrd.) before a noun rather than a unit, which gives the
// number and the multiple its case (5 milj. eurolla: viidellä miljoonalla).
bool multiple_before_noun(uint16_t end) {
    uint16_t unit_end;
    return char_at(end - 1) == '.' && unit_after(end, unit_end) == NO_ROW;
}

// A number and what follows it: its decimals, and the unit or the word
// whose case it takes.
void classify_quantity(uint16_t start, bool currency, Token& token) {
    GrammaticalCase ordinal_case;
    if (!currency && ordinal_colon_case_at(token.end, ordinal_case))
        return set(token, ORDINAL, WITH_ENDING, ordinal_case, token.end);
    uint16_t fraction_end = token.end;
    if (char_at(fraction_end) == ',' && is_digit_at(fraction_end + 1)) fraction_end = digits_end(fraction_end + 1);
    // The case from what follows: a unit's colon ending (40 km:n), the
    // number's own (5:llä), or the word after it.
    uint16_t unit_end;
    GrammaticalCase grammatical_case;
    uint16_t colon_end;
    const uint16_t section_end = lettered_section_end(fraction_end);
    if (section_end != fraction_end && !currency)
        return set(token, REFERENCE, AS_WRITTEN, colon_case_at(section_end, colon_end), token.end);
    const uint16_t unit = currency ? NO_ROW : unit_after(fraction_end, unit_end);
    if (unit != NO_ROW && char_at(unit_end) == '-' && is_letter_at(unit_end + 1))
        // The unit begins a compound (2 %-yksikköä), whose word gives the case.
        grammatical_case = case_of_counted_word(static_cast<uint16_t>(unit_end + 1), letters_end(unit_end + 1));
    else if (unit != NO_ROW && multiple_before_noun(unit_end))
        grammatical_case = case_after_number(unit_end);
    else if (currency || unit != NO_ROW) {
        // Past a unit after a slash (100 km/h:n), or a postposition after it
        // (n. 30 min kuluttua: kolmenkymmenen minuutin), or the noun it is
        // the attribute of (2 min jäähyn: kahden minuutin).
        const uint16_t measure_end = per_unit_end(currency ? fraction_end : unit_end);
        if (!governing_case_after(measure_end, grammatical_case))
            grammatical_case = measure_is_attribute(measure_end, currency || is_currency(unit)) ? GENITIVE : NOMINATIVE;
    } else if (label_before(start) || name_before_mid_sentence(start)) {
        // An hour after klo takes a postposition's case too (klo 15 jälkeen:
        // viidentoista).
        if (!clock_before(start) || !governing_case_after(fraction_end, grammatical_case))
            grammatical_case = colon_case_at(fraction_end, colon_end);
    } else if (operand_case(start) != NOMINATIVE)
        grammatical_case = operand_case(start);
    else
        grammatical_case = case_after_number(fraction_end);
    // § numbers a section: 2 § is toinen pykälä.
    if (unit == find_counted_word("§", sizeof "§" - 1))
        return set(token, REFERENCE, AS_WRITTEN, grammatical_case, token.end);
    if (currency) return set(token, MONEY, CURRENCY_FIRST, grammatical_case, token.end);
    if (grammatical_case == PARTITIVE && !label_before(start) && partitive_governed(start))
        return set(token, class_of_unit(unit), GOVERNED, PARTITIVE, token.end);
    if (unit == NO_ROW && fraction_end == token.end && !label_before(start)) {
        if (part_word_after(fraction_end, law_before(start)))
            return set(token, ORDINAL, BEFORE_PART, grammatical_case, token.end);
        if (day_of_month_after(fraction_end)) return set(token, ORDINAL, AS_WRITTEN, grammatical_case, token.end);
        token.number = number_after_number(fraction_end);
    }
    set(token, class_of_unit(unit), AS_WRITTEN, grammatical_case, token.end);
}

}  // namespace

bool number_starts_at(uint16_t at) {
    if (is_digit_at(at)) return true;
    uint16_t length;
    if (currency_at(at, length) != NO_ROW || fraction_at(at, length) != nullptr) return true;
    const char c = char_at(at);
    if ((c != '-' && c != '+') || !is_digit_at(at + 1)) return false;
    return at == 0 || is_space_at(at - 1) || char_at(at - 1) == '(' || is_quote_at(at - 1);
}

void classify_number(uint16_t start, Token& token) {
    token = {CARDINAL, AS_WRITTEN, NOMINATIVE, SINGULAR, start, start, start};
    uint16_t length = 0;
    if (fraction_at(start, length) != nullptr) return set(token, FRACTION, AS_WRITTEN, NOMINATIVE, start);
    const bool currency = currency_at(start, length) != NO_ROW;
    if (currency) {
        token.at = static_cast<uint16_t>(start + length);
    } else if (!is_digit_at(start)) {
        token.at = static_cast<uint16_t>(start + 1);
    }
    const uint16_t at = token.at;
    const uint16_t run_end = digits_end(at);
    // +358 40 ...: a country's code before a number's groups.
    if (char_at(start) == '+' && run_end - at >= 3 && char_at(run_end) == ' ' && is_digit_at(run_end + 1))
        return set(token, TELEPHONE, AS_WRITTEN, NOMINATIVE, run_end);
    if (char_at(run_end) == '.' && is_digit_at(run_end + 1) && !currency && !dotted_thousands_at(at, run_end))
        return classify_dotted(start, token);
    if (ratio_at(start, run_end)) return set(token, FRACTION, RATIO, NOMINATIVE, run_end);
    // h:mm:ss after a word of a time or a result is a race's (tuloksella
    // 2:11:05), h:mm otherwise only a time of day.
    if (char_at(run_end) == ':' && is_hour(at, run_end) && time_end(run_end) == run_end + 6 && race_word_before(start))
        return set(token, TIME, DURATION, NOMINATIVE, run_end);
    if (char_at(run_end) == ':' && is_hour(at, run_end) && is_minute(run_end + 1, digits_end(run_end + 1)))
        return classify_time(start, run_end, token);
    if (iso_date_at(at) && !label_before(start))
        return set(token, DATE, YEAR_FIRST, date_case(start, static_cast<uint16_t>(at + ISO_DATE_LENGTH)), run_end);
    DateParts second_date;
    if (day_range_at(at, second_date) && !label_before(start)) return set(token, DATE, DAY_RANGE, ELATIVE, run_end);

    Digits number;
    const uint16_t end = read_digits(at, number);
    token.end = end;
    const bool labelled = label_before(start);
    // A year's full stop before a number ends a sentence (1945. 1950-luvulla).
    const bool before_number = is_digit_at(end + 2) && number.count >= 4;
    if (char_at(end) == '.' && !currency && ordinal_follows(end + 1) && !before_number &&
        number.count <= NUMBER_DIGITS_MAX) {
        // A day before its month's name takes a date's case (15.
        // marraskuuta: viidestoista; viimeistään 3. syyskuuta: kolmantena).
        const uint16_t month_end = month_after(static_cast<uint16_t>(end + 1));
        GrammaticalCase grammatical_case = labelled ? NOMINATIVE : case_after_number(end + 1);
        if (month_end != end + 1 && !labelled) grammatical_case = date_case(start, month_end);
        return set(token, ORDINAL, AS_WRITTEN, grammatical_case, end);
    }
    // A number with a leading zero is a telephone number (040 123 4567,
    // 040-1234567); five digits before a name or after a postcode's word a
    // postcode (33100 Tampere, postinumeroalueella 40100); 112 that counts
    // nothing and begins no range or score the emergency number (Soita
    // 112.; äänin 112–64 is a vote's result); a code's digits after its
    // word (Vahvistuskoodisi on 482913).
    const bool postcode = end - at == 5 && number.count == 5 &&
                          ((char_at(end) == ' ' && is_upper_at(end + 1)) || word_before_begins(start, "postinumero"));
    const bool emergency =
        end - at == 3 && value_of(number.digits, 3) == 112 && !is_space_at(end) && char_at(end) != '-';
    const bool code =
        (number.count >= 4 && end - at == number.count && code_word_before(start)) || account_group_at(start);
    if ((number.count > 1 && char_at(at) == '0') || postcode || emergency || code)
        return set(token, TELEPHONE, AS_WRITTEN, NOMINATIVE, end);
    if (char_at(end) == '/' && blood_pressure_at(start, end)) return set(token, FRACTION, RATIO, NOMINATIVE, end);
    if ((char_at(end) == '/' && is_fraction(at, end)) || fraction_at(end, length) != nullptr)
        return set(token, FRACTION, AS_WRITTEN, NOMINATIVE, end);
    if (char_at(end) == '-' && is_digit_at(end + 1) && !currency) return classify_range(start, number, token);
    classify_quantity(start, currency, token);
}
