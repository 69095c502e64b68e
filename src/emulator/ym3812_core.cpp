#include "emulator/ym3812_core.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const size_t BLOCK_SAMPLES = 4096;

// The channel (times 2) and operator (0 modulator, 1 carrier) at each offset
// from an operator group's base; -1 where no operator is decoded.
constexpr std::array<int8_t, OPERATOR_OFFSET_BITS + 1> operators_at_offsets() {
    std::array<int8_t, OPERATOR_OFFSET_BITS + 1> at{};
    for (int8_t& entry : at) entry = -1;
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        at[operator_offsets[channel]] = static_cast<int8_t>(2 * channel);
        at[operator_offsets[channel] + CARRIER_OFFSET] = static_cast<int8_t>(2 * channel + 1);
    }
    return at;
}
constexpr std::array<int8_t, OPERATOR_OFFSET_BITS + 1> OPERATOR_AT_OFFSET = operators_at_offsets();

// Key-scale level: attenuation by the top four F-number bits, in envelope
// levels / 4 at block 8; each block lower is 32 levels less.
const uint8_t KSL_ROM[16] = {0, 32, 40, 45, 48, 51, 53, 55, 56, 58, 59, 60, 61, 62, 63, 64};
// Register values 0-3 give none, half, a quarter and all of it (0, 3, 1.5
// and 6 dB per octave).
const uint8_t KSL_SHIFT[4] = {8, 1, 2, 0};

// Tremolo is a triangle over 210 steps of 64 samples, 0 to 105 envelope
// levels, divided by 4 (4.8 dB) or 16 (1.2 dB) by register 0xBD bit 7.
const uint32_t TREMOLO_STEP_SAMPLES = 64;
const uint32_t TREMOLO_STEPS = 210;
// Vibrato has eight steps of 1024 samples, of a depth that register 0xBD
// bit 6 halves or not.
const uint32_t VIBRATO_STEP_SAMPLES = 1024;

const uint16_t PHASE_MASK = 0x3FF;

// A channel's samples are added into the mix, or stored when they are the
// output.
void put(int32_t* mix, int sample) { *mix += sample; }
void put(int16_t* out, int sample) { *out = static_cast<int16_t>(sample); }

}  // namespace

Ym3812OutputRows::Ym3812OutputRows() : rows_(new OutputRow[4 * (SILENT_LEVEL + 1)]) {}

void Ym3812OutputRows::make(uint8_t wave) {
    const std::lock_guard<std::mutex> lock(making_);
    if (made_[wave].load(std::memory_order_relaxed)) return;
    for (int level = 0; level <= SILENT_LEVEL; ++level) {
        OutputRow& row = rows_[wave * (SILENT_LEVEL + 1) + level];
        for (int phase = 0; phase < static_cast<int>(row.size()); ++phase)
            row[phase] = tables_.output(wave, phase, level);
    }
    made_[wave].store(true, std::memory_order_release);
}

bool same_fields(const Ym3812Operator& a, const Ym3812Operator& b, Ym3812Outputs outputs) {
    return true YM3812_OPERATOR_FIELDS(YM3812_SAME_FIELD);
}

bool same_fields(const Ym3812Channel& a, const Ym3812Channel& b, Ym3812Outputs outputs) {
    return true YM3812_CHANNEL_FIELDS(YM3812_SAME_FIELD);
}

bool same_fields(const Ym3812State& a, const Ym3812State& b, Ym3812Outputs outputs) {
    return true YM3812_STATE_FIELDS(YM3812_SAME_FIELD);
}

Ym3812Core::Ym3812Core(std::shared_ptr<Ym3812OutputRows> rows)
    : rows_(std::move(rows)), tables_(rows_->tables()), mix_(BLOCK_SAMPLES) {}

