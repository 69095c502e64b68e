// SSML as screen readers and browsers send it, read into what the reading
// does in turn: texts to speak, each at its prosody, the pauses of <break>
// and the names of <mark>. Tags are never spoken. Text in any element this
// reader does not know is read as it stands; entities are decoded; say-as
// writes its content as the text reader reads that kind of thing (spelled
// letters, a date as 3.5.2024, an ordinal with its point); sub reads its
// alias.
#ifndef FM_LUKIJA_SSML_H
#define FM_LUKIJA_SSML_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SsmlPiece {
    enum class Kind { text, pause, mark };
    Kind kind = Kind::text;
    std::string text;        // UTF-8 to read; a mark's name
    uint32_t pause_ms = 0;   // of a pause
    double rate_factor = 1;  // of a text, times the reading's own rate
    double gain_db = 0;      // of a text, added to the reading's own gain
};

// A document read as its bytes come: the pieces in order, neighbouring
// texts of one prosody one piece. A document that is not well-formed is
// read as far as it goes: a stray '<' or '&' is read as text.
class SsmlReader {
public:
    SsmlReader();
    ~SsmlReader();
    SsmlReader(const SsmlReader&) = delete;
    SsmlReader& operator=(const SsmlReader&) = delete;

    void feed(const char* bytes, size_t count);
    // There are no more bytes.
    void end();
    // The pieces read whole since the last take: a text that may go on in
    // the next bytes waits for them, but for its sentences once it is long;
    // after the end, every piece.
    std::vector<SsmlPiece> take();

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

// A whole document's pieces.
std::vector<SsmlPiece> read_ssml(const std::string& document);

#endif
