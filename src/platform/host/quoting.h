// Names and values in messages, quoted as coreutils quotes them, so that a
// file name's escape sequence never reaches the terminal that shows the
// error: a control character, or a byte of no valid UTF-8, is shown as
// $'\n' or $'\033' between quoted pieces, as a shell would read it back.
#ifndef FM_LUKIJA_QUOTING_H
#define FM_LUKIJA_QUOTING_H

#include <string>

// A file name, as coreutils' quotef shows it: as it is when it holds only
// letters, digits, non-ASCII characters and %+,-./:=@_^, else in single
// quotes, a quote within as '\''.
std::string quoted_name(const std::string& name);

// A value, as coreutils' quote shows one: between single quotes always.
std::string quoted_value(const std::string& value);

#endif
