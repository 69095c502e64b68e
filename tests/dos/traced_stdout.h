// The program's standard output as speak-trace program (or text) records it
// on the recording platform (a chip that answers), with each LF as CR LF:
// what the DOS build must write to a redirected standard output.
#ifndef FM_LUKIJA_TRACED_STDOUT_H
#define FM_LUKIJA_TRACED_STDOUT_H

#include <string>
#include <vector>

struct TracedStdout {
    std::string bytes;
    std::vector<unsigned> ms;  // the virtual time of each byte
};

// arguments go to speak-trace program, for example "--key-at 3000".
TracedStdout traced_dos_stdout(const std::string& arguments = "");

// The same for the user's text in the file at path, through speak-trace text.
TracedStdout traced_dos_stdout_of_text(const std::string& path);

#endif
