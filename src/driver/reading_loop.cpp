#include "driver/reading_loop.h"

#include "data/embedded_text.h"
#include "data/phoneme_bank.h"
#include "driver/chapter_heading.h"
#include "platform/platform.h"
#include "speech/line_speaker.h"

const char* text_cursor = nullptr;
char line_text[TEXT_BUFFER_SIZE] = "";
char verse_text[TEXT_BUFFER_SIZE] = "";
const char TRIM_SET[] = "\r\n\t ";
uint16_t start_chapter = 0;
uint16_t start_verse = 0;
int16_t start_found = 1;

namespace {

const uint16_t MAX_TEXT = TEXT_BUFFER_SIZE - 1;

uint16_t length_of(const char* text) {
    uint16_t length = 0;
    while (text[length] != 0) ++length;
    return length;
}

bool in_trim_set(char c) {
    for (const char* member = TRIM_SET; *member != 0; ++member)
        if (*member == c) return true;
    return false;
}

void trim_line() {
    uint16_t length = length_of(line_text);
    while (length > 0 && in_trim_set(line_text[length - 1])) --length;
    line_text[length] = 0;
}

void copy_text(char* to, const char* from) {
    while ((*to++ = *from++) != 0) {
    }
}

bool is_heading_line() {
    const uint16_t length = length_of(line_text);
    if (length < 5 || line_text[0] != '\t') return false;
    const char* tail = line_text + length - 4;
    return tail[0] == 'L' && tail[1] == 'u' && tail[2] == 'k' && tail[3] == 'u';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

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

// The verse's text begins after the label and the one space behind it; a
// line without a space begins an empty verse.
void begin_verse() {
    const char* text = line_text;
    while (*text != 0 && *text != ' ') ++text;
    copy_text(verse_text, *text == ' ' ? text + 1 : text);
}

// A continuation line joins the verse after one space. Where the verse would
// outgrow its buffer, what has gathered is spoken first and the line begins
// the next pending text, so that nothing of the text is lost.
void append_continuation() {
    const uint16_t verse_length = length_of(verse_text);
    if (verse_length + 1 + length_of(line_text) <= MAX_TEXT) {
        verse_text[verse_length] = ' ';
        copy_text(verse_text + verse_length + 1, line_text);
        return;
    }
    if (verse_length > 0) speak_line(verse_text);
    copy_text(verse_text, line_text);
}

// Reads on past lines that hold nothing but their line end.
int16_t read_nonempty_line() {
    int16_t end;
    do {
        end = read_line();
    } while (line_text[0] == '\n');
    return end;
}

// From the line in line_text on, reads past every line before the start
// point. Returns 1 at the end of the text.
int16_t skip_to_start(int16_t end) {
    for (; !end; end = read_line()) {
        trim_line();
        if (is_start_line()) return 0;
    }
    return 1;
}

// Past every line before the start point, whose line then begins the
// pending text, as the passes would begin it after an empty verse, which is
// not spoken. Returns 1 when the text ends first.
int16_t begin_at_start(int16_t end) {
    end = skip_to_start(end);
    start_found = !end;
    if (end) return 1;
    if (is_heading_line())
        heading_words(decimal_value(line_text), verse_text);
    else
        begin_verse();
    return read_line();
}

}  // namespace

int16_t read_line() {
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
    return 0;
}

void run_reading_loop_on(const char* text) {
    load_phoneme_bank();
    text_cursor = text;

    // The title goes to the line speaker as read, line end and all: the line
    // end is punctuation there, so it only ends the last phrase.
    read_nonempty_line();
    if (start_chapter == 0) speak_line(line_text);

    int16_t end = read_nonempty_line();
    verse_text[0] = 0;
    if (start_chapter != 0) end = begin_at_start(end);
    while (!key_waiting() && !end) {
        trim_line();
        if (is_heading_line()) {
            // The verse before a heading is the last of its chapter: it is
            // spoken before the heading words take its place.
            speak_line(verse_text);
            heading_words(decimal_value(line_text), verse_text);
        } else if (is_verse_line()) {
            speak_line(verse_text);
            begin_verse();
        } else {
            append_continuation();
        }
        end = read_line();
    }
    if (start_found) speak_line(verse_text);
    while (key_waiting()) key_read();
}

void run_reading_loop() { run_reading_loop_on(EmbeddedText); }

int16_t text_has_start(const char* text) {
    text_cursor = text;
    read_nonempty_line();
    return skip_to_start(read_nonempty_line()) == 0;
}