// Writes are decoded by the fields of seam/ym3812.h; the registers it
// does not list are ignored.
void Ym3812Core::write(uint8_t reg, uint8_t value) {
    if (reg == REG_NOTE_SELECT) {
        state_.note_select = (value & NOTE_SELECT) != 0;
        for (Ym3812Channel& ch : state_.channels) ch.quiet = false;
        return;
    }
    if (reg == REG_RHYTHM) {
        state_.tremolo_shift = (value & TREMOLO_DEPTH) ? 2 : 4;
        state_.vibrato_shift = (value & VIBRATO_DEPTH) ? 0 : 1;
        for (Ym3812Channel& ch : state_.channels) ch.quiet = false;
        write_rhythm(value);
        return;
    }
    const int index = reg & CHANNEL_BITS;
    switch (reg & CHANNEL_GROUP_BITS) {
    case REG_FNUM_LOW:
        if (index < CHANNEL_COUNT) {
            Ym3812Channel& ch = state_.channels[index];
            ch.quiet = false;
            ch.fnum = static_cast<uint16_t>((ch.fnum & 0x300) | value);
            write_frequency(ch);
        }
        break;
    case REG_KEY_BLOCK_FNUM:
        if (index < CHANNEL_COUNT) {
            Ym3812Channel& ch = state_.channels[index];
            ch.quiet = false;
            ch.fnum = static_cast<uint16_t>((ch.fnum & 0xFF) | field_of(value, FNUM_HIGH_BITS) << 8);
            ch.block = field_of(value, BLOCK_BITS);
            write_frequency(ch);
            for (Ym3812Operator& op : ch.op) {
                if (value & KEY_ON)
                    key_on(op, KEY_MELODIC, ch.key_scale);
                else
                    key_off(op, KEY_MELODIC, ch.key_scale);
            }
        }
        break;
    case REG_FEEDBACK_CONNECTION:
        if (index < CHANNEL_COUNT) {
            state_.channels[index].quiet = false;
            state_.channels[index].feedback = field_of(value, FEEDBACK_BITS);
            state_.channels[index].additive = (value & ADDITIVE) != 0;
        }
        break;
    default:
        write_operator(reg, value);
        break;
    }
}

void Ym3812Core::write_operator(uint8_t reg, uint8_t value) {
    const int at = OPERATOR_AT_OFFSET[reg & OPERATOR_OFFSET_BITS];
    if (at < 0) return;
    Ym3812Channel& ch = state_.channels[at >> 1];
    Ym3812Operator& op = ch.op[at & 1];
    ch.quiet = false;
    switch (reg & OPERATOR_GROUP_BITS) {
    case REG_CHARACTER:
        op.tremolo = (value & TREMOLO) != 0;
        op.vibrato = (value & VIBRATO) != 0;
        op.sustaining = (value & SUSTAINING) != 0;
        op.key_scale_rate = (value & KEY_SCALE_RATE) != 0;
        op.multiple = field_of(value, MULTIPLE_BITS);
        update_rate(op, ch.key_scale);
        break;
    case REG_SCALE_LEVEL:
        op.key_scale_level = field_of(value, KEY_SCALE_LEVEL_BITS);
        op.total_level = field_of(value, TOTAL_LEVEL_BITS);
        break;
    case REG_ATTACK_DECAY:
        op.attack_rate = field_of(value, ATTACK_RATE_BITS);
        op.decay_rate = field_of(value, DECAY_RATE_BITS);
        update_rate(op, ch.key_scale);
        break;
    case REG_SUSTAIN_RELEASE:
        op.sustain_level = field_of(value, SUSTAIN_LEVEL_BITS);
        if (op.sustain_level == 0x0F) op.sustain_level = 0x1F;
        op.release_rate = field_of(value, RELEASE_RATE_BITS);
        update_rate(op, ch.key_scale);
        break;
    case REG_WAVE:
        op.wave = field_of(value, WAVE_BITS);
        break;
    }
}

// The key scale and the key-scale level follow the F-number and block as
// they are written.
void Ym3812Core::write_frequency(Ym3812Channel& ch) {
    const int top_bit = state_.note_select ? 8 : 9;
    ch.key_scale = static_cast<uint8_t>(ch.block << 1 | ((ch.fnum >> top_bit) & 1));
    const int ksl = (KSL_ROM[ch.fnum >> 6] << 2) - ((8 - ch.block) << 5);
    ch.ksl_attenuation = static_cast<uint8_t>(ksl < 0 ? 0 : ksl);
    for (Ym3812Operator& op : ch.op) update_rate(op, ch.key_scale);
}

void Ym3812Core::generate(int16_t* out, size_t count) {
    while (count > 0) {
        const size_t n = std::min(count, BLOCK_SAMPLES);
        render_block(out, n);
        out += n;
        count -= n;
    }
}

void Ym3812Core::advance(size_t count) {
    while (count > 0) {
        const size_t n = std::min(count, BLOCK_SAMPLES);
        advance_block(n);
        count -= n;
    }
}

