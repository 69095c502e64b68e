// Refusing a file named twice on the command line, before anything is
// written: a sound file and the VGM log in one file would leave neither.
#ifndef FM_LUKIJA_SAME_FILE_H
#define FM_LUKIJA_SAME_FILE_H

#include <string>
#include <vector>

struct NamedFile {
    std::string path;  // "-": standard output, or standard input for the text
    std::string role;  // how a message names it: "-o", "--vgm", "the text"
};

// The role of the text among the files.
extern const char TEXT_ROLE[];

// The line that says two of the names are one file, or "" when none are:
// the same device and inode where the file exists (a hard link, a symbolic
// link, ./x and x, a folder mounted in two places), else the same resolved
// path. Standard input counts only when it is a file: it may be /dev/null,
// and so may an output. Once the outputs are opened every one exists, and
// device and inode tell every path to one file.
std::string file_named_twice(const std::vector<NamedFile>& files);

// Ends the program with that line and exit status 2, before anything is
// opened.
void refuse_a_file_named_twice(const std::vector<NamedFile>& files);

#endif
