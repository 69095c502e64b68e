#include "platform/host/ssml.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

namespace {

using Attributes = std::map<std::string, std::string>;

// What an open element does to its content.
enum class Content { read, say_as, replaced };

struct OpenElement {
    std::string name;
    double rate_factor = 1;
    double gain_db = 0;
    Content content = Content::read;
    std::string interpret_as, format, alias;
    std::string said;  // a say-as element's content, decoded
};

// The gain of <prosody volume="silent">: far below the 16-bit step.
const double SILENT_DB = -200;
// A <break/> without a time or a strength, as SSML's "medium".
const uint32_t MEDIUM_BREAK_MS = 500;
// "<![CDATA[", the longest start of markup: fewer bytes than this at a '<'
// wait for more.
const size_t LONGEST_MARKUP_START = 9;
// A text of the document that has gone on this long is read a sentence at a
// time as it comes.
const size_t LONG_TEXT_BYTES = 16384;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool ends_sentence(char c) { return c == '.' || c == '!' || c == '?'; }

// A capital A to Z, Å, Ä or Ö (in UTF-8) at text[at].
bool begins_with_capital(const std::string& text, size_t at) {
    if (at >= text.size()) return false;
    if (text[at] >= 'A' && text[at] <= 'Z') return true;
    return text.compare(at, 2, "\xC3\x85") == 0 || text.compare(at, 2, "\xC3\x84") == 0 ||
           text.compare(at, 2, "\xC3\x96") == 0;
}

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && is_space(text[begin])) ++begin;
    while (end > begin && is_space(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

void append_utf8(std::string& out, uint32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

// The entity at text[at] ('&'), appended to out; false when it is none of
// XML's, to be read as it stands.
bool decode_entity(const std::string& text, size_t& at, std::string& out) {
    const size_t end = text.find(';', at);
    if (end == std::string::npos || end - at > 10) return false;
    const std::string name = text.substr(at + 1, end - at - 1);
    static const std::map<std::string, char> NAMED = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    if (const auto named = NAMED.find(name); named != NAMED.end()) {
        out += named->second;
    } else if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() ||
            digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
            return false;
        const unsigned long code_point = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        if (code_point == 0 || code_point > 0x10FFFF) return false;
        append_utf8(out, static_cast<uint32_t>(code_point));
    } else {
        return false;
    }
    at = end + 1;
    return true;
}

std::string decoded(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        if (text[at] == '&' && decode_entity(text, at, out)) continue;
        out += text[at++];
    }
    return out;
}

// The code points of a UTF-8 text, each as its bytes.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) ++length;
        out.push_back(text.substr(at, length));
        at += length;
    }
    return out;
}

