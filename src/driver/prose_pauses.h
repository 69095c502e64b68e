// The pauses a listener hears between the parts of a user's prose, beyond
// the line speaker's phrase pause after a mark: after a sentence, a list
// item, a paragraph and a heading (a short line alone). A pause is owed as
// its part ends and waited out before the next sentence is spoken, the
// longest one owed, so that nothing is added after the text's last words.
// The waits are the speech's, scaled by the speaking rate as every wait
// is. The stored book, and a text laid out as it, read as ever.
#ifndef FM_LUKIJA_PROSE_PAUSES_H
#define FM_LUKIJA_PROSE_PAUSES_H

#include <cstdint>

enum ProsePause : uint8_t { NO_PAUSE, SENTENCE_PAUSE, LIST_ITEM_PAUSE, PARAGRAPH_PAUSE };

void owe_pause(ProsePause pause);

// The line speaker of prose: what is owed waited out, then the sentence
// spoken as speak_line speaks it; one that ends in . ? or ! owes a
// sentence pause.
void speak_prose_sentence(const char* display_text);

// Nothing owed.
void prose_pauses_reset();

#endif
