#include "outputs.h"

#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "driver/entry.h"
#include "emulator/text_title.h"
#include "platform/host/flac_file.h"
#include "platform/host/live_audio.h"
#include "platform/host/pipelined_sink.h"
#include "platform/host/program_exit.h"
#include "platform/host/resampled_sink.h"
#include "platform/host/sound_file.h"
#include "platform/host/sound_format.h"
#include "platform/host/standard_descriptors.h"
#include "platform/host/vgm_log.h"
#include "platform/host/vorbis_file.h"
#include "platform/host/wav_file.h"
#include "same_file.h"

namespace {

const char STANDARD_OUTPUT[] = "standard output";

bool to_standard_output(const SoundOutput& output) { return output.path == "-"; }

// Where standard output is a file that takes each write where the last ended.
bool standard_output_seeks() {
    const int flags = ::fcntl(STDOUT_FILENO, F_GETFL);
    return flags >= 0 && !(flags & O_APPEND) && ::lseek(STDOUT_FILENO, 0, SEEK_CUR) >= 0;
}

// The title of the VGM log and of a sound file's tags: the first line of
// the stored book or of the user's text, which is known only once the
// reading has begun.
ReadingTitle log_title(const HostSession& session) {
    if (session.text) return [&session] { return session.text->title(); };
    return [] { return text_title(stored_book()); };
}

// A file of 16-bit samples at a rate of the user's gets them resampled.
std::unique_ptr<HostSink> at_rate(std::unique_ptr<HostSink> sink, uint32_t rate_hz) {
    if (rate_hz == SAMPLE_RATE_HZ) return sink;
    return std::make_unique<ResampledSink>(std::move(sink), rate_hz);
}

// A file is written on a thread of its own, beside the synthesis, which
// also resamples; standard output, which takes only a WAV, too where it
// can seek, but not a pipe, whose reader could hold the thread.
std::unique_ptr<HostSink> sound_sink(const SoundOutput& output, uint32_t sample_rate_hz, const HostSession& session) {
    const uint32_t rate_hz = sample_rate_hz != 0 ? sample_rate_hz : output.format->rate_hz;
    if (to_standard_output(output)) {
        auto wav =
            at_rate(std::make_unique<WavFile>(STDOUT_FILENO, STANDARD_OUTPUT, log_title(session), rate_hz), rate_hz);
        if (!standard_output_seeks()) return wav;
        return std::make_unique<PipelinedSink>(std::move(wav), PipelinedSink::WAV_QUEUED_BLOCKS);
    }
    if (output.format == &WAV_FORMAT)
        return std::make_unique<PipelinedSink>(
            at_rate(std::make_unique<WavFile>(output.path, log_title(session), rate_hz), rate_hz),
            PipelinedSink::WAV_QUEUED_BLOCKS);
    if (output.format == &FLAC_FORMAT)
        return std::make_unique<PipelinedSink>(
            at_rate(std::make_unique<FlacFile>(output.path, log_title(session), rate_hz), rate_hz));
    if (output.format == &VORBIS_FORMAT)
        return std::make_unique<PipelinedSink>(std::make_unique<VorbisFile>(
            output.path, rate_hz, log_title(session), "fm-lukija " FM_LUKIJA_VERSION, READING_SPANS));
    auto file = std::make_unique<SoundFile>(output.path, *output.format, rate_hz);
    file->tag(log_title(session), "fm-lukija " FM_LUKIJA_VERSION);
    return std::make_unique<PipelinedSink>(std::move(file));
}

}  // namespace

std::vector<NamedFile> named_files(const HostOptions& options) {
    std::vector<NamedFile> files;
    if (!options.text_file.empty()) files.push_back({options.text_file, TEXT_ROLE});
    for (const SoundOutput* output : {&options.output, &options.wav})
        if (!output->path.empty()) files.push_back({output->path, output->option});
    if (!options.vgm_path.empty()) files.push_back({options.vgm_path, "--vgm"});
    return files;
}

void refuse_conflicting_outputs(const HostOptions& options) {
    const std::vector<NamedFile> files = named_files(options);
    refuse_a_file_named_twice(files);
    for (const NamedFile& file : files) {
        if (file.path != "-" || file.role == TEXT_ROLE) continue;
        // It was /dev/null from the start on, which would take the output
        // and say nothing.
        if (closed_at_start(STDOUT_FILENO)) end_program({file.role + " -: standard output is closed"});
        if (::isatty(STDOUT_FILENO))
            end_program({file.role + " -: standard output is a terminal, which does not take " +
                         (file.role == "--vgm" ? "a register log" : "sound")});
    }
}

// Files are written as fast as they can be; only without one does the sound
// go to the speakers.
void add_sinks(HostSession& session, const HostOptions& options) {
    bool sound_file = false;
    for (const SoundOutput* output : {&options.output, &options.wav}) {
        if (output->path.empty()) continue;
        session.add_sink(sound_sink(*output, options.sample_rate_hz, session));
        sound_file = true;
    }
    if (options.vgm_path == "-")
        session.add_sink(std::make_unique<VgmLog>(STDOUT_FILENO, STANDARD_OUTPUT, log_title(session)));
    else if (!options.vgm_path.empty())
        session.add_sink(std::make_unique<VgmLog>(options.vgm_path, log_title(session)));
    if (!sound_file && options.vgm_path.empty()) session.add_sink(std::make_unique<LiveAudio>());
    // Every output exists now, so that device and inode tell one file by
    // any path: a new file through a folder mounted twice had two.
    const std::string twice = file_named_twice(named_files(options));
    if (!twice.empty()) throw SinkError(twice);
}

Echo echo_for(const HostOptions& options) {
    if (options.quiet) return Echo::none;
    if (to_standard_output(options.output) || to_standard_output(options.wav) || options.vgm_path == "-")
        return Echo::terminal;
    return Echo::standard_output;
}