// Each character apart, which the text reader spells: a letter by its
// name, a digit as a number.
std::string spelled(const std::string& text) {
    std::string out;
    for (const std::string& c : characters(text)) {
        if (c.size() == 1 && is_space(c[0])) continue;
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

// A telephone number's digits one by one, its plus kept.
std::string telephone(const std::string& text) {
    std::string out;
    for (char c : text) {
        if ((c < '0' || c > '9') && c != '+') continue;
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out.empty() ? text : out;
}

// A date in any order of its format (d, m, y as SSML's say-as names them;
// without one, a year of four digits first or else day first), written as
// a Finn writes it: 3.5.2024, or 3.5. without a year.
std::string date(const std::string& text, std::string format) {
    std::vector<std::string> parts(1);
    for (char c : trimmed(text)) {
        if (c >= '0' && c <= '9')
            parts.back() += c;
        else if ((c == '-' || c == '.' || c == '/') && !parts.back().empty())
            parts.emplace_back();
        else
            return text;
    }
    if (parts.back().empty()) parts.pop_back();
    if (format.empty())
        format = parts.size() == 3 && parts[0].size() == 4 ? "ymd" : std::string("dmy").substr(0, parts.size());
    if (format.size() != parts.size()) return text;
    std::string day, month, year;
    for (size_t i = 0; i < format.size(); ++i) {
        std::string& field = format[i] == 'd' ? day : format[i] == 'm' ? month : year;
        field = parts[i];
    }
    const auto number = [](const std::string& digits) {
        return std::to_string(std::strtoul(digits.c_str(), nullptr, 10));
    };
    std::string out;
    if (!day.empty()) out += number(day) + ".";
    if (!month.empty()) out += number(month) + ".";
    out += year;
    return out;
}

std::string said_as(const OpenElement& element) {
    const std::string text = trimmed(element.said);
    const std::string kind = lower(element.interpret_as);
    if (kind == "characters" || kind == "spell-out" || kind == "letters" || kind == "verbatim" || kind == "digits")
        return spelled(text);
    if (kind == "ordinal") return text.find_first_not_of("0123456789") == std::string::npos ? text + "." : text;
    if (kind == "date") return date(text, lower(element.format));
    if (kind == "telephone") return telephone(text);
    return text;
}

std::optional<double> number_in(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    return value;
}

double rate_of(const std::string& value, double outer) {
    static const std::map<std::string, double> NAMED = {{"x-slow", 0.5}, {"slow", 0.75}, {"medium", 1},
                                                        {"default", 1},  {"fast", 1.5},  {"x-fast", 2}};
    const std::string text = lower(trimmed(value));
    if (const auto named = NAMED.find(text); named != NAMED.end()) return named->second;
    const std::optional<double> number = number_in(text);
    if (!number) return outer;
    const bool percent = text.back() == '%';
    if (text[0] == '+' || text[0] == '-') return outer * (1 + *number / (percent ? 100 : 1));
    return *number < 0 ? outer : outer * *number / (percent ? 100 : 1);
}

double volume_of(const std::string& value, double outer) {
    static const std::map<std::string, double> NAMED = {{"silent", SILENT_DB}, {"x-soft", -12}, {"soft", -6},
                                                        {"medium", 0},         {"default", 0},  {"loud", 4},
                                                        {"x-loud", 8}};
    const std::string text = lower(trimmed(value));
    if (const auto named = NAMED.find(text); named != NAMED.end()) return named->second;
    const std::optional<double> number = number_in(text);
    if (!number) return outer;
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "db") == 0) return outer + *number;
    // A level as a share of the normal one, 100 or 100%.
    if (text[0] == '+' || text[0] == '-') return outer + 20 * std::log10(std::max(1 + *number / 100, 1e-10));
    return *number <= 0 ? SILENT_DB : outer + 20 * std::log10(*number / 100);
}

uint32_t break_ms(const Attributes& attributes) {
    if (const auto time = attributes.find("time"); time != attributes.end()) {
        const std::string text = lower(trimmed(time->second));
        const std::optional<double> number = number_in(text);
        if (number && *number >= 0) {
            const bool milliseconds = text.size() > 2 && text.compare(text.size() - 2, 2, "ms") == 0;
            return static_cast<uint32_t>(std::min(*number * (milliseconds ? 1 : 1000), 4.0e9));
        }
    }
    static const std::map<std::string, uint32_t> STRENGTHS = {{"none", 0},     {"x-weak", 100}, {"weak", 250},
                                                              {"medium", 500}, {"strong", 750}, {"x-strong", 1000}};
    if (const auto strength = attributes.find("strength"); strength != attributes.end())
        if (const auto named = STRENGTHS.find(lower(trimmed(strength->second))); named != STRENGTHS.end())
            return named->second;
    return MEDIUM_BREAK_MS;
}

}  // namespace

class SsmlReader::Reader {
public:
    void feed(const char* bytes, size_t count) {
        document_.append(bytes, count);
        parse();
    }

    void end() {
        ended_ = true;
        parse();
    }

    // Every piece that a later one follows; of a text that may go on, its
    // sentences but the last once it is long.
    std::vector<SsmlPiece> take() {
        size_t whole = pieces_.size();
        const bool open_text = !ended_ && whole > 0 && pieces_.back().kind == SsmlPiece::Kind::text;
        if (open_text) --whole;
        std::vector<SsmlPiece> taken(std::make_move_iterator(pieces_.begin()),
                                     std::make_move_iterator(pieces_.begin() + static_cast<ptrdiff_t>(whole)));
        pieces_.erase(pieces_.begin(), pieces_.begin() + static_cast<ptrdiff_t>(whole));
        if (open_text && pieces_.back().text.size() > LONG_TEXT_BYTES) {
            SsmlPiece& rest = pieces_.back();
            const size_t begins = last_sentence_break(rest.text);
            if (begins > 0) {
                taken.push_back(rest);
                taken.back().text.erase(begins);
                rest.text.erase(0, begins);
            }
        }
        return taken;
    }

private:
    // Reads what the document holds so far, all of it at its end; else
    // markup or an entity that may go on in the next bytes waits for them.
    void parse() {
        while (at_ < document_.size()) {
            incomplete_ = !ended_ && document_.size() - at_ < LONGEST_MARKUP_START;
            if (document_[at_] == '<' && !incomplete_ && markup()) continue;
            if (incomplete_ && document_[at_] == '<') break;
            const size_t next = document_.find('<', at_ + 1);
            size_t end = next == std::string::npos ? document_.size() : next;
            if (next == std::string::npos && !ended_) {
                const size_t entity = document_.rfind('&');
                if (entity != std::string::npos && entity >= at_ && document_.find(';', entity) == std::string::npos)
                    end = entity;
            }
            if (end == at_) break;
            text(decoded(document_.substr(at_, end - at_)));
            at_ = end;
        }
        document_.erase(0, at_);
        at_ = 0;
    }

