/*
 * Sets up a work folder with a drive in it, feeds the batch text to the DOSBox runner through the
 * shell and waits for it to end. The result holds just the exit status and the folder's path, and
 * its methods read the files afresh at each call. Read them before another run of the same name,
 * which wipes the folder.
 */
#include "dos/dosbox_run.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <sys/wait.h>

namespace fs = std::filesystem;

// IF ERRORLEVEL n holds for n and above, so "not errorlevel 1" means exactly 0.
const char* const RUN_PROGRAM_BATCH =
    "FMLUKIJA.EXE > OUT.TXT\n"
    "if errorlevel 255 echo errorlevel 255>> LEVEL.TXT\n"
    "if not errorlevel 1 echo errorlevel 0>> LEVEL.TXT\n";

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string DosboxRun::drive_file(const std::string& name) const { return read_file(work / "c" / name); }

std::string DosboxRun::log() const { return read_file(work / "dosbox.log"); }

int DosboxRun::sound_peak() const {
    const std::string sound = read_file(work / "sound.raw");
    int peak = 0;
    for (size_t i = 0; i + 1 < sound.size(); i += 2) {
        // Low byte first: 00 80 gives 0x8000, which the cast makes -32768; its magnitude, 32768,
        // still fits the int.
        const int sample =
            static_cast<int16_t>(static_cast<uint8_t>(sound[i]) | static_cast<uint8_t>(sound[i + 1]) << 8);
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

DosboxRun run_in_dosbox(const std::string& name, const std::string& batch, int seconds, FmPart fm,
                        const std::map<std::string, std::string>& files) {
    DosboxRun run;
    run.work = fs::path(DOSBOX_WORK_DIR) / name;
    // A LEVEL.TXT left from an earlier run would be appended to.
    fs::remove_all(run.work);
    fs::create_directories(run.work / "c");
    fs::copy_file(FM_LUKIJA_EXE, run.work / "c" / "FMLUKIJA.EXE");
    fs::copy_file(STUFF_KEY_COM, run.work / "c" / "STUFFKEY.COM");
    fs::copy_file(TABLE_READER_EXE, run.work / "c" / "TABLES.EXE");
    // Each temporary stream closes at its statement's end, so the bytes are written before DOSBox
    // starts.
    for (const auto& [file, bytes] : files) std::ofstream(run.work / "c" / file, std::ios::binary) << bytes;
    std::ofstream(run.work / "batch.txt", std::ios::binary) << batch;

    const char* const fm_option = fm == FmPart::OPL2 ? " --opl2 " : fm == FmPart::NONE ? " --no-opl " : " ";
    const std::string command = std::string(RUN_DOSBOX) + fm_option + "'" + run.work.string() + "' " +
                                std::to_string(seconds) + " < '" + (run.work / "batch.txt").string() + "'";
    const int wait_status = std::system(command.c_str());
    // -1 when the shell could not be started or was killed by a signal.
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    return run;
}
