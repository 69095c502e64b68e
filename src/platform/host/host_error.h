// A failure of the host that ends the program: one line on standard error,
// naming what failed, and exit status 2.
#ifndef FM_LUKIJA_HOST_ERROR_H
#define FM_LUKIJA_HOST_ERROR_H

#include <stdexcept>

class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

#endif
