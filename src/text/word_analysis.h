// What a Finnish word is, from how it ends: its class, and for a word that
// inflects its case and number (osakkaan: a noun in the genitive, osakasta
// in the partitive, nähtiin a verb, viime an indeclinable word), by the
// table of endings that Voikko's analyses of real Finnish were distilled
// into (data/word_endings.h). The longest ending the table knows wins; a
// whole word where no ending decides it.
#ifndef FM_LUKIJA_WORD_ANALYSIS_H
#define FM_LUKIJA_WORD_ANALYSIS_H

#include <cstdint>

#include "text/grammatical_case.h"

// INVARIABLE: adverbs, adpositions, conjunctions, interjections, and the
// indeclinable viime, ensi, koko, eri. UNKNOWN_WORD where the text does not
// end in a letter.
enum WordClass : uint8_t { UNKNOWN_WORD, NOUN, ADJECTIVE, VERB, NUMERAL, PRONOUN, INVARIABLE };

// The case and number only for a noun, adjective, numeral or pronoun;
// NOMINATIVE and SINGULAR for the others.
struct WordAnalysis {
    WordClass word_class;
    GrammaticalCase grammatical_case;
    GrammaticalNumber number;
};

// The analysis of the word that ends at word + length, as the text layer
// folds it (a-z, ä and ö in UTF-8, either case): its letters back to the
// first that is not one (EU-jäsenen is read as jäsenen).
WordAnalysis analyse_word(const char* word, uint16_t length);

#endif
