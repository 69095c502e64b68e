#include "platform/host/sound_file.h"
#include "platform/host/quoting.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <sndfile.h>

#include <sys/stat.h>

#include "emulator/text_title.h"
#include "platform/host/mp3_tags.h"
#include "seam/ym3812.h"

namespace {

// libsndfile reports a failed system call as its own text around the
// system's; the system's alone reads better after the file name.
std::string reason(SNDFILE* file) { return errno != 0 ? std::strerror(errno) : sf_strerror(file); }

SF_INFO info_for(const SoundFormat& format, uint32_t rate_hz) {
    SF_INFO info{};
    info.samplerate = static_cast<int>(rate_hz);
    info.channels = 1;
    info.format = format.sndfile_format;
    return info;
}

}  // namespace

SoundFile::SoundFile(const std::string& path, const SoundFormat& format, uint32_t rate_hz)
    : path_(path), kept_(std::make_unique<KeptFile>(path)), fd_(kept_->fd()), format_(format), rate_hz_(rate_hz) {}

void SoundFile::begin() {
    if (!kept_->empty()) fail(std::strerror(errno));
    errno = 0;
    SF_INFO info = info_for(format_, rate_hz_);
    file_ = sf_open_fd(fd_, SFM_WRITE, &info, SF_FALSE);
    if (file_ == nullptr) {
        // libsndfile 1.2.0 closes the descriptor when the open fails, though
        // told to leave it open.
        kept_->release();
        fail(reason(nullptr));
    }
    double level = format_.level;
    if (level != NO_LEVEL && sf_command(file_, SFC_SET_COMPRESSION_LEVEL, &level, sizeof level) != SF_TRUE)
        fail(sf_strerror(file_));
    // After the level, which libsndfile reads again by the mode.
    int mode = format_.bitrate_mode;
    if (mode != NO_BITRATE_MODE && sf_command(file_, SFC_SET_BITRATE_MODE, &mode, sizeof mode) != SF_TRUE)
        fail(sf_strerror(file_));
    if (title_) set_tags();
    resampler_ = std::make_unique<Resampler>(SAMPLE_RATE_HZ, rate_hz_);
}

// An MP3's tags are TagLib's, once the file is complete.
void SoundFile::set_tags() {
    if ((format_.sndfile_format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
        mp3_title_ = title_();
        return;
    }
    sf_set_string(file_, SF_STR_TITLE, utf8_of_latin1(title_()).c_str());
    sf_set_string(file_, SF_STR_SOFTWARE, software_.c_str());
}

// Still open only when the session never finished the sink, as in a test;
// the program finishes every sink.
SoundFile::~SoundFile() {
    if (file_ != nullptr) sf_close(file_);
}

void SoundFile::samples(const int16_t* data, size_t count) {
    if (failed_) return;
    errno = 0;
    if (!write_floats(resampler_->resample(data, count))) fail(reason(file_));
}

bool SoundFile::write_floats(const std::vector<float>& data) {
    const sf_count_t count = static_cast<sf_count_t>(data.size());
    return sf_write_float(file_, data.data(), count) == count && sf_error(file_) == SF_ERR_NO_ERROR;
}

// The header is completed as the file closes, after a failure too:
// libsndfile knows how much of the sound reached the file. A file that has
// failed is named once, by its first failure. An abandoned file was never
// begun: it is left as it was found.
void SoundFile::finish(uint64_t, Ending ending) {
    if (ending == Ending::abandoned && file_ == nullptr) {
        kept_->abandon();
        return;
    }
    if (file_ == nullptr && !failed_) begin();
    errno = 0;
    const bool drained = failed_ || file_ == nullptr || write_floats(resampler_->drain());
    const std::string drain_failure = drained ? "" : reason(file_);
    std::string close_failure;
    if (SNDFILE* file = std::exchange(file_, nullptr)) {
        if (sf_error(file) != SF_ERR_NO_ERROR) close_failure = reason(file);
        errno = 0;
        if (sf_close(file) != 0 && close_failure.empty()) close_failure = reason(nullptr);
    }
    if (!drained) fail(drain_failure);
    if (!close_failure.empty() && !failed_) fail(close_failure);
    kept_->close();
    struct stat status {};
    if (mp3_title_ && ::stat(path_.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        write_mp3_tags(path_, *mp3_title_, software_);
}

void SoundFile::fail(const std::string& reason) {
    failed_ = true;
    throw SinkError(quoted_name(path_) + ": " + reason);
}