// A silent channel stands still, as render_block leaves it; the drums are
// rendered, their outputs being what the noise and phases make anew each
// sample.
void Ym3812Core::advance_block(size_t count) {
    const bool rhythm = (state_.rhythm & RHYTHM_MODE) != 0;
    for (int index = 0; index < (rhythm ? FIRST_DRUM_CHANNEL : CHANNEL_COUNT); ++index) {
        Ym3812Channel& ch = state_.channels[index];
        if (!ch.quiet) ch.quiet = silent(ch);
        if (!ch.quiet) advance_channel(ch, count);
    }
    if (rhythm) {
        std::fill(mix_.begin(), mix_.begin() + static_cast<long>(count), 0);
        render_rhythm(mix_.data(), count);
    }
    state_.sample += count;
    state_.tremolo = tremolo_for(state_.sample);
}

// What render_channel does to the operators, without the samples: each
// operator's phase and envelope move on their own, the phase step changing
// only with the vibrato, the envelope only where it may step.
void Ym3812Core::advance_channel(Ym3812Channel& ch, size_t count) {
    for (Ym3812Operator& op : ch.op) {
        if (!op.vibrato) {
            op.phase += operator_increment(ch, op, state_.sample) * static_cast<uint32_t>(count);
        } else {
            for (uint64_t sample = state_.sample, end = state_.sample + count; sample < end;) {
                const uint64_t run =
                    std::min<uint64_t>(end - sample, VIBRATO_STEP_SAMPLES - sample % VIBRATO_STEP_SAMPLES);
                op.phase += operator_increment(ch, op, sample) * static_cast<uint32_t>(run);
                sample += run;
            }
        }
        for (uint64_t sample = state_.sample, end = state_.sample + count; sample < end;) {
            const uint32_t steady = envelope_steady_samples(op, static_cast<uint16_t>(sample));
            if (steady == RUN_FOREVER) break;
            const uint64_t run = std::min<uint64_t>(end - sample, uint64_t{steady} + 1);
            step_envelope(op, static_cast<uint16_t>(sample + run - 1), ch.key_scale);
            sample += run;
        }
    }
}

int Ym3812Core::least_attenuation() const {
    int least = SILENT_LEVEL;
    for (const Ym3812Channel& ch : state_.channels)
        if (!silent(ch))
            for (const Ym3812Operator& op : ch.op) least = std::min(least, attenuation(ch, op));
    return least;
}

// The tremolo that sample `sample` uses, as the chip computes it at the end
// of the sample before: a change of its depth in register 0xBD shows one
// sample late.
uint8_t Ym3812Core::tremolo_for(uint64_t sample) const {
    const uint32_t step = static_cast<uint32_t>((sample / TREMOLO_STEP_SAMPLES) % TREMOLO_STEPS);
    const uint32_t triangle = step < TREMOLO_STEPS / 2 ? step : TREMOLO_STEPS - step;
    return static_cast<uint8_t>(triangle >> state_.tremolo_shift);
}

// The chip adds the channels up and clips the sum to 16 bits. A channel
// that sounds alone cannot reach the limits (its two operators give at most
// 8170) and goes straight to the output.
void Ym3812Core::render_block(int16_t* out, size_t count) {
    const bool rhythm = (state_.rhythm & RHYTHM_MODE) != 0;
    int sounding[CHANNEL_COUNT];
    int sounding_count = 0;
    for (int index = 0; index < (rhythm ? FIRST_DRUM_CHANNEL : CHANNEL_COUNT); ++index) {
        Ym3812Channel& ch = state_.channels[index];
        if (!ch.quiet) ch.quiet = silent(ch);
        if (!ch.quiet) sounding[sounding_count++] = index;
    }
    if (!rhythm && sounding_count <= 1) {
        if (sounding_count == 0)
            std::fill(out, out + count, 0);
        else
            render_channel(state_.channels[sounding[0]], sounding[0] >= FIRST_DRUM_CHANNEL, out, count);
    } else {
        int32_t* mix = mix_.data();
        std::fill(mix, mix + count, 0);
        for (int i = 0; i < sounding_count; ++i)
            render_channel(state_.channels[sounding[i]], sounding[i] >= FIRST_DRUM_CHANNEL, mix, count);
        if (rhythm) render_rhythm(mix, count);
        for (size_t i = 0; i < count; ++i) out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
    }
    state_.sample += count;
    state_.tremolo = tremolo_for(state_.sample);
}

