#include "text/word_output.h"

#include "seam/text_length.h"
#include "text/byte_classes.h"
#include "text/grammatical_case.h"
#include "text/letter_names.h"
#include "text/normaliser_output.h"
#include "text/text_scan.h"
#include "text/utf8.h"
#include "text/word_scan.h"

namespace {

// The vowel that joins a case ending to a word or a letter's name that
// ends in a consonant, as Finnish inflects them (GIMP:n: gimpin; Z:n:
// tsetin; UNICEF:n: unicefin).
const char* joining_vowel(const char* word, uint16_t length) {
    bool front = false;
    for (uint16_t i = 0; i < length; ++i)
        if (static_cast<uint8_t>(word[i]) == 0xC3) front = true;
    const char last = lower_ascii(word[length - 1]);
    const bool vowel = last == 'a' || last == 'e' || last == 'i' || last == 'o' || last == 'u' || last == 'y' ||
                       static_cast<uint8_t>(last) >= 0x80;
    if (vowel) return "";
    return front ? "ä" : "i";
}

// The longest ending after a colon that is put in a sound's harmony
// (EU:ssakaan); a longer run is no ending, and stays as written.
const uint16_t HARMONIC_ENDING_MAX = 8;

// The letter at at, of an ending's letters (a-z, A-Z, ä ö Ä Ö), as
// put_ending writes an ending: a and ä as A, o and ö as O, u and y as U, in
// either case, and any other in small letters.
char harmonic_letter(uint16_t at) {
    const char c = lower_ascii(char_at(at));
    if (c == 'a' || c == 'o' || c == 'u') return static_cast<char>(c - 'a' + 'A');
    if (c == 'y') return 'U';
    if (static_cast<uint8_t>(c) != 0xC3) return c;
    const uint8_t second = static_cast<uint8_t>(char_at(at + 1));
    return second == 0xA4 || second == 0x84 ? 'A' : 'O';
}

// The ending written from at to end after a colon, joined to the word last
// written, whose sound is the length bytes at sound: with a vowel between
// where the ending begins with a consonant and the sound ends in one
// (GIMP:n: gimpin; GIMP:iin: gimpiin), or joining where it is given, its
// consonants alone before an ending that begins with a vowel; in the sound's vowel harmony where
// the word is not read as written (OP:lta: oo peeltä).
void output_case_ending(const char* sound, uint16_t length, const char* joining, uint16_t at, uint16_t end,
                        bool in_harmony) {
    if (!is_vowel_at(at)) {
        if (joining == nullptr) joining = joining_vowel(sound, length);
        output_word_continued(joining, length_of(joining));
    } else if (joining != nullptr && *joining != 0) {
        // An ending written with its own vowel takes the joining's
        // consonants alone (IMF:ään: äffään).
        uint16_t consonants = length_of(joining);
        consonants =
            static_cast<uint16_t>(consonants - (static_cast<uint8_t>(joining[consonants - 1]) >= 0x80 ? 2 : 1));
        output_word_continued(joining, consonants);
    }
    char ending[HARMONIC_ENDING_MAX + 1];
    uint16_t letters = 0;
    uint16_t next = at;
    for (; next < end && letters < HARMONIC_ENDING_MAX; next = static_cast<uint16_t>(next + character_size_at(next)))
        ending[letters++] = harmonic_letter(next);
    if (!in_harmony || next < end) return output_word_continued(at_text(at), static_cast<uint16_t>(end - at));
    ending[letters] = 0;
    char written[2 * HARMONIC_ENDING_MAX];
    const char* const written_end = put_ending(written, ending, takes_back_endings(sound, length));
    output_word_continued(written, static_cast<uint16_t>(written_end - written));
}

}  // namespace

const char* spell(uint16_t at, uint16_t end) {
    const char* last = nullptr;
    while (at < end) {
        uint16_t size;
        const char* name = letter_name(utf8_code_point(at_text(at), size));
        if (name != nullptr) output_words(last = name);
        at = static_cast<uint16_t>(at + size);
    }
    return last;
}

uint16_t output_colon_ending(const char* spoken, const char* joining, uint16_t at, uint16_t end) {
    const uint16_t colon = ending_colon_at(end);
    if (char_at(colon) != ':' || !is_letter_at(colon + 1)) return end;
    const uint16_t ending_end = letters_end(static_cast<uint16_t>(colon + 1));
    // Every case ending but -n and -t has a vowel: HH:MM is a mask's parts.
    if (ending_end - colon > 2 && !has_vowel(static_cast<uint16_t>(colon + 1), ending_end)) return end;
    const bool said = spoken != nullptr;
    output_case_ending(said ? spoken : at_text(at), said ? length_of(spoken) : static_cast<uint16_t>(end - at), joining,
                       static_cast<uint16_t>(colon + 1), ending_end, said);
    return ending_end;
}
