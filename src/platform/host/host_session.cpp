#include "platform/host/host_session.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/host/signals.h"

HostSession::HostSession(CoreKind core, unsigned synthesis_workers)
    : core_(core), synthesis_workers_(synthesis_workers) {
    card.set_register_listener(
        [this](uint64_t clock_ns, uint8_t reg, uint8_t value) { register_written(clock_ns, reg, value); });
}

// A sink that takes audio after the first writes would miss the chip's
// state; sinks are added before the reading begins.
void HostSession::add_sink(std::unique_ptr<HostSink> sink) {
    if (sink->takes_audio()) gain_taker_ = !takes_audio_ && sink->takes_gain() ? sink.get() : nullptr;
    takes_audio_ = takes_audio_ || sink->takes_audio();
    sinks_.push_back(std::move(sink));
}

// With its sinks all known: a reading that nobody hears as it goes is
// rendered over the machine's cores by this program's own core, whose
// state can be compared; any other on this thread, as is one whose
// workers cannot start.
void HostSession::start_synthesis() {
    if (!takes_audio_ || synth_ || parallel_) return;
    if (core_ == CoreKind::ym3812 && synthesis_workers_ > 0 && !live()) {
        ParallelSynthesis::Settings settings;
        settings.workers = synthesis_workers_;
        parallel_ = std::make_unique<ParallelSynthesis>(
            settings, [this](int16_t* samples, size_t count, const HeldSamples& held) {
                hand_on_parallel(samples, count, held);
            });
        if (parallel_->running()) return;
        parallel_.reset();
    }
    synth_ = std::make_unique<Synthesizer>(make_core(core_));
    rendered_.resize(HANDED_ON_SAMPLES);
}

bool HostSession::live() const {
    return hardware_ || std::any_of(sinks_.begin(), sinks_.end(), [](const auto& sink) { return sink->live(); });
}

void HostSession::register_written(uint64_t clock_ns, uint8_t reg, uint8_t value) {
    start_synthesis();
    if (parallel_) parallel_->write(EmulatedCard::sample_at(clock_ns), reg, value);
    if (synth_) {
        render_to(EmulatedCard::sample_at(clock_ns));
        synth_->write(reg, value);
    }
    for (auto& sink : sinks_) sink->register_written(clock_ns, reg, value);
}

void HostSession::port_write(uint16_t port, uint8_t value) {
    if (hardware_)
        hardware_->write(port, value);
    else
        card.write(port, value);
}

// The reading has begun at the core's first wait: the chip answered and
// there is something to speak.
void HostSession::wait(uint64_t ns) {
    begin_reading();
    if (hardware_) return sleep_ns(ns);
    card.advance_ns(ns);
    start_synthesis();
    if (parallel_) {
        note_gain();
        parallel_->wait_ended(card.clock_sample());
    }
    render_to(card.clock_sample());
    deliver();
    for (auto& sink : sinks_) sink->pace(card.clock_ns());
}

// The probe's timer must have run out on the real chip when the status is
// read again: this wait does not end early for a signal.
void HostSession::probe_wait(uint64_t ns) {
    if (hardware_)
        wait_real_ns(ns);
    else
        card.advance_ns(ns);
}

// The echo held so far goes out first: a standard output that cannot take
// it ends the program before any file is replaced.
void HostSession::begin_reading() {
    if (begun_) return;
    console.flush();
    begun_ = true;
    for (auto& sink : sinks_) sink->begin();
}

std::vector<std::string> HostSession::close(Ending ending) {
    if (closed_) return {};
    closed_ = true;
    if (ending == Ending::abandoned && begun_) ending = Ending::interrupted;
    if (hardware_ && ending == Ending::interrupted) hardware_->silence();
    std::vector<std::string> errors;
    const auto noting_errors = [&](auto step) {
        try {
            step();
        } catch (const HostError& e) {
            errors.push_back(e.what());
        }
    };
    if (ending != Ending::abandoned && !begun_) {
        begun_ = true;
        for (auto& sink : sinks_) noting_errors([&] { sink->begin(); });
    }
    if (ending != Ending::abandoned)
        noting_errors([&] {
            start_synthesis();
            if (parallel_) {
                note_gain();
                parallel_->finish(card.clock_sample());
            }
            render_to(card.clock_sample());
            deliver();
        });
    if (ending == Ending::interrupted && takes_audio_) noting_errors([&] { hand_on_fade(); });
    for (auto& sink : sinks_) noting_errors([&] { sink->finish(card.clock_ns(), ending); });
    noting_errors([&] { console.close(); });
    // No thread outlives the run: the synthesis's workers and the sinks'
    // writers, encoders and audio device end with them.
    parallel_.reset();
    sinks_.clear();
    return errors;
}