// A channel whose operators are off, whose phases stand still and whose
// outputs are zero and would stay zero adds nothing until it is written to.
bool Ym3812Core::silent(const Ym3812Channel& ch) const {
    const uint16_t deepest_vibrato = static_cast<uint16_t>(ch.fnum + ((ch.fnum >> 7) & 7));
    for (const Ym3812Operator& op : ch.op) {
        if (op.stage != Ym3812EnvelopeStage::off || op.out != 0 || op.previous_out != 0) return false;
        if (phase_increment(op, deepest_vibrato, ch.block) != 0) return false;
        // Fully attenuated, an operator still gives -1 where the sine is negated.
        if (tables_.wave[op.wave][(op.phase >> 9) & PHASE_MASK] >= 0x8000) return false;
    }
    return true;
}

// A loop for each feedback level, whose shifts are then constants (at level
// 7, the book's commonest, the shift cancels against the scaling of the
// index: the book renders some 10 % faster), and for each slot order.
template <typename Sample>
Ym3812Core::RunRenderer<Sample> Ym3812Core::run_renderer(int feedback, bool late_carrier) {
    // clang-format off
    static constexpr RunRenderer<Sample> RENDERERS[8][2] = {
        {&Ym3812Core::render_run<0, false, Sample>, &Ym3812Core::render_run<0, true, Sample>},
        {&Ym3812Core::render_run<1, false, Sample>, &Ym3812Core::render_run<1, true, Sample>},
        {&Ym3812Core::render_run<2, false, Sample>, &Ym3812Core::render_run<2, true, Sample>},
        {&Ym3812Core::render_run<3, false, Sample>, &Ym3812Core::render_run<3, true, Sample>},
        {&Ym3812Core::render_run<4, false, Sample>, &Ym3812Core::render_run<4, true, Sample>},
        {&Ym3812Core::render_run<5, false, Sample>, &Ym3812Core::render_run<5, true, Sample>},
        {&Ym3812Core::render_run<6, false, Sample>, &Ym3812Core::render_run<6, true, Sample>},
        {&Ym3812Core::render_run<7, false, Sample>, &Ym3812Core::render_run<7, true, Sample>},
    };
    // clang-format on
    return RENDERERS[feedback][late_carrier];
}

// A run ends where an envelope may step, where the tremolo or the vibrato
// moves on for an operator that uses it, or at the end of the block. The
// envelope steps inside a run are no-ops, so only its last sample's step is
// taken.
template <typename Sample>
void Ym3812Core::render_channel(Ym3812Channel& ch, bool late_carrier, Sample* out, size_t count) {
    const RunRenderer<Sample> render = run_renderer<Sample>(ch.feedback, late_carrier);
    const bool trembles = ch.op[0].tremolo || ch.op[1].tremolo;
    const bool vibrates = ch.op[0].vibrato || ch.op[1].vibrato;
    Ym3812OperatorRun runs[2];
    bool stepped[2] = {true, true};
    uint64_t sample = state_.sample;
    size_t done = 0;
    while (done < count) {
        const uint16_t timer = static_cast<uint16_t>(sample);
        uint64_t run = count - done;
        for (const Ym3812Operator& op : ch.op) {
            const uint32_t steady = envelope_steady_samples(op, timer);
            if (steady != RUN_FOREVER) run = std::min<uint64_t>(run, uint64_t{steady} + 1);
        }
        // The first sample of a block takes the tremolo of the last one made.
        const uint8_t tremolo = !trembles ? 0 : done == 0 ? state_.tremolo : tremolo_for(sample);
        if (trembles) {
            uint64_t steady = TREMOLO_STEP_SAMPLES - sample % TREMOLO_STEP_SAMPLES;
            if (steady == 1) steady += TREMOLO_STEP_SAMPLES;
            if (tremolo != tremolo_for(sample + 1)) steady = 1;
            run = std::min(run, steady);
        }
        if (vibrates) run = std::min<uint64_t>(run, VIBRATO_STEP_SAMPLES - sample % VIBRATO_STEP_SAMPLES);

        // An operator's output row changes only when its envelope has
        // stepped or its tremolo moves on; its phase step only when its
        // vibrato does.
        for (int k = 0; k < 2; ++k) {
            const Ym3812Operator& op = ch.op[k];
            if (stepped[k] || op.tremolo) runs[k].output = operator_output(ch, op, tremolo);
            if (done == 0 || op.vibrato) runs[k].increment = operator_increment(ch, op, sample);
        }
        (this->*render)(ch, runs[0], runs[1], out + done, static_cast<size_t>(run));

        const uint16_t last_timer = static_cast<uint16_t>(sample + run - 1);
        for (int k = 0; k < 2; ++k) {
            const int16_t envelope = ch.op[k].envelope;
            step_envelope(ch.op[k], last_timer, ch.key_scale);
            stepped[k] = ch.op[k].envelope != envelope;
        }
        sample += run;
        done += static_cast<size_t>(run);
    }
}

