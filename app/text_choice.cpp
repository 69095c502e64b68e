/*
 * Settles from the options which text is read and where it starts, and words what goes wrong with
 * either. The stored book's start can be checked before the reading. A user's text is opened, its
 * first bytes are judged, and whether it has the start is known only from start_found, which
 * text_errors() looks at after the reading.
 */
#include "text_choice.h"

#include <sys/stat.h>

#include <cerrno>

#include "data/embedded_text.h"
#include "driver/reading_loop.h"
#include "platform/host/program_exit.h"
#include "text/text_kind.h"

namespace {

// Asks whether --text was given, not whether it holds anything: empty words are still a user's
// text.
bool reads_user_text(const HostOptions& options) { return !options.text_file.empty() || options.text; }

std::string missing_start(const HostOptions& options, const std::string& text) {
    return "--from " + options.from_text + ": " + text + " has no " + (options.from_verse ? "verse " : "chapter ") +
           options.from_text;
}

}  // namespace

std::string not_a_text(UserText& text, int keys_fd) {
    const std::string first = text.first_bytes(TEXT_KIND_BYTES, keys_fd);
    switch (text_kind(first.data(), static_cast<uint16_t>(first.size()))) {
    case IS_TEXT:
        break;
    case HAS_NUL_BYTES:
        return text.name() + ": not a text: it holds NUL bytes and is not UTF-16";
    case MOSTLY_CONTROL_BYTES:
        return text.name() + ": not a text: it is mostly control bytes";
    }
    return "";
}

void set_core_start(const HostOptions& options) {
    // Chapter 0 means that no start was asked for, and the core's start point is left alone.
    if (options.from_chapter == 0) return;
    start_chapter = options.from_chapter;
    start_verse = options.from_verse;
    if (!reads_user_text(options) && !text_has_start(EmbeddedText)) end_program({missing_start(options, "the book")});
}

std::unique_ptr<UserText> user_text(const HostOptions& options) {
    // Words given with --text win over a file's name.
    if (options.text) return UserText::given(*options.text);
    if (options.text_file.empty()) return nullptr;
    try {
        return UserText::file(options.text_file);
    } catch (const TextError& error) {
        // Words given where a file's name goes: fm-lukija "Hyvää yötä".
        struct stat status {};
        // lstat does not follow links, so a broken link with a space in its name counts as a file
        // and gets no hint. errno is looked at only after lstat has failed.
        const bool words = options.text_file.find(' ') != std::string::npos &&
                           ::lstat(options.text_file.c_str(), &status) != 0 && errno == ENOENT;
        end_program({error.what() + std::string(words ? " (to read words, give --text)" : "")});
    }
}

std::vector<std::string> text_errors(const HostOptions& options, const UserText* text) {
    std::vector<std::string> errors;
    // The stored book leaves nothing to say here: set_core_start() has already refused a start it
    // lacks.
    if (text == nullptr) return errors;
    if (!text->failure().empty()) errors.push_back(text->failure());
    if (start_found == START_NOT_IN_TEXT) errors.push_back(missing_start(options, text->name()));
    if (start_found == START_NOT_IN_PROSE)
        errors.push_back("--from " + options.from_text + ": " + text->name() + " is prose and has no paragraph " +
                         std::to_string(options.from_chapter));
    return errors;
}
