#include "emulator/cp437.h"

namespace {

// The glyphs of code page 437 above 0x7F, as UTF-8.
const char* const HIGH_HALF[128] = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç",  // 0x80
    "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",  // 0x88
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù",  // 0x90
    "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",  // 0x98
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",  // 0xA0
    "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",  // 0xA8
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖",  // 0xB0
    "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",  // 0xB8
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟",  // 0xC0
    "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",  // 0xC8
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫",  // 0xD0
    "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",  // 0xD8
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ",  // 0xE0
    "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",  // 0xE8
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈",  // 0xF0
    "°", "∙", "·", "√", "ⁿ", "²", "■", " ",  // 0xF8
};

// The glyphs that DOS shows for control bytes 0x01-0x1F.
const char* const CONTROL_GLYPHS[31] = {
    "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘",  // 0x01
    "○", "◙", "♂", "♀", "♪", "♫", "☼", "►",  // 0x09
    "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑",  // 0x11
    "↓", "→", "←", "∟", "↔", "▲", "▼",       // 0x19
};

}  // namespace

std::string cp437_to_utf8(const char* bytes, size_t count) {
    std::string text;
    text.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // Line ends, tab, backspace and bell keep their meaning as DOS gives
        // it; every other control byte shows as its glyph, so that no byte of
        // the text can reach the terminal as an escape sequence.
        if (byte >= 0x80)
            text += HIGH_HALF[byte - 0x80];
        else if (byte == 0x7F)
            text += "⌂";
        else if (byte >= 0x01 && byte < 0x20 && byte != '\n' && byte != '\r' && byte != '\t' && byte != '\b' &&
                 byte != '\a')
            text += CONTROL_GLYPHS[byte - 1];
        else
            text += static_cast<char>(byte);
    }
    return text;
}