    double rate() const { return open_.empty() ? 1 : open_.back().rate_factor; }
    double gain() const { return open_.empty() ? 0 : open_.back().gain_db; }

    // Text as it is spoken: XML's white space is one space.
    void text(const std::string& content) {
        for (auto element = open_.rbegin(); element != open_.rend(); ++element) {
            if (element->content == Content::replaced) return;
            if (element->content == Content::say_as) {
                element->said += content;
                return;
            }
        }
        std::string spaced;
        for (char c : content) {
            if (!is_space(c))
                spaced += c;
            else if (spaced.empty() || spaced.back() != ' ')
                spaced += ' ';
        }
        speak(spaced);
    }

    void speak(std::string words) {
        if (!pieces_.empty() && pieces_.back().kind == SsmlPiece::Kind::text && !pieces_.back().text.empty() &&
            pieces_.back().text.back() == ' ' && !words.empty() && words[0] == ' ')
            words.erase(0, 1);
        if (words.empty()) return;
        if (pieces_.empty() || pieces_.back().kind != SsmlPiece::Kind::text || pieces_.back().rate_factor != rate() ||
            pieces_.back().gain_db != gain()) {
            SsmlPiece piece;
            piece.rate_factor = rate();
            piece.gain_db = gain();
            pieces_.push_back(piece);
        }
        pieces_.back().text += words;
    }

    // A mark inside a sentence would cut it into two readings, each ending
    // as a sentence does, with a pause and a falling pitch (browsers mark
    // every word); the mark is said where its sentence begins instead, never
    // after the words it comes before.
    void mark(const std::string& name) {
        SsmlPiece piece;
        piece.kind = SsmlPiece::Kind::mark;
        piece.text = name;
        if (pieces_.empty() || pieces_.back().kind != SsmlPiece::Kind::text) return pieces_.push_back(piece);
        SsmlPiece rest = pieces_.back();
        const size_t begins = sentence_start(rest.text);
        if (begins == rest.text.size()) return pieces_.push_back(piece);
        pieces_.back().text.erase(begins);
        rest.text.erase(0, begins);
        if (pieces_.back().text.empty()) pieces_.pop_back();
        pieces_.push_back(piece);
        pieces_.push_back(rest);
    }

    // Where the text's last sentence begins: after its last sentence mark
    // or paragraph; its end when the text ends a sentence.
    static size_t sentence_start(const std::string& text) {
        size_t end = text.size();
        while (end > 0 && is_space(text[end - 1])) --end;
        if (end == 0 || ends_sentence(text[end - 1])) return text.size();
        return last_sentence_break(text);
    }

    // The last place inside the text where a sentence surely begins: a
    // paragraph, or a sentence mark, a space and a capital (3. kerta, n. 1,5
    // and klo 9.30 go on), else 0.
    static size_t last_sentence_break(const std::string& text) {
        for (size_t at = text.size(); at-- > 1;) {
            if (!is_space(text[at])) continue;
            if (text[at] == '\n' && text[at - 1] == '\n') return at;
            if (ends_sentence(text[at - 1]) && begins_with_capital(text, at + 1)) return at;
        }
        return 0;
    }

    void pause(uint32_t pause_ms) {
        SsmlPiece piece;
        piece.kind = SsmlPiece::Kind::pause;
        piece.pause_ms = pause_ms;
        pieces_.push_back(piece);
    }

    // Markup that the bytes so far end inside: it waits for the next ones,
    // and at the document's end it is read as text.
    bool short_of_bytes() {
        incomplete_ = !ended_;
        return false;
    }

    // Markup at at_; false when the '<' starts none, to be read as text.
    bool markup() {
        const auto skip_past = [&](const char* end) {
            const size_t found = document_.find(end, at_);
            if (found == std::string::npos) return short_of_bytes();
            at_ = found + std::char_traits<char>::length(end);
            return true;
        };
        if (document_.compare(at_, 4, "<!--") == 0) return skip_past("-->");
        if (document_.compare(at_, 9, "<![CDATA[") == 0) {
            const size_t end = document_.find("]]>", at_);
            if (end == std::string::npos) return short_of_bytes();
            text(document_.substr(at_ + 9, end - at_ - 9));
            at_ = end + 3;
            return true;
        }
        if (document_.compare(at_, 2, "<?") == 0 || document_.compare(at_, 2, "<!") == 0) return skip_past(">");
        return tag();
    }

