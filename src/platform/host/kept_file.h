// An output file that a run keeps as it found it until the reading begins:
// opened for writing at the start, so that a name that cannot be written is
// known before anything is, but emptied only when the reading has begun. A
// run that fails before then (no chip, a text that cannot be read) leaves an
// existing file as it was and removes one it created.
#ifndef FM_LUKIJA_KEPT_FILE_H
#define FM_LUKIJA_KEPT_FILE_H

#include <string>

class KeptFile {
public:
    // Throws SinkError, naming path, when the file cannot be opened.
    explicit KeptFile(const std::string& path);
    ~KeptFile();
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Empties a regular file, for what the reading writes; a device or a
    // FIFO has nothing to empty. False, errno set, when it fails.
    bool empty();
    // Hands the descriptor over to whoever closes it from now on.
    void release() { fd_ = -1; }
    // Closes the file; throws SinkError when the close fails.
    void close();
    // Closes the file as it was found, removing it when this run created it.
    void abandon();

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;  // by this run
};

#endif
