// fm-lukija.exe in DOSBox: a fresh drive C: per run, the batch file run by
// tools/dosbox/run-dosbox, and what the run left behind.
#ifndef FM_LUKIJA_DOSBOX_RUN_H
#define FM_LUKIJA_DOSBOX_RUN_H

#include <filesystem>
#include <map>
#include <string>

// Batch lines that run the program with its output redirected to OUT.TXT
// and note the errorlevel in LEVEL.TXT: "errorlevel 255" or "errorlevel 0",
// nothing for any other. (DOSBox opens a redirection even when the IF is
// false, so each line appends.)
extern const char* const RUN_PROGRAM_BATCH;

struct DosboxRun {
    int status = -1;  // run-dosbox's exit status: DOSBox's own, 124 when time ran out
    std::filesystem::path work;

    // A file on drive C: (as DOS wrote it, CR LF and all); empty when absent.
    std::string drive_file(const std::string& name) const;
    // The largest sample magnitude in the sound DOSBox mixed.
    int sound_peak() const;
    // DOSBox's own messages.
    std::string log() const;
};

// DOSBox's FM part: its default, with an SB16 an OPL3; an OPL2; none.
enum class FmPart { DEFAULT, OPL2, NONE };

// Runs batch in DOSBox with fm-lukija.exe as C:\FMLUKIJA.EXE (and the
// key-typing helper as C:\STUFFKEY.COM, the large tables' reader as
// C:\TABLES.EXE, and each of files by its name, with
// the bytes given), in a work folder named after name, stopping DOSBox after
// seconds, with the FM part fm.
DosboxRun run_in_dosbox(const std::string& name, const std::string& batch, int seconds, FmPart fm,
                        const std::map<std::string, std::string>& files = {});

#endif