    bool tag() {
        size_t at = at_ + 1;
        const bool closing = at < document_.size() && document_[at] == '/';
        if (closing) ++at;
        const size_t name_at = at;
        while (at < document_.size() && is_name_char(document_[at])) ++at;
        if (at >= document_.size()) return short_of_bytes();
        if (at == name_at) return false;
        std::string name = lower(document_.substr(name_at, at - name_at));
        if (const size_t colon = name.rfind(':'); colon != std::string::npos) name = name.substr(colon + 1);
        Attributes attributes;
        bool empty = false;
        for (;;) {
            while (at < document_.size() && is_space(document_[at])) ++at;
            if (at >= document_.size()) return short_of_bytes();
            if (document_[at] == '>') break;
            if (document_[at] == '/' && at + 1 >= document_.size()) return short_of_bytes();
            if (document_.compare(at, 2, "/>") == 0) {
                empty = true;
                ++at;
                break;
            }
            const size_t attribute_at = at;
            while (at < document_.size() && is_name_char(document_[at])) ++at;
            if (at >= document_.size()) return short_of_bytes();
            if (at == attribute_at) return false;
            const std::string attribute = lower(document_.substr(attribute_at, at - attribute_at));
            while (at < document_.size() && is_space(document_[at])) ++at;
            if (at >= document_.size()) return short_of_bytes();
            if (document_[at] != '=') return false;
            ++at;
            while (at < document_.size() && is_space(document_[at])) ++at;
            if (at >= document_.size()) return short_of_bytes();
            if (document_[at] != '"' && document_[at] != '\'') return false;
            const size_t value_end = document_.find(document_[at], at + 1);
            if (value_end == std::string::npos) return short_of_bytes();
            attributes[attribute] = decoded(document_.substr(at + 1, value_end - at - 1));
            at = value_end + 1;
        }
        at_ = at + 1;
        if (closing)
            close(name);
        else
            open(name, attributes, empty);
        return true;
    }

    void open(const std::string& name, const Attributes& attributes, bool empty) {
        const auto attribute = [&](const char* key) {
            const auto found = attributes.find(key);
            return found == attributes.end() ? std::string() : found->second;
        };
        if (name == "break") return pause(break_ms(attributes));
        if (name == "mark") {
            if (!attribute("name").empty()) mark(attribute("name"));
            if (empty) return;
        }
        if (name == "p" || name == "s" || name == "paragraph" || name == "sentence") speak("\n\n");
        OpenElement element;
        element.name = name;
        element.rate_factor = rate();
        element.gain_db = gain();
        if (name == "prosody") {
            if (attributes.count("rate")) element.rate_factor = rate_of(attribute("rate"), rate());
            if (attributes.count("volume")) element.gain_db = volume_of(attribute("volume"), gain());
        } else if (name == "say-as") {
            element.content = Content::say_as;
            element.interpret_as = attribute("interpret-as");
            element.format = attribute("format");
        } else if (name == "sub") {
            element.content = Content::replaced;
            element.alias = attribute("alias");
        }
        if (empty) {
            if (element.content == Content::replaced) text(element.alias);
            return;
        }
        open_.push_back(element);
    }

    // Closes the element and every one left open inside it.
    void close(const std::string& name) {
        size_t depth = open_.size();
        while (depth > 0 && open_[depth - 1].name != name) --depth;
        if (depth == 0) return;
        while (open_.size() >= depth) {
            OpenElement element = open_.back();
            open_.pop_back();
            if (element.content == Content::say_as) text(said_as(element));
            if (element.content == Content::replaced) text(element.alias);
            if (element.name == "p" || element.name == "s" || element.name == "paragraph" || element.name == "sentence")
                speak("\n\n");
        }
    }

    std::string document_;  // what is not read yet
    size_t at_ = 0;
    bool ended_ = false;
    bool incomplete_ = false;
    std::vector<OpenElement> open_;
    std::vector<SsmlPiece> pieces_;
};

SsmlReader::SsmlReader() : reader_(std::make_unique<Reader>()) {}
SsmlReader::~SsmlReader() = default;
void SsmlReader::feed(const char* bytes, size_t count) { reader_->feed(bytes, count); }
void SsmlReader::end() { reader_->end(); }
std::vector<SsmlPiece> SsmlReader::take() { return reader_->take(); }

std::vector<SsmlPiece> read_ssml(const std::string& document) {
    SsmlReader reader;
    reader.feed(document.data(), document.size());
    reader.end();
    return reader.take();
}
