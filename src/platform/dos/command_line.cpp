/*
 * Turns the DOS command tail into a choice of text source. The tail is copied into a static buffer
 * and its first word is cut out in place, with no allocation. That word selects the stored book,
 * standard input, a file or the usage text; bad usage and failed opens leave through dos_exit
 * instead of returning.
 */
#include "platform/dos/command_line.h"

#include <cstdint>

#include "platform/dos/dos_exit.h"
#include "platform/dos/far_memory.h"
#include "platform/dos/standard_output.h"
#include "platform/dos/text_file.h"
#include "seam/platform.h"

namespace {

const uint16_t PSP_COMMAND_TAIL = 0x80;
const uint16_t COMMAND_TAIL_SIZE = 128;  // the length byte and 127 more at most

const char USAGE_LINE[] = "FMLUKIJA [FILE | -]\n";
const char USAGE_REST[] =
    "Reads FILE aloud on the AdLib or Sound Blaster's FM chip, - standard input,\n"
    "and with no argument the stored book. Any key stops the reading.\n";

// The tail as the PSP holds it, its length byte first.
char command_tail[COMMAND_TAIL_SIZE + 1];

// The PSP lies outside DS, so the tail is brought near, where it can be edited and passed as
// ordinary strings.
void copy_command_tail() {
    for (uint16_t i = 0; i < COMMAND_TAIL_SIZE; ++i)
        command_tail[i] = static_cast<char>(far_byte(psp_segment, static_cast<uint16_t>(PSP_COMMAND_TAIL + i)));
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void usage_error() {
    stderr_print("usage: ");
    stderr_print(USAGE_LINE);
    dos_exit(2);
}

}  // namespace

TextSource text_source_from_command_line() {
    copy_command_tail();
    const uint8_t length = static_cast<uint8_t>(command_tail[0]);
    char* text = command_tail + 1;
    // The clamp keeps the terminator inside the buffer: a length byte of 200 writes text[127], the
    // array's last byte.
    text[length < COMMAND_TAIL_SIZE - 1 ? length : COMMAND_TAIL_SIZE - 1] = 0;
    while (is_blank(*text)) ++text;
    char* end = text;
    while (*end != 0 && *end != '\r' && !is_blank(*end)) ++end;
    // Looks past the word before it is terminated, since that zero overwrites the blank this scan
    // starts from.
    const char* rest = end;
    while (is_blank(*rest)) ++rest;
    const bool one_argument = *rest == 0 || *rest == '\r';
    *end = 0;

    if (*text == 0) return STORED_BOOK;
    if (!one_argument) usage_error();
    if (text[0] == '/' && text[1] == '?' && text[2] == 0) {
        stdout_print(USAGE_LINE);
        stdout_print(USAGE_REST);
        dos_exit(0);
    }
    // Must precede the option check below, which rejects anything starting with a hyphen.
    if (text[0] == '-' && text[1] == 0) {
        read_standard_input();
        refuse_unless_text("standard input");
        return USER_TEXT;
    }
    // Options begin with a slash in DOS, and with a hyphen elsewhere.
    if (text[0] == '/' || text[0] == '-') usage_error();
    const uint16_t error = open_text_file(text);
    if (error != 0) {
        stderr_print("FMLUKIJA: ");
        stderr_print(text);
        stderr_print(": ");
        stderr_print(dos_error_words(error));
        stderr_print("\n");
        dos_exit(2);
    }
    refuse_unless_text(text);
    return USER_TEXT;
}
