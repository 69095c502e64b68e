// Rhythm mode: channels 6-8 become five drums. The bass drum is channel 6
// as a two-operator voice; the hi-hat (7, modulator), snare (7, carrier),
// tom-tom (8, modulator) and cymbal (8, carrier) each sound one operator at
// a phase made from the noise and the hi-hat's and cymbal's phases. Every
// drum reaches the mix at twice its level.
#include "emulator/ym3812_core.h"

namespace {

const uint32_t NOISE_TAPS = 0x800302;

const uint8_t RHYTHM_BITS = RHYTHM_MODE | KEY_BASS_DRUM | KEY_SNARE | KEY_TOM_TOM | KEY_CYMBAL | KEY_HI_HAT;

void key_drum(Ym3812Operator& op, bool on, uint8_t key_scale) {
    if (on)
        key_on(op, KEY_DRUM, key_scale);
    else
        key_off(op, KEY_DRUM, key_scale);
}

unsigned phase_of(const Ym3812Operator& op) { return (op.phase >> 9) & 0x3FF; }

// The hi-hat's and cymbal's shared square: three bits of their phases.
unsigned ring_bit(unsigned hi_hat, unsigned cymbal) {
    return ((hi_hat & 0x08) | (((hi_hat >> 5) ^ hi_hat) & 0x04) | (((cymbal >> 2) ^ cymbal) & 0x08)) != 0;
}

}  // namespace

// Leaving rhythm mode lifts the drum keys; the channels' own keys stay.
void Ym3812Core::write_rhythm(uint8_t value) {
    state_.rhythm = value & RHYTHM_BITS;
    Ym3812Channel& bass = state_.channels[6];
    Ym3812Channel& hi_hat_snare = state_.channels[7];
    Ym3812Channel& tom_cymbal = state_.channels[8];
    if (!(state_.rhythm & RHYTHM_MODE)) {
        for (int index = FIRST_DRUM_CHANNEL; index < CHANNEL_COUNT; ++index)
            for (Ym3812Operator& op : state_.channels[index].op)
                key_off(op, KEY_DRUM, state_.channels[index].key_scale);
        return;
    }
    key_drum(hi_hat_snare.op[0], state_.rhythm & KEY_HI_HAT, hi_hat_snare.key_scale);
    key_drum(tom_cymbal.op[1], state_.rhythm & KEY_CYMBAL, tom_cymbal.key_scale);
    key_drum(tom_cymbal.op[0], state_.rhythm & KEY_TOM_TOM, tom_cymbal.key_scale);
    key_drum(hi_hat_snare.op[1], state_.rhythm & KEY_SNARE, hi_hat_snare.key_scale);
    for (Ym3812Operator& op : bass.op) key_drum(op, state_.rhythm & KEY_BASS_DRUM, bass.key_scale);
}

void Ym3812Core::step_noise() {
    if (state_.noise & 1) state_.noise ^= NOISE_TAPS;
    state_.noise >>= 1;
}

// Sample by sample, in the chip's slot order: the three modulators, the mix
// (which takes the carriers' outputs of the sample before), the three
// carriers. The cymbal's phase is read before and after it moves on.
void Ym3812Core::render_rhythm(int32_t* mix, size_t count) {
    for (; state_.noise_sample < state_.sample; ++state_.noise_sample) step_noise();
    Ym3812Channel& bass = state_.channels[6];
    Ym3812Channel& hi_hat_snare = state_.channels[7];
    Ym3812Channel& tom_cymbal = state_.channels[8];
    Ym3812Operator& hi_hat = hi_hat_snare.op[0];
    Ym3812Operator& cymbal = tom_cymbal.op[1];
    for (size_t i = 0; i < count; ++i) {
        const uint64_t sample = state_.sample + i;
        const uint8_t tremolo = i == 0 ? state_.tremolo : tremolo_for(sample);
        const auto advance = [&](Ym3812Channel& ch, Ym3812Operator& op) {
            const Ym3812OperatorRun run = operator_run(ch, op, sample, tremolo);
            op.phase += run.increment;
            step_envelope(op, static_cast<uint16_t>(sample), ch.key_scale);
            return run;
        };
        const unsigned noise = state_.noise & 1;

        Ym3812Operator& bass_mod = bass.op[0];
        const int feedback = bass.feedback != 0 ? (bass_mod.previous_out + bass_mod.out) >> (9 - bass.feedback) : 0;
        for (int index = FIRST_DRUM_CHANNEL; index < CHANNEL_COUNT; ++index)
            state_.channels[index].op[0].previous_out = state_.channels[index].op[0].out;
        const Ym3812OperatorRun bass_mod_run = advance(bass, bass_mod);
        const Ym3812OperatorRun hi_hat_run = advance(hi_hat_snare, hi_hat);
        const Ym3812OperatorRun tom_run = advance(tom_cymbal, tom_cymbal.op[0]);
        bass_mod.out = static_cast<int16_t>(output(bass_mod_run, (bass_mod.phase >> 9) + feedback));
        unsigned ring = ring_bit(phase_of(hi_hat), phase_of(cymbal));
        hi_hat.out = static_cast<int16_t>(output(hi_hat_run, ring << 9 | 0x34u << ((ring ^ noise) << 1)));
        tom_cymbal.op[0].out = static_cast<int16_t>(output(tom_run, tom_cymbal.op[0].phase >> 9));

        mix[i] += 2 * (bass.op[1].out + hi_hat.out + hi_hat_snare.op[1].out + tom_cymbal.op[0].out + cymbal.out);

        const Ym3812OperatorRun bass_car_run = advance(bass, bass.op[1]);
        const Ym3812OperatorRun snare_run = advance(hi_hat_snare, hi_hat_snare.op[1]);
        const Ym3812OperatorRun cymbal_run = advance(tom_cymbal, cymbal);
        const int modulation = bass.additive ? 0 : bass_mod.out;
        bass.op[1].out = static_cast<int16_t>(output(bass_car_run, (bass.op[1].phase >> 9) + modulation));
        const unsigned snare_phase = (0x100u << ((phase_of(hi_hat) >> 8) & 1)) ^ (noise << 8);
        hi_hat_snare.op[1].out = static_cast<int16_t>(output(snare_run, snare_phase));
        ring = ring_bit(phase_of(hi_hat), phase_of(cymbal));
        cymbal.out = static_cast<int16_t>(output(cymbal_run, 0x100 | ring << 9));
        step_noise();
    }
    state_.noise_sample = state_.sample + count;
}
