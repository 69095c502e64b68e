// Preloaded into the binary by ProgramCommand::count_threads_at_exit: as the
// process exits, after every other destructor and exit handler, writes how
// many threads besides the exiting one are still there into the file named
// by FM_LUKIJA_THREADS_AT_EXIT.
#include <cstdio>
#include <cstdlib>

#include <dirent.h>

__attribute__((destructor)) static void count_threads_at_exit() {
    const char* path = std::getenv("FM_LUKIJA_THREADS_AT_EXIT");
    DIR* tasks = ::opendir("/proc/self/task");
    if (path == nullptr || tasks == nullptr) return;
    int threads = -1;
    while (const dirent* entry = ::readdir(tasks))
        if (entry->d_name[0] != '.') ++threads;
    ::closedir(tasks);
    if (std::FILE* file = std::fopen(path, "w")) {
        std::fprintf(file, "%d\n", threads);
        std::fclose(file);
    }
}
