// Where a reading goes: the speakers, a sound file, a register log. The host
// session hands each sink what it takes, in the order it happened.
#ifndef FM_LUKIJA_SINK_H
#define FM_LUKIJA_SINK_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "emulator/sample_gain.h"
#include "platform/host/host_error.h"

// The chip's output reaches the sinks in blocks of at most a third of a
// second: everything rendered up to each wait of the speech, and as it
// fills within a longer one.
constexpr size_t HANDED_ON_SAMPLES = 16384;

// A share in the memory of samples handed on, for a sink that writes them
// after the call: the samples stay where they were made until it lets go.
using HeldSamples = std::shared_ptr<void>;

// The reading's title, in Latin-1, as a file's tags name it: asked for
// only when the file needs it, since a user's text gives its title line as
// it is read.
using ReadingTitle = std::function<std::string()>;

enum class Ending {
    finished,     // the reading is over: let what was sent play out
    interrupted,  // a signal or an error ends the program: stop at once
    abandoned,    // an error before the reading began: leave each file as it was
};

class HostSink {
public:
    virtual ~HostSink() = default;

    // True when the sink takes the chip's output as samples; without such a
    // sink nothing is synthesised.
    virtual bool takes_audio() const { return false; }

    // True when the sink plays the reading as it goes, so that the echo has
    // to keep step with it.
    virtual bool live() const { return false; }

    // The reading has begun: a file sink replaces what its file held and
    // writes its header. Until then a sink keeps its file as it found it,
    // so that a run that fails before it reads anything loses no file.
    virtual void begin() {}

    // The chip's output in order, signed 16-bit mono at the chip's rate.
    virtual void samples(const int16_t*, size_t) {}

    // True when the sink applies the reading's gain itself, off the
    // reading's thread; then, as the only sink of the chip's output, it takes
    // the samples before the gain, with it.
    virtual bool takes_gain() const { return false; }
    virtual void samples_before_gain(const int16_t*, size_t, const SampleGain&) {}
    // The same, the samples held by held, which the sink may keep to write
    // them later instead of copying them; it may change them.
    virtual void samples_held(int16_t* data, size_t count, const SampleGain& gain, const HeldSamples& /*held*/) {
        samples_before_gain(data, count, gain);
    }

    // A register write that reached the chip, at clock_ns on the card's clock.
    virtual void register_written(uint64_t /*clock_ns*/, uint8_t /*reg*/, uint8_t /*value*/) {}

    // After each wait, once its span is rendered: a live output blocks here
    // until the listener has caught up with the card's clock, or a signal
    // arrives.
    virtual void pace(uint64_t /*clock_ns*/) {}

    // Completes the output, or for abandoned leaves its file as it was (a
    // file it created is removed); the card's clock stands at end_ns.
    virtual void finish(uint64_t end_ns, Ending ending) = 0;
};

// A sink that cannot write its file; the message names the file.
class SinkError : public HostError {
public:
    using HostError::HostError;
};

#endif
