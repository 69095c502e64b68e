// A token of written Finnish as the classifier finds it: its class, the
// case and number the text gives it, and where it is written. What each
// class says is its verbaliser's (verbalisers.h).
#ifndef FM_LUKIJA_TOKEN_H
#define FM_LUKIJA_TOKEN_H

#include <cstdint>

#include "text/grammatical_case.h"

enum TokenClass : uint8_t {
    PLAIN_WORD,    // talossa: as written
    ABBREVIATION,  // esim., n:o, ma-pe: by its table or its neighbours
    ACRONYM,       // EU, SDP:n, NATO; initials and letters standing alone
    ELECTRONIC,    // www.esimerkki.fi, info@esimerkki.fi, ~/.config
    ROMAN,         // Kaarle XII, luku IV
    CARDINAL,      // 5, 1,5, 5-10
    ORDINAL,       // 3. luku
    DATE,          // 24.12.2026, 6.12., 5.-7.6.
    TIME,          // 18:45, klo 9.00-18.00
    MONEY,         // 5 €, €5, 3,50 euroa
    MEASURE,       // 5 km, 80 km/h, 10 %
    TELEPHONE,     // 040 123 4567, +358 40 123 4567, 33100 Tampere, 112
    FRACTION,      // ½, 3/4, 2½
    REFERENCE,     // 12 §, kohta 1.2.3, Matt. 5:3
    SCORE,         // 2-1
};

// The way a token of its class is laid out, where there is more than one.
enum TokenForm : uint8_t {
    AS_WRITTEN,
    LABEL,           // a Roman numeral that labels a part, said as a cardinal (luku IV)
    LAW_CODE,        // a law's abbreviation before its chapter and section (RL 21:1)
    WITH_ENDING,     // an ordinal with its case ending after a colon (3:nnen)
    BEFORE_PART,     // an ordinal without its full stop before a part it numbers (3 luvussa)
    BARE,            // an abbreviation without its full stop: an ending may follow (ALV:n)
    IN_CONTEXT,      // an abbreviation that its neighbours decide (ma klo 9)
    IN_AGREEMENT,    // an abbreviation in its noun's case (ns. hyvää: niin sanottua)
    INITIAL,         // a capital and its full stop (J. K. Virtanen)
    SAID_AS_WORD,    // an acronym said as a word (NATO)
    WITH_QUOTES,     // a word with quotes or an accelerator's _ between its letters (vaa'an)
    RANGE,           // from the first to the second, past a dash
    FIRST_OF_RANGE,  // the first of two numbers past a dash, said as it stands
    DAY_RANGE,       // days before one date's month (5.-7.6.)
    YEAR_FIRST,      // a date as ISO 8601 writes it (2025-03-15)
    CURRENCY_FIRST,  // the currency written before the number (€5)
    RATIO,           // a ratio or a map's scale (1:50 000)
    DURATION,        // a race's time (2.15.30, 1.45,32), not a time of day
    GOVERNED,        // the number itself in the partitive that its sentence gives (ei 3 pistettä: kolmea)
};

struct Token {
    TokenClass token_class;
    TokenForm form;
    GrammaticalCase grammatical_case;
    GrammaticalNumber number;
    uint16_t start;  // where it is written from: a sign said before it (-5) or a currency (€5)
    uint16_t at;     // its first letter or digit
    uint16_t end;    // the end of its letters, or of its first number's digits
};

#endif
