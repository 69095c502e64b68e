// The program: the core's entry for the text that the command line names.
#include "driver/entry.h"
#include "platform/dos/command_line.h"
#include "platform/dos/ctrl_break.h"
#include "platform/dos/dos_exit.h"
#include "platform/dos/text_file.h"

// A text that could not be read to its end gives errorlevel 2, as one that
// could not be opened does; what was read of it has been spoken. Only the
// start-up's assembly calls it, which the link-time optimiser cannot see.
extern "C" [[noreturn]] __attribute__((used)) void dos_main() {
    install_ctrl_break_handler();
    const int code = fm_lukija_entry(text_source_from_command_line()).exit_code;
    dos_exit(code == 0 && text_read_failed() ? 2 : code);
}
