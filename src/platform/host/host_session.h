// One run of the program on Linux: the emulated card, the console, and the
// sinks that the card's output goes to. Audio is rendered up to the card's
// clock before each register write, so that every write takes effect at its
// own sample, and up to the clock after each wait, before the sinks pace it;
// when nothing plays live, this program's own core renders it over several
// cores instead (parallel_synthesis.h), the samples the same. With --ports
// the card in the machine takes the emulated card's place, and the waits
// pass in real time.
#ifndef FM_LUKIJA_HOST_SESSION_H
#define FM_LUKIJA_HOST_SESSION_H

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "emulator/emulated_card.h"
#include "emulator/sample_gain.h"
#include "emulator/speaking_rate.h"
#include "emulator/synthesizer.h"
#include "platform/host/console.h"
#include "platform/host/core_choice.h"
#include "platform/host/hardware_ports.h"
#include "platform/host/parallel_synthesis.h"
#include "platform/host/sink.h"
#include "platform/host/user_text.h"

class HostSession {
public:
    // The workers of a synthesis over several cores; with none, every
    // sample is rendered on the reading's thread.
    explicit HostSession(CoreKind core = CoreKind::ym3812, unsigned synthesis_workers = 0);
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    EmulatedCard card;
    HostConsole console;
    SampleGain gain;                              // of every sink that takes audio
    uint16_t rate_percent = NORMAL_RATE_PERCENT;  // of every wait the core asks for
    std::unique_ptr<UserText> text;               // what text_read hands the core, if anything

    void add_sink(std::unique_ptr<HostSink> sink);

    // The reading is heard as it goes: through the speakers, or the card in
    // the machine.
    bool live() const;

    // The card in the machine from now on, before the reading begins; no
    // sink goes with it.
    void use_hardware_ports() { hardware_ = std::make_unique<HardwarePorts>(); }
    bool on_hardware() const { return hardware_ != nullptr; }

    // The core's port operations. Throw PortError for a port of the card in
    // the machine that is refused or denied.
    uint8_t port_read(uint16_t port) { return hardware_ ? hardware_->read(port) : card.read(port); }
    void port_write(uint16_t port, uint8_t value);

    // Time passing without a bus access: the card's clock moves on, the span
    // is rendered and handed to the sinks, and the sinks pace it.
    void wait(uint64_t ns);

    // The probe's wait, short and unpaced.
    void probe_wait(uint64_t ns);

    // A key or a stop request has stopped the reading: the voice heard is
    // faded out from the end of the last wait, before the speech's
    // silencing writes (clear_fade.h).
    void fade_out_voice();

    // Whether the sinks have begun their files: from the core's first wait,
    // or the first samples handed on, whichever comes first.
    bool reading_begun() const { return begun_; }

    // Renders up to the card's clock, ends a reading cut short with the
    // fade from its last sample, completes every sink and closes its file
    // (begun first, unless the reading is abandoned before it began,
    // when each is left as it was), silences the card in the machine when the reading is cut short,
    // and restores and closes the terminal; only the first call does
    // anything. Returns what failed on the way, each naming its file, in the
    // order it happened.
    std::vector<std::string> close(Ending ending);

private:
    void register_written(uint64_t clock_ns, uint8_t reg, uint8_t value);
    void begin_reading();
    void start_synthesis();
    void render_to(uint64_t sample);
    void deliver();
    void note_gain();
    void hand_on_parallel(int16_t* samples, size_t count, const HeldSamples& held);
    void hand_on_fade();
    void hand_on(int16_t* samples, size_t count, const SampleGain& samples_gain, const HeldSamples& held);

    // A gain and the sample from which the samples handed on have it.
    struct GainFrom {
        uint64_t sample;
        SampleGain gain;
    };

    CoreKind core_;
    unsigned synthesis_workers_;
    std::unique_ptr<HardwarePorts> hardware_;  // with --ports
    bool takes_audio_ = false;                 // a sink does
    std::unique_ptr<Synthesizer> synth_;       // rendering on this thread
    std::unique_ptr<ParallelSynthesis> parallel_;
    std::vector<std::unique_ptr<HostSink>> sinks_;
    HostSink* gain_taker_ = nullptr;  // the one sink of the chip's output, when it applies the gain
    // Of the synthesis over cores, whose samples are handed on after the
    // gain may have changed: the gains still to come, first the current one.
    std::deque<GainFrom> gains_;
    uint64_t last_wait_end_ = 0;
    uint64_t parallel_handed_on_ = 0;  // samples
    std::vector<int16_t> rendered_;    // a fixed block: its first rendered_count_ samples await the sinks
    size_t rendered_count_ = 0;
    int16_t last_handed_on_ = 0;  // before the gain
    bool begun_ = false;
    bool closed_ = false;
};

#endif
