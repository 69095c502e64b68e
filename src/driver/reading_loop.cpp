#include "driver/reading_loop.h"

#include "data/embedded_text.h"
#include "data/phoneme_bank.h"
#include "driver/chapter_heading.h"
#include "driver/prose_pauses.h"
#include "seam/platform.h"
#include "seam/text_length.h"
#include "speech/line_speaker.h"
#include "text/byte_classes.h"
#include "text/line_input.h"
#include "text/paragraph_window.h"

const char* text_cursor = nullptr;
char line_text[TEXT_BUFFER_SIZE] = "";
uint16_t line_text_length = 0;
char verse_text[TEXT_BUFFER_SIZE] = "";
const char TRIM_SET[] = "\r\n\t ";
TextSource text_source = STORED_BOOK;
uint16_t start_chapter = 0;
uint16_t start_verse = 0;
StartFound start_found = START_FOUND;

namespace {

// The verse whose text is pending (begin_pending), which is the one being
// spoken until the next begins; in prose the paragraph being read.
ReadingPlace pending_place = {0, 0, false};
bool reading_prose = false;

const uint16_t MAX_TEXT = TEXT_BUFFER_SIZE - 1;

bool in_trim_set(char c) {
    for (const char* member = TRIM_SET; *member != 0; ++member)
        if (*member == c) return true;
    return false;
}

void trim_line() {
    while (line_text_length > 0 && in_trim_set(line_text[line_text_length - 1])) --line_text_length;
    line_text[line_text_length] = 0;
}

void copy_text(char* to, const char* from) {
    while ((*to++ = *from++) != 0) {
    }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_heading_line() {
    if (line_text_length < 5 || line_text[0] != '\t') return false;
    const char* tail = line_text + line_text_length - 4;
    return tail[0] == 'L' && tail[1] == 'u' && tail[2] == 'k' && tail[3] == 'u';
}

bool is_verse_line() { return is_digit(line_text[0]); }

// A trimmed line where the reading starts. A verse's label is its chapter,
// a colon and its number; numbers wrap as a heading's do.
bool is_start_line() {
    if (is_heading_line()) return start_verse == 0 && decimal_value(line_text) == static_cast<int16_t>(start_chapter);
    if (!is_verse_line() || decimal_value(line_text) != static_cast<int16_t>(start_chapter)) return false;
    const char* c = line_text;
    while (is_digit(*c)) ++c;
    if (*c != ':' || !is_digit(c[1])) return false;
    return start_verse == 0 || decimal_value(c + 1) == static_cast<int16_t>(start_verse);
}

// Whether the trimmed line in line_text opens a text laid out as the book:
// a heading (TAB, a number, ..., "Luku") or a verse line whose label is
// digits, a colon and digits, with an optional full stop and then a space.
bool opens_book_layout() {
    if (is_heading_line() && is_digit(line_text[1])) return true;
    const char* c = line_text;
    if (!is_digit(*c)) return false;
    while (is_digit(*c)) ++c;
    if (*c++ != ':' || !is_digit(*c)) return false;
    while (is_digit(*c)) ++c;
    if (*c == '.') ++c;
    return *c == ' ';
}

// The text after a verse line's label and the one space behind it; a line
// without a space begins an empty verse.
const char* verse_after_label() {
    const char* text = line_text;
    while (*text != 0 && *text != ' ') ++text;
    return *text == ' ' ? text + 1 : text;
}

// The pending verse. A stored text gathers it in verse_text and speaks it
// as it is; a user's text goes through the text layer, which normalises it
// and hands it to the line speaker in lines of at most 1023 characters.

// Set where a user's pending verse has been spoken before the text waited:
// there is nothing to speak until the next line begins a pending text.
bool pending_spoken = false;

void speak_pending() {
    if (pending_spoken) return;
    if (text_source == USER_TEXT)
        paragraph_window_end(false);
    else
        speak_line(verse_text);
}

void begin_pending(const char* text) {
    pending_spoken = false;
    if (text_source == USER_TEXT) {
        paragraph_window_begin(LINE_PER_VERSE);
        paragraph_window_add(text, length_of(text));
    } else {
        copy_text(verse_text, text);
    }
}

// A continuation line joins the verse after one space; the rest of a user's
// line that was cut where the buffer was full joins it directly. Where a
// stored verse would outgrow its buffer, what has gathered is spoken first
// and the line begins the next pending text, so that nothing of the text is
// lost.
void append_continuation(bool line_goes_on) {
    if (text_source == USER_TEXT) {
        pending_spoken = false;
        if (!line_goes_on) paragraph_window_add(" ", 1);
        paragraph_window_add(line_text, line_text_length);
        return;
    }
    const uint16_t verse_length = length_of(verse_text);
    if (verse_length + 1 + line_text_length <= MAX_TEXT) {
        verse_text[verse_length] = ' ';
        copy_text(verse_text + verse_length + 1, line_text);
        return;
    }
    if (verse_length > 0) speak_line(verse_text);
    copy_text(verse_text, line_text);
}

// The heading words take the pending verse's place.
void begin_heading() {
    char words[HEADING_WORDS_SIZE];
    heading_words(decimal_value(line_text), text_source, words);
    pending_place = {static_cast<uint16_t>(decimal_value(line_text)), 0, false};
    begin_pending(words);
}

// The verse line in line_text begins the pending verse.
void begin_verse() {
    const char* c = line_text;
    while (is_digit(*c)) ++c;
    pending_place = {static_cast<uint16_t>(decimal_value(line_text)),
                     static_cast<uint16_t>(*c == ':' ? decimal_value(c + 1) : 0), false};
    begin_pending(verse_after_label());
}

// A key ends a user's text while its lines speak nothing (empty or blank,
// as a file of NULs reads, or only marks and emoji): the line speaker,
// which tests the keys, is not reached then. The stored book has no such
// run of lines.
bool key_in_silence() { return text_source == USER_TEXT && key_waiting(); }

// Reads on past lines that hold nothing but their line end; a key there
// ends the text.
int16_t read_nonempty_line() {
    int16_t end;
    do {
        end = read_line();
        if (!end && line_text[0] == '\n' && key_in_silence()) return 1;
    } while (line_text[0] == '\n');
    return end;
}

// The length of a user's line of length bytes without its line end.
uint16_t without_line_end(const char* line, uint16_t length) {
    return length > 0 && line[length - 1] == '\n' ? static_cast<uint16_t>(length - 1) : length;
}

// Past every line before the start point, in silence; the start line then
// begins the pending text in place of the empty one, which is not spoken.
// False when the text ends first, or a key ends the reading.
bool pass_to_start(int16_t& end, bool& goes_on) {
    for (; !key_waiting() && !end; end = read_line()) {
        const bool cut = text_source == USER_TEXT && text_line_cut;
        if (!cut) trim_line();
        const bool found = !goes_on && is_start_line();
        goes_on = cut;
        if (!found) continue;
        if (is_heading_line())
            begin_heading();
        else
            begin_verse();
        end = read_line();
        return true;
    }
    if (end) start_found = START_NOT_IN_TEXT;
    return false;
}

// The passes over the body of a text laid out as the book, from the line in
// line_text on.
void read_verses(int16_t end) {
    begin_pending("");
    bool goes_on = false;
    if (start_chapter != 0 && !pass_to_start(end, goes_on)) return;
    while (!key_waiting() && !end) {
        const bool cut = text_source == USER_TEXT && text_line_cut;
        if (!cut) trim_line();
        if (goes_on) {
            append_continuation(true);
        } else if (is_heading_line()) {
            // The verse before a heading is the last of its chapter: it is
            // spoken before the heading words take its place.
            speak_pending();
            begin_heading();
        } else if (is_verse_line()) {
            speak_pending();
            begin_verse();
        } else {
            append_continuation(false);
        }
        goes_on = cut;
        if (text_source == USER_TEXT && !goes_on && next_line_would_wait()) {
            speak_pending();
            begin_pending("");
            pending_spoken = true;
        }
        end = read_line();
    }
    speak_pending();
}

bool is_blank_line(const char* line, uint16_t length) {
    for (uint16_t i = 0; i < length; ++i)
        if (line[i] != ' ' && line[i] != '\t') return false;
    return true;
}

// A line without a letter or a digit (blank, marks, emoji, another script)
// speaks nothing, or a mark's name at most, and may reach no test of the
// keys in the line speaker.
bool has_no_letter_or_digit(const char* line, uint16_t length) {
    for (uint16_t i = 0; i < length; ++i)
        if (is_ascii_letter(static_cast<uint8_t>(line[i])) || is_digit(line[i])) return false;
    return true;
}

// The longest line that may be a heading: a title, a chapter's name.
const uint16_t HEADING_MOST_BYTES = 60;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A short line at a paragraph's start, with a letter and no mark at its
// end: a heading, as a title or a chapter's name is written, when the line
// after it begins with a capital (a line of prose wrapped short goes on in
// small letters).
bool may_be_heading(const char* line, uint16_t length) {
    while (length > 0 && is_blank(line[length - 1])) --length;
    if (length == 0 || length > HEADING_MOST_BYTES || has_no_letter_or_digit(line, length)) return false;
    const char last = line[length - 1];
    return !is_sentence_mark(static_cast<uint8_t>(last)) && last != ',' && last != ';' && last != ':' && last != '-';
}

// A capital of Finnish and its neighbours' alphabets: A-Z, or one of
// U+00C0-U+00DE in UTF-8.
bool begins_with_capital(const char* line, uint16_t length) {
    uint16_t i = 0;
    while (i < length && is_blank(line[i])) ++i;
    if (i < length && line[i] >= 'A' && line[i] <= 'Z') return true;
    return i + 1 < length && line[i] == '\xC3' && static_cast<uint8_t>(line[i + 1]) >= 0x80 &&
           static_cast<uint8_t>(line[i + 1]) <= 0x9E;
}

// A line that begins an item of a list: a dash, an asterisk or a bullet
// (U+2022, U+2013 in UTF-8), or a number or a letter and a full stop or a
// parenthesis, then a blank.
bool is_list_item(const char* line, uint16_t length) {
    uint16_t i = 0;
    while (i < length && is_blank(line[i])) ++i;
    const auto marker_ends = [&](uint16_t at) { return at < length && is_blank(line[at]); };
    if (i < length && (line[i] == '-' || line[i] == '*')) return marker_ends(static_cast<uint16_t>(i + 1));
    if (i + 2 < length && line[i] == '\xE2' && line[i + 1] == '\x80' &&
        (line[i + 2] == '\xA2' || line[i + 2] == '\x93'))
        return marker_ends(static_cast<uint16_t>(i + 3));
    const uint16_t start = i;
    while (i < length && is_digit(line[i])) ++i;
    if (i == start && i < length && is_ascii_letter(static_cast<uint8_t>(line[i]))) ++i;
    if (i == start || i - start > 3 || i >= length || (line[i] != '.' && line[i] != ')')) return false;
    return marker_ends(static_cast<uint16_t>(i + 1));
}

// What is gathered is spoken, as at a paragraph's end, but the paragraph
// goes on: its sentences are counted on, as a start point counts them.
void end_part_of_paragraph() {
    const uint16_t spoken = paragraph_sentences;
    paragraph_window_end(false);
    paragraph_window_begin(LINE_PER_SENTENCE);
    paragraph_sentences = spoken;
}

// Prose is spoken with its pauses, unless a tool takes the lines itself.
void speak_as_prose(bool prose) {
    if (prose && line_speaker == speak_line) line_speaker = speak_prose_sentence;
    if (!prose && line_speaker == speak_prose_sentence) line_speaker = speak_line;
}

// The paragraph's first line may be a heading, as the next line tells.
bool heading_may_end = false;

// Prose: paragraphs end at empty lines (or lines of blanks), the lines in
// one are joined with one space, and each sentence is one line; a heading
// and each item of a list are spoken apart from what follows. The
// paragraphs before the start point's pass in silence, unread; in its own
// the sentences before its sentence are read and passed over, so that what
// follows reads as it does in the whole paragraph.
void read_prose_line(const char* line, uint16_t line_length, bool line_goes_on, bool& paragraph_begun) {
    const uint16_t length = without_line_end(line, line_length);
    const bool passed = pending_place.chapter < start_chapter;
    const bool after_heading = heading_may_end && !line_goes_on && begins_with_capital(line, length);
    heading_may_end = false;
    if (!line_goes_on && is_blank_line(line, length)) {
        if (paragraph_begun && !passed) {
            paragraph_window_end(false);
            owe_pause(PARAGRAPH_PAUSE);
        }
        paragraph_window_begin(LINE_PER_SENTENCE);
        paragraph_begun = false;
        return;
    }
    if (!paragraph_begun) {
        ++pending_place.chapter;
        sentences_passed_over = pending_place.chapter == start_chapter && start_verse > 0 ? start_verse - 1 : 0;
    }
    const bool begun = paragraph_begun;
    paragraph_begun = true;
    if (pending_place.chapter < start_chapter) return;
    if (after_heading) {
        end_part_of_paragraph();
        owe_pause(PARAGRAPH_PAUSE);
    } else if (begun && !line_goes_on && is_list_item(line, length)) {
        end_part_of_paragraph();
        owe_pause(LIST_ITEM_PAUSE);
    }
    if (begun && !line_goes_on) paragraph_window_add(" ", 1);
    paragraph_window_add(line, length);
    heading_may_end = !begun && !line_goes_on && may_be_heading(line, length);
}

// The first line spoken alone, as prose, in cut lines as prose has them.
void speak_first_line() {
    speak_as_prose(true);
    paragraph_window_begin(LINE_PER_SENTENCE);
    paragraph_window_add(verse_text, without_line_end(verse_text, length_of(verse_text)));
    paragraph_window_end(false);
    speak_as_prose(false);
}

// A user's text: its first line, and the first line after it that holds
// more than its line end, tell whether it is laid out as the book is (the
// title, then a heading or a verse line). The title is then spoken as a
// stored title is, with a phrase end for its line end. Any other text is
// prose, read from its first line (kept in verse_text meanwhile).
//
// A text that comes as it is typed is spoken as it comes: where the next
// line would wait, what has come is spoken first, the first line as prose
// (the layout is still decided by the line after it), a paragraph up to
// there, a pending verse. A file never waits, and reads as it always has.
void read_user_text() {
    line_input_start();
    int16_t end = read_nonempty_line();
    if (end) return;
    copy_text(verse_text, line_text);
    const bool title_cut = text_line_cut;
    bool empty_lines = false;
    bool first_spoken = false;
    for (;;) {
        if (!title_cut && !first_spoken && start_chapter == 0 && next_line_would_wait()) {
            speak_first_line();
            first_spoken = true;
        }
        end = read_line();
        if (title_cut || end || line_text[0] != '\n') break;
        if (key_in_silence()) return;
        empty_lines = true;
    }
    const bool body_cut = text_line_cut;
    if (!body_cut) trim_line();
    if (!title_cut && !end && opens_book_layout()) {
        if (start_chapter == 0 && !first_spoken) {
            paragraph_window_begin(LINE_PER_VERSE);
            paragraph_window_add(verse_text, without_line_end(verse_text, length_of(verse_text)));
            paragraph_window_end(true);
        }
        return read_verses(end);
    }
    reading_prose = true;
    heading_may_end = false;
    speak_as_prose(true);
    paragraph_window_begin(LINE_PER_SENTENCE);
    bool paragraph_begun = false;
    if (!first_spoken) read_prose_line(verse_text, length_of(verse_text), false, paragraph_begun);
    if (empty_lines) read_prose_line("", 0, false, paragraph_begun);
    bool goes_on = title_cut;
    while (!end && !reading_stopped) {
        if (has_no_letter_or_digit(line_text, line_text_length) && key_in_silence()) break;
        read_prose_line(line_text, line_text_length, goes_on, paragraph_begun);
        goes_on = text_line_cut;
        if (paragraph_begun && !goes_on && pending_place.chapter >= start_chapter && next_line_would_wait()) {
            paragraph_window_end(false);
            paragraph_window_begin(LINE_PER_SENTENCE);
            paragraph_begun = false;
        }
        end = read_line();
    }
    if (pending_place.chapter < start_chapter) {
        start_found = START_NOT_IN_PROSE;
        return;
    }
    if (paragraph_begun) paragraph_window_end(false);
}

}  // namespace

ReadingPlace reading_place() {
    if (reading_prose) return {pending_place.chapter, paragraph_sentences, true};
    return pending_place;
}

int16_t read_line() {
    if (text_source == USER_TEXT) {
        line_text_length = read_text_line(line_text, TEXT_BUFFER_SIZE);
        return line_text_length == 0 ? 1 : 0;
    }
    line_text_length = 0;
    if (*text_cursor == 0) {
        line_text[0] = 0;
        return 1;
    }
    uint16_t length = 0;
    while (length < MAX_TEXT && *text_cursor != 0) {
        const char c = *text_cursor++;
        line_text[length++] = c;
        if (c == '\n') break;
    }
    line_text[length] = 0;
    line_text_length = length;
    return 0;
}

void run_reading_loop_on(const char* text) {
    load_phoneme_bank();
    pending_place = {0, 0, false};
    reading_prose = false;
    text_source = STORED_BOOK;
    text_cursor = text;

    // The title goes to the line speaker as read, line end and all: the line
    // end is punctuation there, so it only ends the last phrase.
    read_nonempty_line();
    if (start_chapter == 0) speak_line(line_text);
    read_verses(read_nonempty_line());
    while (key_waiting()) key_read();
}

void run_reading_loop(TextSource source) {
    if (source == STORED_BOOK) return run_reading_loop_on(EmbeddedText);
    load_phoneme_bank();
    text_source = USER_TEXT;
    reading_stopped = false;
    pending_place = {0, 0, false};
    reading_prose = false;
    prose_pauses_reset();
    read_user_text();
    speak_as_prose(false);
    while (key_waiting()) key_read();
}

int16_t text_has_start(const char* text) {
    text_source = STORED_BOOK;
    text_cursor = text;
    read_nonempty_line();
    for (int16_t end = read_nonempty_line(); !end; end = read_line()) {
        trim_line();
        if (is_start_line()) return 1;
    }
    return 0;
}
