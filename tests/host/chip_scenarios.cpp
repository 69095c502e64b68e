#include "host/chip_scenarios.h"

#include <cstdint>
#include <initializer_list>

#include "data/phoneme_bank.h"
#include "opl/opl_chip.h"
#include "opl/opl_voice.h"
#include "seam/platform.h"
#include "seam/ym3812.h"

namespace {

void write_channel(int channel, uint8_t reg, uint8_t value) { opl_write(static_cast<uint16_t>(reg + channel), value); }

void write_operator(int channel, int op, uint8_t reg, uint8_t value) {
    opl_write(static_cast<uint16_t>(reg + operator_offsets[channel] + CARRIER_OFFSET * op), value);
}

// An F-number and block written with the key on.
void key_on(int channel, uint16_t fnum, uint8_t block) {
    write_channel(channel, 0xA0, static_cast<uint8_t>(fnum));
    write_channel(channel, 0xB0, static_cast<uint8_t>(0x20 | block << 2 | fnum >> 8));
}

void key_off(int channel, uint16_t fnum, uint8_t block) {
    write_channel(channel, 0xB0, static_cast<uint8_t>(block << 2 | fnum >> 8));
}

// Both operators at once: character, levels, rates, sustain/release, wave.
struct Voice {
    uint8_t character[2];
    uint8_t level[2];
    uint8_t attack_decay[2];
    uint8_t sustain_release[2];
    uint8_t wave[2];
    uint8_t feedback_connection;
};

void program(int channel, const Voice& voice) {
    for (int op = 0; op < 2; ++op) {
        write_operator(channel, op, 0x20, voice.character[op]);
        write_operator(channel, op, 0x40, voice.level[op]);
        write_operator(channel, op, 0x60, voice.attack_decay[op]);
        write_operator(channel, op, 0x80, voice.sustain_release[op]);
        write_operator(channel, op, 0xE0, voice.wave[op]);
    }
    write_channel(channel, 0xC0, voice.feedback_connection);
}

// A note of the voice on channel 0: held, then released.
void play(const Voice& voice, uint16_t fnum, uint8_t block, uint16_t held_ms, uint16_t released_ms) {
    program(0, voice);
    key_on(0, fnum, block);
    wait_ms(held_ms);
    key_off(0, fnum, block);
    wait_ms(released_ms);
}

// A modulated voice with a quick attack, a decay to a middle sustain level
// and a short release.
const Voice PLAIN = {{0x01, 0x01}, {0x10, 0x00}, {0xF4, 0xF4}, {0x44, 0x46}, {0, 0}, 0x06};

void every_record_at_three_pitches() {
    load_phoneme_bank();
    for (uint16_t slot = 0; slot < PHONEME_SLOT_COUNT; ++slot) {
        if (phoneme_slots[slot] == nullptr) continue;
        for (uint32_t frequency : {900u, 6000u, 40000u}) {
            opl_set_instrument(0, slot);
            opl_set_volume(0, slot, 63);
            opl_note_on(0, frequency);
            wait_ms(90);
            opl_set_volume(0, slot, 0);
            opl_note_off(0);
            wait_ms(40);
        }
    }
}

void key_off_with_release_rates_0_and_15() {
    for (uint8_t sustaining : {0x00, 0x20}) {
        for (uint8_t release : {0x0, 0xF}) {
            Voice voice = PLAIN;
            voice.character[0] = voice.character[1] = static_cast<uint8_t>(0x01 | sustaining);
            voice.sustain_release[0] = voice.sustain_release[1] = static_cast<uint8_t>(0x30 | release);
            play(voice, 0x244, 4, 80, 80);
        }
    }
}

void vibrato_and_tremolo_at_both_depths() {
    Voice voice = PLAIN;
    voice.character[0] = 0xC1;
    voice.character[1] = 0xE1;  // tremolo and vibrato on both, the carrier sustaining
    program(0, voice);
    for (uint8_t depth : {0x00, 0x40, 0x80, 0xC0}) {
        opl_write(0xBD, depth);
        key_on(0, 0x3A5, 3);
        wait_ms(350);
        opl_write(0xBD, depth ^ 0xC0);  // the depths change while the note sounds
        wait_ms(5);
        key_off(0, 0x3A5, 3);
        wait_ms(30);
    }
}

void key_scale_rate_and_level_over_the_blocks() {
    for (uint8_t ksl = 0; ksl < 4; ++ksl) {
        for (uint8_t ksr : {0x00, 0x10}) {
            Voice voice = PLAIN;
            voice.character[0] = voice.character[1] = static_cast<uint8_t>(0x02 | ksr);
            voice.level[0] = static_cast<uint8_t>(ksl << 6 | 0x08);
            voice.level[1] = static_cast<uint8_t>(ksl << 6);
            voice.attack_decay[0] = voice.attack_decay[1] = 0x86;
            for (uint8_t block = 0; block < 8; ++block)
                play(voice, static_cast<uint16_t>(0x1C0 + block * 0x30), block, 25, 5);
        }
    }
}

void every_waveform_pair_with_the_enable_bit() {
    opl_write(0x01, 0x20);
    Voice voice = PLAIN;
    voice.level[0] = 0x04;
    for (uint8_t mod_wave = 0; mod_wave < 4; ++mod_wave) {
        for (uint8_t car_wave = 0; car_wave < 4; ++car_wave) {
            voice.wave[0] = mod_wave;
            voice.wave[1] = car_wave;
            play(voice, 0x1F0, 4, 30, 10);
        }
    }
    opl_write(0x01, 0x00);  // back to sines while a note sounds
    key_on(0, 0x1F0, 4);
    wait_ms(20);
}

void feedback_0_to_7_in_both_connections() {
    for (uint8_t connection = 0; connection < 2; ++connection) {
        for (uint8_t feedback = 0; feedback < 8; ++feedback) {
            Voice voice = PLAIN;
            voice.level[0] = 0x00;
            voice.feedback_connection = static_cast<uint8_t>(feedback << 1 | connection);
            play(voice, 0x2B0, 5, 40, 10);
        }
    }
}

// Nine additive voices at full level overflow the 16-bit sum.
void all_nine_channels_up_to_clipping() {
    Voice voice = PLAIN;
    voice.level[0] = voice.level[1] = 0x00;
    voice.feedback_connection = 0x01;
    for (int channel = 0; channel < 9; ++channel) {
        program(channel, voice);
        key_on(channel, static_cast<uint16_t>(0x150 + 0x21 * channel), static_cast<uint8_t>(2 + channel % 4));
        wait_ms(15);
    }
    wait_ms(100);
    for (int channel = 8; channel >= 0; channel -= 2) {
        key_off(channel, 0x150, 2);
        wait_ms(20);
    }
}

// The drum key bits do nothing without bit 5; with it, channels 6-8 play
// the five drums, keyed alone and together, and the channels' own keys
// outlast the drums'.
void rhythm_mode_and_its_drum_bits() {
    for (int channel = 6; channel < 9; ++channel) {
        program(channel, PLAIN);
        key_on(channel, static_cast<uint16_t>(0x200 + 0x40 * channel), 4);
    }
    opl_write(0xBD, 0x1F);
    wait_ms(50);
    opl_write(0xBD, 0x00);
    wait_ms(30);
    for (uint8_t drums : {0x10, 0x08, 0x04, 0x02, 0x01, 0x1F, 0x00, 0x15, 0x0A}) {
        opl_write(0xBD, static_cast<uint8_t>(0x20 | drums));
        wait_ms(40);
    }
    write_channel(7, 0xB0, 0x00);
    opl_write(0xBD, 0xE0);
    wait_ms(40);
    opl_write(0xBD, 0x00);
    wait_ms(40);
}

// Every attack and decay rate, a key-on over a sounding note, a key-off in
// the attack, and level, pitch and rate changes while a note sounds.
void envelopes_and_writes_while_sounding() {
    for (uint8_t rate = 1; rate < 16; ++rate) {
        Voice voice = PLAIN;
        voice.attack_decay[0] = voice.attack_decay[1] = static_cast<uint8_t>(rate << 4 | (16 - rate));
        voice.sustain_release[1] = static_cast<uint8_t>((rate % 16) << 4 | 0x08);
        program(0, voice);
        key_on(0, 0x181, 4);
        wait_ms(20);
        play(voice, 0x181, 4, 10, 10);  // programmed and keyed again while sounding
    }
    play(PLAIN, 0x181, 4, 1, 10);
    key_on(0, 0x181, 4);
    wait_ms(30);
    write_operator(0, 1, 0x40, 0x20);
    wait_ms(10);
    key_on(0, 0x2FF, 2);
    wait_ms(10);
    write_operator(0, 0, 0x20, 0x0F);
    write_operator(0, 1, 0x60, 0x13);
    wait_ms(20);
}

// A note keyed off and on again within a sample or two, as the speech does
// between two letters, while its envelope and phases are anywhere.
void key_off_and_on_at_once() {
    Voice voice = PLAIN;
    voice.sustain_release[0] = voice.sustain_release[1] = 0x32;
    voice.feedback_connection = 0x0E;
    program(0, voice);
    for (uint16_t held_ms : {3, 17, 40}) {
        key_on(0, 0x2A1, 4);
        wait_ms(held_ms);
        key_off(0, 0x2A1, 4);
        key_on(0, 0x1C3, 5);
        wait_ms(held_ms);
        key_off(0, 0x1C3, 5);
        wait_ms(1);
    }
    wait_ms(60);
}

}  // namespace

const Scenario CHIP_SCENARIOS[] = {
    {"every record at three pitches", every_record_at_three_pitches},
    {"key-off with release rates 0 and 15", key_off_with_release_rates_0_and_15},
    {"vibrato and tremolo at both depths", vibrato_and_tremolo_at_both_depths},
    {"KSR and KSL over the blocks", key_scale_rate_and_level_over_the_blocks},
    {"every waveform pair with the enable bit", every_waveform_pair_with_the_enable_bit},
    {"feedback 0-7 in both connections", feedback_0_to_7_in_both_connections},
    {"all nine channels up to clipping", all_nine_channels_up_to_clipping},
    {"rhythm mode and its drum bits", rhythm_mode_and_its_drum_bits},
    {"envelopes and writes while sounding", envelopes_and_writes_while_sounding},
    {"a key-off and a key-on at once", key_off_and_on_at_once},
};
const size_t CHIP_SCENARIO_COUNT = sizeof CHIP_SCENARIOS / sizeof CHIP_SCENARIOS[0];
