// The user's text on the host, handed to the core through text_read: a file
// or standard input read through its descriptor a chunk at a time, or the
// bytes given on the command line. A read that fails ends the text there and
// is remembered, to be said once what was read before has been spoken.
#ifndef FM_LUKIJA_USER_TEXT_H
#define FM_LUKIJA_USER_TEXT_H

#include <cstddef>
#include <memory>
#include <string>

#include "platform/host/host_error.h"

class UserText {
public:
    // The file at path, or standard input for "-". Throws TextError, naming
    // it, when it cannot be opened or is a folder.
    static std::unique_ptr<UserText> file(const std::string& path);
    // The bytes of a text given whole.
    static std::unique_ptr<UserText> given(const std::string& text);

    ~UserText();
    UserText(const UserText&) = delete;
    UserText& operator=(const UserText&) = delete;

    // The next bytes, at most size; 0 at the end of the text, after a
    // failure, when a key waits on keys_fd (-1: no keys) while the text
    // does not come, or when an ending signal cut the read short (the next
    // safe point ends the program then).
    size_t read(char* buffer, size_t size, int keys_fd = -1);
    // Whether read would wait for bytes that have not come yet.
    bool would_wait() const;

    // The text's first bytes, at most count: from a descriptor what its
    // first read gives, read ahead for read to hand on; nothing when a key
    // waits on keys_fd first (-1: no keys).
    std::string first_bytes(size_t count, int keys_fd);

    // How messages name the text: its path, "standard input" or "the text
    // given".
    const std::string& name() const { return name_; }
    // "NAME: reason" once a read has failed, else empty.
    const std::string& failure() const { return failure_; }

    // The text's title (text_title.h), from what has been read.
    std::string title() const;

private:
    UserText(int fd, const std::string& name) : fd_(fd), name_(name) {}
    size_t take_given(char* buffer, size_t size);
    size_t read_descriptor(char* buffer, size_t size, int keys_fd);
    size_t take_ahead(char* buffer, size_t size);

    int fd_ = -1;  // -1: the bytes of text_
    std::string name_;
    std::string text_;
    size_t offset_ = 0;
    std::string failure_;
    std::string head_;   // the first bytes read, where the title is
    std::string ahead_;  // read by first_bytes, not yet by read
    bool read_ahead_ = false;
};

// A text that cannot be read; the message names it.
class TextError : public HostError {
public:
    using HostError::HostError;
};

#endif
