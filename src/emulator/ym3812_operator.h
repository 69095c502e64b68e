// One operator of the YM3812: its register fields, its envelope generator
// and its phase generator.
//
// Attenuations are 9-bit envelope levels in steps of 0.1875 dB (0 loudest,
// 0x1FF silent); the operator adds 8 times its attenuation to the log-sin
// value (see ym3812_tables.h). The envelope moves on the chip's global
// envelope timer, which counts samples: a rate sets how often, and by how
// much, the level steps.
#ifndef FM_LUKIJA_YM3812_OPERATOR_H
#define FM_LUKIJA_YM3812_OPERATOR_H

#include <cstdint>

#include "emulator/ym3812_fields.h"

enum class Ym3812EnvelopeStage : uint8_t { off, attack, decay, sustain, release };

constexpr int16_t ENVELOPE_SILENT = 0x1FF;

// The operator's fields: its registers, then its envelope and phase
// generators.
#define YM3812_OPERATOR_FIELDS(FIELD)                                                               \
    /* Register 0x20 */                                                                             \
    FIELD(course, bool, tremolo, false)                                                             \
    FIELD(course, bool, vibrato, false)                                                             \
    FIELD(course, bool, sustaining, false) /* hold the sustain level until key-off */               \
    FIELD(course, bool, key_scale_rate, false)                                                      \
    FIELD(course, uint8_t, multiple, 0)                                                             \
    /* Register 0x40 */                                                                             \
    FIELD(course, uint8_t, key_scale_level, 0)                                                      \
    FIELD(course, uint8_t, total_level, 0)                                                          \
    /* Registers 0x60 and 0x80 */                                                                   \
    FIELD(course, uint8_t, attack_rate, 0)                                                          \
    FIELD(course, uint8_t, decay_rate, 0)                                                           \
    FIELD(course, uint8_t, sustain_level, 0) /* in envelope levels / 16; register value 15 is 31 */ \
    FIELD(course, uint8_t, release_rate, 0)                                                         \
    /* Register 0xE0 */                                                                             \
    FIELD(course, uint8_t, wave, 0)                                                                 \
    /* The generators */                                                                            \
    FIELD(course, uint8_t, keys, 0) /* KEY_MELODIC and KEY_DRUM: who holds the key down */          \
    FIELD(course, Ym3812EnvelopeStage, stage, Ym3812EnvelopeStage::off)                             \
    FIELD(course, int16_t, envelope, ENVELOPE_SILENT)                                               \
    FIELD(course, uint8_t, rate, 0)   /* the stage's effective rate, 0-60 */                        \
    FIELD(course, uint32_t, phase, 0) /* 10.9 fixed point: bits 18-9 index the waveform */          \
    FIELD(output, int16_t, out, 0)    /* the last output, signed */                                 \
    FIELD(output, int16_t, previous_out, 0)

struct Ym3812Operator {
    YM3812_OPERATOR_FIELDS(YM3812_DECLARE_FIELD)
};

bool same_fields(const Ym3812Operator& a, const Ym3812Operator& b, Ym3812Outputs outputs);

// The effective rate of the operator's current stage; key_scale is the
// channel's block and top F-number bit. Called whenever either changes.
void update_rate(Ym3812Operator& op, uint8_t key_scale);

// An operator is keyed by its channel's key-on bit and, in rhythm mode, by
// its drum's bit in register 0xBD; it releases when neither holds it.
constexpr uint8_t KEY_MELODIC = 0x01;
constexpr uint8_t KEY_DRUM = 0x02;
void key_on(Ym3812Operator& op, uint8_t key, uint8_t key_scale);
void key_off(Ym3812Operator& op, uint8_t key, uint8_t key_scale);

// One sample's step of the envelope at the given value of the timer.
void step_envelope(Ym3812Operator& op, uint16_t timer, uint8_t key_scale);

// The number of samples from timer value `timer` on that the envelope is
// certain not to change in, at least 0; RUN_FOREVER when only a register
// write can change it.
constexpr uint32_t RUN_FOREVER = 0xFFFFFFFF;
uint32_t envelope_steady_samples(const Ym3812Operator& op, uint16_t timer);

// The phase increment per sample for F-number fnum (vibrato included) in
// block block.
uint32_t phase_increment(const Ym3812Operator& op, uint16_t fnum, uint8_t block);

#endif
