#include "platform/host/vorbis_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

#include "emulator/text_title.h"
#include "platform/host/descriptor_write.h"
#include "platform/host/quoting.h"
#include "platform/host/signals.h"
#include "platform/host/thread_start.h"
#include "platform/host/usable_cores.h"
#include "platform/host/vorbis_seam.h"
#include "seam/ym3812.h"

namespace {

// At most this many spans encoded at once, each some 1 MiB of sound: the
// synthesis keeps one core, the encoders take the others it can have.
const unsigned MOST_SPANS_IN_FLIGHT = 8;

unsigned spans_in_flight() {
    const unsigned cores = usable_cores();
    return std::min(MOST_SPANS_IN_FLIGHT, cores > 1 ? cores - 1 : 1);
}

}  // namespace

const VorbisSpans READING_SPANS = {480 * 1024, 4 * 1024};

VorbisFile::VorbisFile(const std::string& path, uint32_t rate_hz, ReadingTitle title, const std::string& software,
                       const VorbisSpans& spans)
    : path_(path),
      kept_(std::make_unique<KeptFile>(path)),
      rate_hz_(rate_hz),
      title_(std::move(title)),
      software_(software),
      spans_(spans),
      spans_in_flight_(spans_in_flight()),
      next_cut_(spans.span_samples) {}

// Finished or not, no encoder outlives the file.
VorbisFile::~VorbisFile() {
    for (Span& span : spans_queued_)
        if (span.encoder.joinable()) span.encoder.join();
    if (begun_) ogg_stream_clear(&stream_);
}

// The headers on pages of their own, as a stream's first audio packet must
// begin a page.
void VorbisFile::begin() {
    if (!kept_->empty()) fail(std::strerror(errno));
    std::random_device random;
    ogg_stream_init(&stream_, static_cast<int>(random()));
    begun_ = true;
    const std::vector<std::string> headers = vorbis_headers(rate_hz_, utf8_of_latin1(title_()), software_);
    for (const std::string& header : headers) {
        ogg_packet packet{};
        packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(header.data()));
        packet.bytes = static_cast<long>(header.size());
        packet.b_o_s = packet_number_ == 0;
        packet.packetno = packet_number_++;
        ogg_stream_packetin(&stream_, &packet);
    }
    write_pages(true);
    resampler_ = std::make_unique<Resampler>(SAMPLE_RATE_HZ, rate_hz_);
}

void VorbisFile::samples(const int16_t* data, size_t count) {
    if (failed_) return;
    take(resampler_->resample(data, count));
}

// A span is started once the sound reaches its lead past its cut; the next
// one's input begins a lead before that cut.
void VorbisFile::take(const std::vector<float>& resampled) {
    pending_.insert(pending_.end(), resampled.begin(), resampled.end());
    while (pending_from_ + pending_.size() >= next_cut_ + spans_.lead_samples) {
        start_span(static_cast<size_t>(next_cut_ + spans_.lead_samples - pending_from_));
        const size_t kept_from = static_cast<size_t>(next_cut_ - spans_.lead_samples - pending_from_);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(kept_from));
        pending_from_ = next_cut_ - spans_.lead_samples;
        next_cut_ += spans_.span_samples;
        while (spans_queued_.size() > spans_in_flight_) {
            join_spans();
            write_first_span(false);
        }
    }
}

void VorbisFile::start_span(size_t count) {
    spans_queued_.push_back({pending_from_, std::vector<float>(pending_.begin(), pending_.begin() + count), {}, {}});
    Span& span = spans_queued_.back();
    const SignalsHeldBack held;
    const auto encode = [&span, rate_hz = rate_hz_] {
        span.encoded = encode_vorbis_span(span.input.data(), span.input.size(), rate_hz);
    };
    if (!start_thread(span.encoder, encode)) encode();
}

// The first two spans' encoders, done.
void VorbisFile::join_spans() {
    for (size_t i = 0; i < std::min<size_t>(2, spans_queued_.size()); ++i)
        if (spans_queued_[i].encoder.joinable()) spans_queued_[i].encoder.join();
}

// Without a seam the first two spans become one, encoded again from the
// first's start and written once it meets the next: the same sound makes
// the same packets, so the seam with the span before it, at first_packet_,
// is the new encoder's too.
void VorbisFile::write_first_span(bool last) {
    Span& first = spans_queued_.front();
    size_t end = first.encoded.packets.size();
    size_t next_first = 0;
    if (!last) {
        Span& second = spans_queued_[1];
        VorbisSeam seam;
        if (!find_seam(first.encoded, first.from, first_packet_, second.encoded, second.from,
                       second.from + spans_.lead_samples, &seam)) {
            first.input.resize(static_cast<size_t>(second.from - first.from));
            first.input.insert(first.input.end(), second.input.begin(), second.input.end());
            first.encoded = encode_vorbis_span(first.input.data(), first.input.size(), rate_hz_);
            // Erasing within the queue may move the spans after the second,
            // whose encoders write into them where they were: those end
            // first.
            for (Span& span : spans_queued_)
                if (span.encoder.joinable()) span.encoder.join();
            spans_queued_.erase(spans_queued_.begin() + 1);
            return;
        }
        end = seam.a_last + 1;
        next_first = seam.b_next;
    }
    for (size_t i = first_packet_; i < end; ++i)
        write_packet(first.encoded, first.encoded.packets[i], first.from, last && i + 1 == end);
    write_pages(last);
    first_packet_ = next_first;
    spans_queued_.pop_front();
}

void VorbisFile::write_packet(const EncodedSpan& span, const VorbisPacket& packet, uint64_t from, bool last) {
    ogg_packet out{};
    out.packet = const_cast<unsigned char*>(span.bytes.data() + packet.at);
    out.bytes = static_cast<long>(packet.bytes);
    out.granulepos = packet.granule + static_cast<int64_t>(from);
    out.e_o_s = last;
    out.packetno = packet_number_++;
    ogg_stream_packetin(&stream_, &out);
}

void VorbisFile::write_pages(bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream_, &page) : ogg_stream_pageout(&stream_, &page)) {
        for (const auto& [bytes, count] :
             {std::pair(page.header, page.header_len), std::pair(page.body, page.body_len)})
            if (const int error =
                    write_fully(kept_->fd(), reinterpret_cast<const char*>(bytes), static_cast<size_t>(count)))
                fail(std::strerror(error));
    }
}

// Every span reaches the file however the reading ends, a signal's ending
// too. A file that has failed is named once, by its first failure; an
// abandoned file was never begun and is left as it was found.
void VorbisFile::finish(uint64_t, Ending ending) {
    if (ending == Ending::abandoned && !begun_) {
        kept_->abandon();
        return;
    }
    if (!failed_) {
        if (!begun_) begin();
        take(resampler_->drain());
        start_span(pending_.size());
        pending_.clear();
        while (!spans_queued_.empty()) {
            join_spans();
            write_first_span(spans_queued_.size() == 1);
        }
    }
    kept_->close();
}

void VorbisFile::fail(const std::string& reason) {
    failed_ = true;
    throw SinkError(quoted_name(path_) + ": " + reason);
}
