// Files for one test, in a fresh directory under the test's temporary
// directory, removed with it.
#ifndef FM_LUKIJA_SCRATCH_H
#define FM_LUKIJA_SCRATCH_H

#include <string>

class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path(const std::string& name) const { return directory_ + "/" + name; }

private:
    std::string directory_;
};

// A file's bytes, and a file of the bytes given.
std::string contents(const std::string& path);
void write_file(const std::string& path, const std::string& bytes);

#endif
