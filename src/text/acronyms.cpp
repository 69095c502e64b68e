#include "text/acronyms.h"

// Acronyms of up to four letters that Finns say as words, from the names
// of agencies, bodies and things of Finnish news: Alko, Kela, Keva, Yle,
// Supo, Ely (ELY-keskus), Tays and Tyks (university hospitals), the Pam,
// Jyty, Tehy, Tek and Eva of working life, sote; the international Nato,
// Nasa, Esa, Cern, Efta, Opec, Fifa, Uefa, Wada, Pisa, aids, Ikea, and of
// computing DOS, led, sim (SIM-kortti) and GIMP. One space after each, in
// alphabetical order.
const char WORD_ACRONYMS[] =
    "AIDS ALKO CERN DOS EFTA ELY ESA ETLA EVA FIFA GIMP IKEA JYTY KELA KEVA LED NASA NATO OPEC PAM PISA SIM SOTE "
    "SUPO TAYS TEHY TEK TYKS UEFA WADA YLE ";

bool is_word_acronym(const char* word, uint16_t length) {
    for (const char* row = WORD_ACRONYMS; *row != 0;) {
        uint16_t size = 0;
        while (size < length && row[size] == word[size]) ++size;
        if (size == length && row[size] == ' ') return true;
        while (*row != ' ') ++row;
        ++row;
    }
    return false;
}
