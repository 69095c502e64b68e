// The program's threads through the real binary: where none can start, the
// work goes on without them, the same; and none outlives the run.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/audio_measures.h"
#include "host/run_program.h"
#include "host/scratch.h"

namespace {

const char TEXT[] = "Kala ui, kissa istui ja lintu lensi yli järven.";
const char* const FORMATS[] = {"wav", "flac", "ogg", "mp3"};

// A user that may start no thread besides the reading's own: every file is
// what it is with threads, and the refusal is said once.
TEST(Threads, ARunWhoseThreadsCannotStartGoesOnWithout) {
    Scratch scratch;
    std::filesystem::permissions(scratch.path(""), std::filesystem::perms::all);
    for (const char* format : FORMATS) {
        const std::string threaded = scratch.path(std::string("threaded.") + format);
        ASSERT_EQ(run_program({"-q", "--text", TEXT, "-o", threaded}, NO_AUDIO).status, 0) << format;
        const std::string alone = scratch.path(std::string("alone.") + format);
        ProgramCommand command({"-q", "--text", TEXT, "-o", alone}, NO_AUDIO);
        command.limit_threads(1);
        const ProgramResult result = run_program(command);
        EXPECT_EQ(result.status, 0) << format << result.err;
        EXPECT_EQ(result.err,
                  "fm-lukija: a thread could not start (Resource temporarily unavailable); going on with fewer\n")
            << format;
        const SoundFileContents sound = read_sound_file(alone);
        ASSERT_TRUE(sound.readable) << format;
        EXPECT_EQ(sound.samples, read_sound_file(threaded).samples) << format;
    }
}

// Joined before the program exits, at its end and when a file fails.
TEST(Threads, NoneOutlivesTheRun) {
    Scratch scratch;
    for (const char* format : FORMATS) {
        for (const bool failing : {false, true}) {
            ProgramCommand command({"-q", "--text", TEXT, "-o", scratch.path(std::string("out.") + format)}, NO_AUDIO);
            if (failing) command.limit_file_size(4096);
            const std::string count = scratch.path("threads");
            command.count_threads_at_exit(count);
            const ProgramResult result = run_program(command);
            EXPECT_EQ(result.status, failing ? 2 : 0) << format << result.err;
            EXPECT_EQ(contents(count), "0\n") << format << (failing ? ", failing" : "");
        }
    }
}

}  // namespace
