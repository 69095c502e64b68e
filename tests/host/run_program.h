// Runs the real fm-lukija binary with a given environment and arguments.
#ifndef FM_LUKIJA_RUN_PROGRAM_H
#define FM_LUKIJA_RUN_PROGRAM_H

#include <map>
#include <string>
#include <utility>
#include <vector>

// The binary with its arguments and exactly these environment variables
// (plus PATH), to be started in a child process.
class ProgramCommand {
public:
    ProgramCommand(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& environment);

    // Files may grow to this size at most; a write past it raises SIGXFSZ,
    // whose default action ends a program.
    void limit_file_size(long bytes) { file_size_limit_ = bytes; }

    // An empty read-only file system on the folder, in a mount namespace of
    // the child's own. Mounting needs root with CAP_SYS_ADMIN (a container
    // may withhold it): without, the child says why on standard error and
    // exits CANNOT_MOUNT instead of running the binary.
    void mount_read_only(const std::string& folder) { read_only_folder_ = folder; }
    // The folder from mounted on the folder onto as well, the same way.
    void bind_mount(const std::string& from, const std::string& onto) { bind_mount_ = {from, onto}; }

    // The binary runs as nobody when the tests run as root, and can gain no
    // privilege. A child that could still reach I/O ports exits
    // STILL_PRIVILEGED instead of running the binary.
    void run_unprivileged() { unprivileged_ = true; }

    // Closing any file whose path begins with path_prefix fails with EIO,
    // once the file is closed, as a network file system can report a write
    // that it could not complete.
    void fail_closing(const std::string& path_prefix);

    // The threads besides its own that the program leaves running as it
    // exits are counted into the file at path.
    void count_threads_at_exit(const std::string& path);

    // At most this many processes and threads of the user it runs as, a
    // user of its own (root is not held to the limit, and another test's
    // processes as nobody would count against it).
    void limit_threads(long count) { thread_limit_ = count; }

    // Standard output goes to this file instead of the test's pipe, or to
    // this descriptor of the test's, or is closed.
    void output_to(const std::string& path) { output_path_ = path; }
    void output_to(int fd) { output_fd_ = fd; }
    void close_output() { close_output_ = true; }

    // Standard input comes from this file instead of /dev/null or the
    // terminal, or from this descriptor of the test's.
    void input_from(const std::string& path) { input_path_ = path; }
    void input_from(int fd) { input_fd_ = fd; }

    // Standard output is a pipe whose reader has gone, with SIGPIPE ignored,
    // as a parent can leave them: every write fails with EPIPE.
    void output_to_a_closed_pipe_ignoring_sigpipe() { closed_pipe_ = true; }

    static constexpr int CANNOT_MOUNT = 125;
    static constexpr int STILL_PRIVILEGED = 126;

    // Replaces the child process with the binary.
    [[noreturn]] void exec();

private:
    std::vector<std::string> arguments_;
    std::vector<std::string> environment_;
    long file_size_limit_ = -1;
    long thread_limit_ = -1;
    std::string read_only_folder_;
    std::pair<std::string, std::string> bind_mount_;
    bool unprivileged_ = false;
    std::string output_path_;
    int output_fd_ = -1;
    bool close_output_ = false;
    std::string input_path_;
    int input_fd_ = -1;
    bool closed_pipe_ = false;
};

// The environment of a run that never opens a real sound device.
inline const std::map<std::string, std::string> NO_AUDIO = {{"SDL_AUDIODRIVER", "dummy"}};

// SDL's disk driver as the audio device: it writes what it plays into a file
// at the device's own pace.
inline std::map<std::string, std::string> disk_audio(const std::string& path) {
    return {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", path}};
}

struct ProgramResult {
    std::string out;       // standard output
    std::string err;       // standard error
    int status;            // exit status, or 128 + the signal that ended it
    long peak_rss_kb = 0;  // the most memory it held at once
};

// Starts the command with no controlling terminal and standard input from
// /dev/null.
ProgramResult run_program(ProgramCommand command);

ProgramResult run_program(const std::vector<std::string>& arguments,
                          const std::map<std::string, std::string>& environment = {});

#endif