// The samples rendered since the last wait ended, which the silencing
// writes have changed, have not yet been handed on.
void HostSession::fade_out_voice() {
    if (!synth_) return;
    for (size_t i = 0; i < rendered_count_; ++i)
        rendered_[i] = ClearFade::faded(last_handed_on_, i, ClearFade::STOP_FADE_SAMPLES);
    synth_->fade_out(synth_->position() - rendered_count_, last_handed_on_);
}

// A signal ends the sound where the chip stood: without the fade, a file
// would end on a step. Half a second of silence follows, on the card's
// clock, so that every file and the log end together and a lossy
// encoder's last block decodes to silence: Opus's encoder takes the
// voice's offset away through a 3 Hz high-pass filter, whose tail after a
// stop at full level falls below -60 dBFS after 150 ms, or some 300 ms
// where the offset is larger (a quarter of a second left one render in
// twenty at -57 dBFS in its last 0.1 s).
void HostSession::hand_on_fade() {
    std::vector<int16_t> fade(SAMPLE_RATE_HZ / 2);
    for (size_t i = 0; i < fade.size(); ++i)
        fade[i] = ClearFade::faded(last_handed_on_, i, ClearFade::STOP_FADE_SAMPLES);
    card.advance_ns(uint64_t{1000000000} * fade.size() / SAMPLE_RATE_HZ);
    hand_on(fade.data(), fade.size(), gain, nullptr);
}

// A wait of the speech is rendered in pieces when it is longer than the
// block: the memory a reading takes does not grow with its waits.
void HostSession::render_to(uint64_t sample) {
    if (!synth_) return;
    while (synth_->position() < sample) {
        const size_t count =
            static_cast<size_t>(std::min<uint64_t>(sample - synth_->position(), rendered_.size() - rendered_count_));
        synth_->render(rendered_.data() + rendered_count_, count);
        rendered_count_ += count;
        if (rendered_count_ == rendered_.size()) deliver();
    }
}

// The block is gone from the session before it is handed on: a sink that
// fails on it must not have it handed on again, its gain applied twice.
void HostSession::deliver() {
    if (rendered_count_ == 0) return;
    const size_t count = rendered_count_;
    rendered_count_ = 0;
    hand_on(rendered_.data(), count, gain, nullptr);
}

// A single thread hands the samples up to the end of a wait on at that end,
// with the gain then: the synthesis over cores hands them on later, with
// the gain noted at the end of their wait.
void HostSession::note_gain() {
    if (gains_.empty() || !gains_.back().gain.same_as(gain)) gains_.push_back({last_wait_end_, gain});
    last_wait_end_ = card.clock_sample();
}

// The blocks come in order from the first sample, each within one wait.
void HostSession::hand_on_parallel(int16_t* samples, size_t count, const HeldSamples& held) {
    while (gains_.size() > 1 && gains_[1].sample <= parallel_handed_on_) gains_.pop_front();
    // Not a copy: the table's count, shared with the file's thread, cost a
    // tenth of the reading thread's time.
    const SampleGain& samples_gain = gains_.empty() ? gain : gains_.front().gain;
    parallel_handed_on_ += count;
    hand_on(samples, count, samples_gain, held);
}

// Every sink has the block, though one before it fails on it: a file
// beside a failed one holds the whole reading up to the end.
void HostSession::hand_on(int16_t* samples, size_t count, const SampleGain& samples_gain, const HeldSamples& held) {
    begin_reading();
    if (count > 0) last_handed_on_ = samples[count - 1];
    // A file alone takes the gain to its own thread: a look-up for each
    // sample was a third of the reading thread's time on 6 threads. It
    // keeps the samples where they were made, when they are held.
    if (gain_taker_ != nullptr)
        return held ? gain_taker_->samples_held(samples, count, samples_gain, held)
                    : gain_taker_->samples_before_gain(samples, count, samples_gain);
    samples_gain.apply(samples, count);
    std::exception_ptr failure;
    for (auto& sink : sinks_) {
        if (!sink->takes_audio()) continue;
        try {
            sink->samples(samples, count);
        } catch (const HostError&) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}
