#include "speech/phoneme_player.h"

#include "data/phoneme_bank.h"
#include "opl/opl_voice.h"
#include "seam/platform.h"
#include "speech/letter_classes.h"

namespace {

const int16_t CHANNEL = 0;
const int16_t FULL_VOLUME = 63;
const int16_t START_PITCH = 6000;
const uint16_t UNCHANGED_RATE = 8363;  // the base rate that plays the voice's own pitch

// Hold and pause lengths, in tempo units.
const int16_t STEP_UNITS = 80;
const int16_t SHORT_UNITS = 40;  // burst, KS pause, non-letter, hold after a burst
const int16_t CLOSURE_UNITS = 140;

void echo(uint8_t c) {
    const char byte = static_cast<char>(c);
    stdout_write(&byte, 1);
}

// The running room: what is left of the room from the current byte on. It
// stops at 0, which no rewrite fits, so that no string is long enough to
// wrap it.
void move_on(char*& at, int16_t& room_left) {
    ++at;
    if (room_left > 0) --room_left;
}

// X or Z at the position becomes first and S: the room_left bytes from the
// position move one place on, the last of them to offset room. Only when the
// terminator is among them, so that the string still ends inside the room.
void rewrite(char* at, int16_t room_left, char first) {
    int16_t terminator = 0;
    while (terminator < room_left && at[terminator] != 0) ++terminator;
    if (terminator >= room_left) return;
    for (int16_t i = room_left; i > 0; --i) at[i] = at[i - 1];
    at[0] = first;
    at[1] = 'S';
}

const PhonemeRecord* record_of(uint8_t c) { return c >= 'A' ? phoneme_slots[c - 'A'] : nullptr; }

// base_rate x pitch / 8363 in signed 32 bits; a negative pitch reaches the
// chip as its two's-complement pattern.
uint32_t frequency_value(const PhonemeRecord& record, int16_t pitch) {
    return static_cast<uint32_t>(static_cast<int32_t>(base_rate(record)) * pitch / UNCHANGED_RATE);
}

// One step, from the byte at the position; leaves the position on the last
// byte it used.
void phoneme_step(char*& at, int16_t& room_left, int16_t& pitch) {
    int16_t hold_units = STEP_UNITS;
    uint8_t c = byte_at(at);
    if (c >= '0' && c <= '9') {
        pitch = static_cast<int16_t>((c - '0' - 1) * 1000);
        return;
    }
    echo(c);

    // Only the last copy of a doubled consonant sounds; the others are the
    // silent closure before it.
    while (c == byte_at(at + 1) && in_class(GEMINATES, c)) {
        silence();
        wait_units(CLOSURE_UNITS);
        echo(c);
        move_on(at, room_left);
    }

    if (c == 'X') rewrite(at, room_left, 'K');
    if (byte_at(at) == 'Z') rewrite(at, room_left, 'T');
    c = byte_at(at);

    if (c == 'K' && byte_at(at + 1) == 'S') {
        silence();
        wait_units(SHORT_UNITS);
    }

    const PhonemeRecord* record = record_of(c);
    if (record == nullptr) {
        silence();
        hold_units = SHORT_UNITS;
    } else {
        const uint16_t slot = static_cast<uint16_t>(c - 'A');
        opl_set_instrument(CHANNEL, slot);
        opl_set_volume(CHANNEL, slot, FULL_VOLUME);
        opl_note_on(CHANNEL, frequency_value(*record, pitch));
    }

    // A plosive is a short burst; the silence after it is long before a
    // space or control byte, short before anything else.
    if (in_class(PLOSIVES, c)) {
        wait_units(SHORT_UNITS);
        silence();
        const uint8_t next = byte_at(at + 1);
        hold_units = next >= 0x01 && next <= 0x20 ? hold_units + SHORT_UNITS : hold_units - SHORT_UNITS;
    }
    wait_units(hold_units);

    // Two equal vowels are one long note: the next step re-sends it with no
    // key-off between, and the chip keeps the envelope running.
    if (!(byte_at(at + 1) == c && in_class(VOWELS, c))) silence();

    // The contour: up a thirtieth behind the last vowel of a run, down a
    // thirtieth after every other step.
    const bool rises = in_class(VOWELS, c) && !in_class(VOWELS, byte_at(at + 1));
    pitch = static_cast<int16_t>(rises ? pitch + pitch / 30 : pitch - pitch / 30);
}

}  // namespace

void wait_units(int16_t units) { wait_ms(static_cast<uint16_t>(units * tempo / 100)); }

void silence() {
    opl_set_volume(CHANNEL, 0, 0);
    opl_note_off(CHANNEL);
}

void speak_phonemes(char* text, int16_t room) {
    int16_t pitch = START_PITCH;
    char* at = text;
    int16_t room_left = room;
    for (; *at != 0; move_on(at, room_left)) {
        if (key_waiting()) return;
        phoneme_step(at, room_left, pitch);
    }
}
