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

bool is_verse_line() { return line_text[0] >= '0' && line_text[0] <= '9'; }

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
    speak_line(line_text);

    int16_t end = read_nonempty_line();
    verse_text[0] = 0;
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
    speak_line(verse_text);
    while (key_waiting()) key_read();
}

void run_reading_loop() { run_reading_loop_on(EmbeddedText); }