Ym3812OperatorRun Ym3812Core::operator_run(const Ym3812Channel& ch, const Ym3812Operator& op, uint64_t sample,
                                           uint8_t tremolo) {
    return {operator_output(ch, op, tremolo), operator_increment(ch, op, sample)};
}

// The row of the operator's waveform at the sum of its envelope, total
// level, key-scale level and tremolo.
const int32_t* Ym3812Core::operator_output(const Ym3812Channel& ch, const Ym3812Operator& op, uint8_t tremolo) {
    return rows_->row(op.wave, attenuation(ch, op) + (op.tremolo ? tremolo : 0));
}

int Ym3812Core::attenuation(const Ym3812Channel& ch, const Ym3812Operator& op) const {
    return op.envelope + op.total_level * 4 + (ch.ksl_attenuation >> KSL_SHIFT[op.key_scale_level]);
}

uint32_t Ym3812Core::operator_increment(const Ym3812Channel& ch, const Ym3812Operator& op, uint64_t sample) const {
    uint16_t fnum = ch.fnum;
    if (op.vibrato) {
        // The top three F-number bits set the depth: full at steps 2 and 6,
        // half at 1, 3, 5 and 7, none at 0 and 4; negative in the second half.
        const uint32_t step = static_cast<uint32_t>(sample / VIBRATO_STEP_SAMPLES) & 7;
        int depth = (fnum >> 7) & 7;
        if ((step & 3) == 0)
            depth = 0;
        else if (step & 1)
            depth >>= 1;
        depth >>= state_.vibrato_shift;
        fnum = static_cast<uint16_t>(fnum + ((step & 4) ? -depth : depth));
    }
    return phase_increment(op, fnum, ch.block);
}

// One sample: the modulator, phase-modulated by its own last two outputs
// when feedback is on; the carrier, phase-modulated by the modulator unless
// the connection is additive, when both are heard. Channels 6-8 reach the
// mix a sample late on the carrier's side, as the chip's slot order has it.
// Without feedback the modulator's output does not feed back into the next
// sample's, and the samples need not wait for each other.
template <int FEEDBACK, bool LATE_CARRIER, typename Sample>
void Ym3812Core::render_run(Ym3812Channel& ch, const Ym3812OperatorRun& mod, const Ym3812OperatorRun& car, Sample* out,
                            size_t count) {
    Ym3812Operator& m = ch.op[0];
    Ym3812Operator& c = ch.op[1];
    const int32_t* const mod_output = mod.output;
    const int32_t* const car_output = car.output;
    const uint32_t mod_increment = mod.increment;
    const uint32_t car_increment = car.increment;
    const int feedback_shift = 9 - FEEDBACK;
    const int additive_mask = ch.additive ? -1 : 0;

    uint32_t mod_phase = m.phase;
    uint32_t car_phase = c.phase;
    int mod_out = m.out;
    int mod_previous = m.previous_out;
    int car_out = c.out;
    for (Sample* const end = out + count; out != end; ++out) {
        mod_phase += mod_increment;
        const unsigned mod_index = (mod_phase >> 9) & PHASE_MASK;
        const int behind = mod_previous;
        mod_previous = mod_out;
        // P + ((a + b) >> s) is ((P << s) + a + b) >> s: only the last sum
        // waits for the output before, which each sample waits for.
        const int ahead = FEEDBACK ? static_cast<int>(mod_index << feedback_shift) + behind : 0;
        mod_out = mod_output[FEEDBACK ? ((ahead + mod_out) >> feedback_shift) & PHASE_MASK : mod_index];
        car_phase += car_increment;
        const int car_new = car_output[((car_phase >> 9) + (mod_out & ~additive_mask)) & PHASE_MASK];
        put(out, (mod_out & additive_mask) + (LATE_CARRIER ? car_out : car_new));
        car_out = car_new;
    }
    m.phase = mod_phase;
    c.phase = car_phase;
    m.out = static_cast<int16_t>(mod_out);
    m.previous_out = static_cast<int16_t>(mod_previous);
    c.out = static_cast<int16_t>(car_out);
}

std::unique_ptr<SynthCore> make_ym3812_core() { return std::make_unique<Ym3812Core>(); }
