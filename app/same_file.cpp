/*
 * Finds out whether two names lead to one file before anything is opened for writing. Each name
 * becomes an Identity: device and inode where a file answers to it, a resolved path where none
 * does yet. The identities are then compared pair by pair, and the first match gives the message
 * with which the program ends.
 */
#include "same_file.h"

#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/program_exit.h"
#include "platform/host/quoting.h"

namespace {

namespace fs = std::filesystem;

// Symbolic links are followed as far as they go, so that a link to a file
// not yet written is its target's path.
const int LONGEST_LINK_CHAIN = 40;

struct Identity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    fs::path resolved;

    // An existing file never equals a missing one; two missing ones have no inode to compare, so
    // their paths decide.
    bool operator==(const Identity& other) const {
        if (exists != other.exists) return false;
        return exists ? device == other.device && inode == other.inode : resolved == other.resolved;
    }
};

fs::path resolved_path(const std::string& name) {
    std::error_code error;
    fs::path path = fs::absolute(name, error);
    for (int links = 0; links < LONGEST_LINK_CHAIN && fs::is_symlink(path, error); ++links) {
        const fs::path target = fs::read_symlink(path, error);
        // A relative target counts from the link's own folder: out/a.wav linking to b.wav gives
        // out/b.wav. Links that point at each other end at the loop's bound.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return fs::weakly_canonical(path, error);
}

bool standard_input_file(struct stat& status) { return ::fstat(STDIN_FILENO, &status) == 0 && S_ISREG(status.st_mode); }

Identity identity_of(const NamedFile& file) {
    const std::string& path = file.path;
    Identity identity;
    struct stat status {};
    if (path == "-" && file.role == TEXT_ROLE)
        identity.exists = standard_input_file(status);
    else
        identity.exists = path == "-" ? ::fstat(STDOUT_FILENO, &status) == 0 : ::stat(path.c_str(), &status) == 0;
    if (identity.exists) {
        identity.device = status.st_dev;
        identity.inode = status.st_ino;
    } else {
        identity.resolved = resolved_path(path);
    }
    return identity;
}

}  // namespace

const char TEXT_ROLE[] = "the text";

std::string file_named_twice(const std::vector<NamedFile>& files) {
    std::vector<Identity> identities;
    for (const NamedFile& file : files) identities.push_back(identity_of(file));
    // The earlier name comes first in the message. Two "-" without an identity would resolve to
    // the same path, so they are left out of the match.
    for (size_t i = 0; i < files.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (identities[i] == identities[j] && (identities[i].exists || files[i].path != "-"))
                return files[j].role + " " + quoted_name(files[j].path) + " and " + files[i].role + " " +
                       quoted_name(files[i].path) + " name the same file";
    return "";
}

void refuse_a_file_named_twice(const std::vector<NamedFile>& files) {
    const std::string twice = file_named_twice(files);
    if (!twice.empty()) end_program({twice});
}
