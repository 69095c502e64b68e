// This program's own YM3812 core. It follows the chip as libadplug's Nuked
// OPL3 core models it in its OPL2-compatible mode, sample for sample, but
// computes only the channels that can make a sound, and a channel's samples
// in runs over which its envelopes, tremolo and vibrato stand still. Its
// state can be taken, compared and set, so that stretches of one reading
// can be rendered side by side (synthesis_segments.h).
#ifndef FM_LUKIJA_YM3812_CORE_H
#define FM_LUKIJA_YM3812_CORE_H

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "emulator/synth_core.h"
#include "emulator/ym3812_operator.h"
#include "emulator/ym3812_tables.h"
#include "seam/ym3812.h"

using Ym3812ChannelOperators = std::array<Ym3812Operator, 2>;  // modulator, carrier

#define YM3812_CHANNEL_FIELDS(FIELD)                                                           \
    FIELD(course, Ym3812ChannelOperators, op, {})                                              \
    FIELD(course, uint16_t, fnum, 0) /* 10 bits */                                             \
    FIELD(course, uint8_t, block, 0)                                                           \
    FIELD(course, uint8_t, key_scale, 0)       /* block and one F-number bit, for the rates */ \
    FIELD(course, uint8_t, ksl_attenuation, 0) /* envelope levels at full key-scale level */   \
    FIELD(course, uint8_t, feedback, 0)                                                        \
    FIELD(course, bool, additive, false)                                                       \
    FIELD(cache, bool, quiet, false) /* found silent, and not written to since */

struct Ym3812Channel {
    YM3812_CHANNEL_FIELDS(YM3812_DECLARE_FIELD)
};

bool same_fields(const Ym3812Channel& a, const Ym3812Channel& b, Ym3812Outputs outputs);

// An operator's output at each 10-bit phase, for one waveform and one
// envelope attenuation. Entries of 32 bits: the book renders some 15 %
// faster than with sign-extended 16-bit ones.
using OutputRow = std::array<int32_t, 1024>;

// The rows of every waveform at every level up to SILENT_LEVEL, a
// waveform's all made from the ROMs when it is first played: an operator
// looks up one table a sample where the chip reads two. At most 6 MB,
// however long the reading (the book reads sines alone: 1.5 MB); cores that
// render side by side share one set, which any of them may fill.
class Ym3812OutputRows {
public:
    Ym3812OutputRows();

    const Ym3812Tables& tables() const { return tables_; }

    const int32_t* row(uint8_t wave, int level) {
        if (!made_[wave].load(std::memory_order_acquire)) make(wave);
        return rows_[wave * (SILENT_LEVEL + 1) + std::min(level, SILENT_LEVEL)].data();
    }

private:
    void make(uint8_t wave);

    const Ym3812Tables tables_;
    std::unique_ptr<OutputRow[]> rows_;
    std::array<std::atomic<bool>, 4> made_{};
    std::mutex making_;
};

using Ym3812Channels = std::array<Ym3812Channel, CHANNEL_COUNT>;

// Everything the core carries from one sample to the next. The noise of
// the hi-hat, snare and cymbal is a 23-bit shift register stepped every
// sample, here only when rhythm mode needs it: it is the same for every
// state at the same sample, whatever the chip does, and found again from it.
#define YM3812_STATE_FIELDS(FIELD)                                                                           \
    FIELD(course, Ym3812Channels, channels, {})                                                              \
    FIELD(course, uint64_t, sample, 0) /* samples since the reset; its low 16 bits are the envelope timer */ \
    FIELD(course, uint8_t, tremolo, 0) /* the tremolo in envelope levels, as last computed */                \
    FIELD(course, uint8_t, tremolo_shift, 4)                                                                 \
    FIELD(course, uint8_t, vibrato_shift, 1)                                                                 \
    FIELD(course, bool, note_select, false) /* register 0x08 bit 6 */                                        \
    FIELD(course, uint8_t, rhythm, 0)       /* register 0xBD bits 5-0 */                                     \
    FIELD(cache, uint32_t, noise, 0x306600)                                                                  \
    FIELD(cache, uint64_t, noise_sample, 0) /* the sample noise belongs to */

struct Ym3812State {
    YM3812_STATE_FIELDS(YM3812_DECLARE_FIELD)
};

bool same_fields(const Ym3812State& a, const Ym3812State& b, Ym3812Outputs outputs);

// True when two states give the same output from here on, whatever is
// written: equal in every field but the caches.
inline bool same_course(const Ym3812State& a, const Ym3812State& b) {
    return same_fields(a, b, Ym3812Outputs::compared);
}

// What one operator needs through a run of samples.
struct Ym3812OperatorRun {
    const int32_t* output;  // an OutputRow
    uint32_t increment;
};

class Ym3812Core : public SynthCore {
public:
    explicit Ym3812Core(std::shared_ptr<Ym3812OutputRows> rows = std::make_shared<Ym3812OutputRows>());

    void write(uint8_t reg, uint8_t value) override;
    void generate(int16_t* out, size_t count) override;

    // The state as generate(count) leaves it, without making the samples:
    // all but the operators' last outputs, which only the samples make
    // (and which it leaves as they were, but in rhythm mode).
    void advance(size_t count);

    const Ym3812State& state() const { return state_; }
    void set_state(const Ym3812State& state) { state_ = state; }

    // The least attenuation, in envelope levels, of any operator of a
    // channel that can sound, tremolo aside; SILENT_LEVEL when none is
    // louder.
    int least_attenuation() const;

private:
    static const int FIRST_DRUM_CHANNEL = 6;

    void write_operator(uint8_t reg, uint8_t value);
    void write_frequency(Ym3812Channel& ch);
    void write_rhythm(uint8_t value);
    void render_block(int16_t* out, size_t count);
    void advance_block(size_t count);
    void advance_channel(Ym3812Channel& ch, size_t count);
    int attenuation(const Ym3812Channel& ch, const Ym3812Operator& op) const;
    template <typename Sample>
    void render_channel(Ym3812Channel& ch, bool late_carrier, Sample* out, size_t count);
    template <int FEEDBACK, bool LATE_CARRIER, typename Sample>
    void render_run(Ym3812Channel& ch, const Ym3812OperatorRun& mod, const Ym3812OperatorRun& car, Sample* out,
                    size_t count);
    template <typename Sample>
    using RunRenderer = void (Ym3812Core::*)(Ym3812Channel&, const Ym3812OperatorRun&, const Ym3812OperatorRun&,
                                             Sample*, size_t);
    template <typename Sample>
    static RunRenderer<Sample> run_renderer(int feedback, bool late_carrier);
    void render_rhythm(int32_t* mix, size_t count);
    void step_noise();
    Ym3812OperatorRun operator_run(const Ym3812Channel& ch, const Ym3812Operator& op, uint64_t sample, uint8_t tremolo);
    const int32_t* operator_output(const Ym3812Channel& ch, const Ym3812Operator& op, uint8_t tremolo);
    uint32_t operator_increment(const Ym3812Channel& ch, const Ym3812Operator& op, uint64_t sample) const;
    bool silent(const Ym3812Channel& ch) const;
    uint8_t tremolo_for(uint64_t sample) const;

    std::shared_ptr<Ym3812OutputRows> rows_;
    const Ym3812Tables& tables_;
    Ym3812State state_;
    std::vector<int32_t> mix_;
};

// An operator's output at a phase; bits 10 and up are ignored.
inline int output(const Ym3812OperatorRun& run, unsigned phase) { return run.output[phase & 0x3FF]; }

#endif
