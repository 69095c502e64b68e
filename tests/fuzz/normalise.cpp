// normalise over any bytes: what comes out is only the speech's alphabet
// (a-z, A-Z, ä ö Ä Ö, space, LF and . , : ; - ? !), grows by a bounded
// factor, and keeps every ordinary word of the input (a run of small
// letters between spaces that no table can take, since it is longer than
// any abbreviation or unit) whole and in order.
#include <cstdint>
#include <string>
#include <vector>

#include "data/tsv_table.h"
#include "driver/core_state.h"
#include "fuzz_input.h"
#include "text/abbreviations.h"
#include "text/letter_names.h"
#include "text/normaliser.h"
#include "text/symbol_words.h"

namespace {

// Numbers grow the most by their digits' names and the words between them
// ("77." seitsemäskymmenesseitsemäs), well under this per byte.
const size_t NUMBER_GROWTH_MAX = 16;

size_t length_of(const char* text) { return std::string(text).size(); }

// The most a word of the tables reads per byte written, with the space
// after it: a symbol's or an address mark's words ("=": yhtäsuuruusmerkki),
// a unit's, an abbreviation's, a letter's name (W spelled as "kaksoisvee").
// Taken from the tables, so that it holds for words added to them.
size_t growth_max() {
    size_t most = NUMBER_GROWTH_MAX;
    const auto take = [&most](const char* written, const char* spoken) {
        const size_t per_byte = (length_of(spoken) + 1 + length_of(written) - 1) / length_of(written);
        if (per_byte > most) most = per_byte;
    };
    for (const TsvTable* table : {&SYMBOL_TABLE, &ADDRESS_MARK_TABLE, &ABBREVIATION_TABLE}) {
        for (uint16_t i = 0; i < table->rows; ++i) take(table_field(*table, i, 0), table_field(*table, i, 1));
    }
    char form[COUNTED_WORD_SIZE];
    for (uint16_t i = 0; i < COUNTED_WORD_TABLE.rows; ++i) {
        for (uint16_t c = 0; c < CASE_COUNT; ++c) {
            counted_word_form(i, static_cast<GrammaticalCase>(c), SINGULAR, form);
            take(counted_word_written(i), form);
        }
    }
    for (uint16_t letter = 0; letter < LETTER_COUNT; ++letter) take("A", letter_name_at(letter));
    return most;
}

const size_t GROWTH_MAX = growth_max();

std::string normalised;

void collect(const char* text, uint16_t count) { normalised.append(text, count); }

bool in_alphabet(const std::string& text) {
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) continue;
        if (std::string(" \n.,:;-?!").find(c) != std::string::npos && c != 0) continue;
        const std::string pair = text.substr(at, 2);
        if (pair == "ä" || pair == "ö" || pair == "Ä" || pair == "Ö") {
            ++at;
            continue;
        }
        return false;
    }
    return true;
}

std::vector<std::string> ordinary_words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        while (end < text.size() && text[end] >= 'a' && text[end] <= 'z') ++end;
        const bool whole = (at == 0 || text[at - 1] == ' ') && (end == text.size() || text[end] == ' ');
        if (whole && end - at > ABBREVIATION_WRITTEN_MAX &&
            text.substr(at, end - at).find_first_of("aeiouy") != std::string::npos)
            words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2048) return 0;
    reset_core_state();
    normalised.clear();
    const std::string text(reinterpret_cast<const char*>(data), size);
    normalise(text.data(), uint16_t(size), collect);
    check(in_alphabet(normalised), "only the speech's alphabet comes out");
    check(normalised.size() <= GROWTH_MAX * size + 64, "the reading grows by a bounded factor");
    size_t from = 0;
    for (const std::string& word : ordinary_words(text)) {
        const size_t found = normalised.find(word, from);
        check(found != std::string::npos, "an ordinary word is read as written, in order");
        from = found + word.size();
    }
    return 0;
}
