// What is read, as the options say: the stored book or the user's text, and
// where the reading starts.
#ifndef FM_LUKIJA_TEXT_CHOICE_H
#define FM_LUKIJA_TEXT_CHOICE_H

#include <memory>
#include <string>
#include <vector>

#include "options.h"
#include "platform/host/user_text.h"

// Sets the core's start point. One the stored book lacks ends the program
// with one line and exit status 2, before anything is written; a user's
// text is read through for it, in silence.
void set_core_start(const HostOptions& options);

// The user's text, opened, or nullptr for the stored book. One that cannot
// be opened ends the program with one line and exit status 2.
std::unique_ptr<UserText> user_text(const HostOptions& options);

// The line that refuses a text whose first bytes are no text (text_kind.h),
// or "". Reading them may wait for a writer, and a key on keys_fd (-1: no
// keys) ends that wait.
std::string not_a_text(UserText& text, int keys_fd);

// What the reading of a user's text leaves to say: a read that failed, and
// the start point the text did not have.
std::vector<std::string> text_errors(const HostOptions& options, const UserText* text);

#endif
