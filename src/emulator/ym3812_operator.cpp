#include "emulator/ym3812_operator.h"

namespace {

const uint8_t MAX_RATE = 60;
const uint8_t INSTANT_ATTACK = 15;  // rate / 4 at which the attack takes no time

// Twice the frequency multiple of each register value: 1/2, 1, 2, ... 10,
// 10, 12, 12, 15, 15 (11, 13 and 14 are not on the chip).
const uint8_t MULTIPLE_X2[16] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 20, 24, 24, 30, 30};

// Rates 4-51 step by 1 on every 2^(12 - rate / 4)th sample, but only on some
// of each eight such samples: bit j of the mask for rate % 4 says whether
// the jth of them steps (4, 5, 6 or 7 of 8).
const uint8_t SLOW_STEPS[4] = {0xAA, 0xBA, 0xEE, 0xFE};
// Rates 52-63 step every sample by 1 << (rate / 4 - 13), doubled on the
// samples whose bit is set in the mask for rate % 4.
const uint8_t FAST_DOUBLES[4] = {0x00, 0x03, 0x33, 0x3F};
const uint8_t FIRST_FAST = 13;  // rate / 4

uint8_t register_rate(const Ym3812Operator& op) {
    switch (op.stage) {
    case Ym3812EnvelopeStage::off:
    case Ym3812EnvelopeStage::attack:
        return op.attack_rate;
    case Ym3812EnvelopeStage::decay:
        return op.decay_rate;
    default:
        return op.release_rate;
    }
}

// Rates 1-11 of the register are slow enough that the timer's low bits
// gate them.
int timer_shift(uint8_t rate) { return 12 - (rate >> 2); }

int increment(uint8_t rate, uint16_t timer) {
    if (rate == 0) return 0;
    const int high = rate >> 2;
    const int low = rate & 3;
    if (high >= FIRST_FAST) {
        const int doubled = (FAST_DOUBLES[low] >> (timer & 7)) & 1;
        return (1 + doubled) << (high - FIRST_FAST);
    }
    const int shift = timer_shift(rate);
    if ((timer & ((1u << shift) - 1)) != 0) return 0;
    return (SLOW_STEPS[low] >> ((timer >> shift) & 7)) & 1;
}

bool holds_forever(const Ym3812Operator& op) {
    return op.stage == Ym3812EnvelopeStage::off || (op.stage == Ym3812EnvelopeStage::sustain && op.sustaining);
}

bool releasing(const Ym3812Operator& op) {
    return op.stage == Ym3812EnvelopeStage::release || (op.stage == Ym3812EnvelopeStage::sustain && !op.sustaining);
}

// A stage that ends on the next step whatever the timer says.
bool stage_ends(const Ym3812Operator& op) {
    switch (op.stage) {
    case Ym3812EnvelopeStage::attack:
        return op.envelope == 0;
    case Ym3812EnvelopeStage::decay:
        return op.envelope >= op.sustain_level << 4;
    default:
        return releasing(op) && op.envelope >= ENVELOPE_SILENT;
    }
}

void enter(Ym3812Operator& op, Ym3812EnvelopeStage stage, uint8_t key_scale) {
    op.stage = stage;
    update_rate(op, key_scale);
}

}  // namespace

// The key scale is 0-15; with the operator's KSR bit clear only its top two
// bits count.
void update_rate(Ym3812Operator& op, uint8_t key_scale) {
    const uint8_t reg = register_rate(op);
    if (reg == 0) {
        op.rate = 0;
        return;
    }
    const int rate = reg * 4 + (op.key_scale_rate ? key_scale : key_scale >> 2);
    op.rate = static_cast<uint8_t>(rate > MAX_RATE ? MAX_RATE : rate);
}

// A key-on restarts the phase; an attack at the top rate skips straight to
// the decay at full level. A key-on of a sounding operator changes nothing.
void key_on(Ym3812Operator& op, uint8_t key, uint8_t key_scale) {
    const bool sounding = op.keys != 0;
    op.keys |= key;
    if (sounding) return;
    enter(op, Ym3812EnvelopeStage::attack, key_scale);
    if ((op.rate >> 2) == INSTANT_ATTACK) {
        enter(op, Ym3812EnvelopeStage::decay, key_scale);
        op.envelope = 0;
    }
    op.phase = 0;
}

void key_off(Ym3812Operator& op, uint8_t key, uint8_t key_scale) {
    if (op.keys == 0) return;
    op.keys &= static_cast<uint8_t>(~key);
    if (op.keys == 0) enter(op, Ym3812EnvelopeStage::release, key_scale);
}

// The attack falls exponentially (by a fraction of what is left), the other
// stages rise linearly. A stage that has reached its end moves on at the
// next step without moving the level. An operator that is not sustaining
// releases from the end of its decay.
void step_envelope(Ym3812Operator& op, uint16_t timer, uint8_t key_scale) {
    const int inc = increment(op.rate, timer);
    switch (op.stage) {
    case Ym3812EnvelopeStage::off:
        return;
    case Ym3812EnvelopeStage::attack:
        if (op.envelope == 0) {
            enter(op, Ym3812EnvelopeStage::decay, key_scale);
        } else {
            const int level = op.envelope + ((~op.envelope * inc) >> 3);
            op.envelope = static_cast<int16_t>(level < 0 ? 0 : level);
        }
        return;
    case Ym3812EnvelopeStage::decay:
        if (op.envelope >= op.sustain_level << 4)
            enter(op, Ym3812EnvelopeStage::sustain, key_scale);
        else
            op.envelope = static_cast<int16_t>(op.envelope + inc);
        return;
    case Ym3812EnvelopeStage::sustain:
    case Ym3812EnvelopeStage::release:
        if (!releasing(op)) return;
        if (op.envelope >= ENVELOPE_SILENT) {
            enter(op, Ym3812EnvelopeStage::off, key_scale);
            op.envelope = ENVELOPE_SILENT;
        } else {
            op.envelope = static_cast<int16_t>(op.envelope + inc);
        }
        return;
    }
}

// A slow rate stands still on the samples that the timer's low bits hold
// back and on those of the others that its pattern skips: the first that
// steps is the pattern's next set bit.
uint32_t envelope_steady_samples(const Ym3812Operator& op, uint16_t timer) {
    if (holds_forever(op)) return RUN_FOREVER;
    if (stage_ends(op)) return 0;
    if (op.rate == 0) return RUN_FOREVER;
    const int shift = timer_shift(op.rate);
    if (shift < 0) return 0;
    const uint32_t period = 1u << shift;
    const uint32_t first = static_cast<uint32_t>(-timer & (period - 1));
    const unsigned at = ((timer + first) >> shift) & 7;
    const unsigned pattern = SLOW_STEPS[op.rate & 3];
    const unsigned ahead = (pattern >> at | pattern << (8 - at)) & 0xFF;
    return first + static_cast<uint32_t>(__builtin_ctz(ahead)) * period;
}

// The F-number, doubled once per block, is the phase step in units of
// 1/2^20 of a period at multiple 1.
uint32_t phase_increment(const Ym3812Operator& op, uint16_t fnum, uint8_t block) {
    const uint32_t base = (uint32_t{fnum} << block) >> 1;
    return (base * MULTIPLE_X2[op.multiple]) >> 1;
}
