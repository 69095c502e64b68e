// The marks of software's texts (message catalogues, manual pages, menus)
// that a reader passes over or reads as brackets: printf's directives
// (%s, %d, %1$s), markup tags (<b>), placeholders in angle brackets
// (<tiedosto>), an option's two dashes (--help), short options (-la) and
// a menu's accelerator mark (&Avaa).
#ifndef FM_LUKIJA_SOFTWARE_TEXT_H
#define FM_LUKIJA_SOFTWARE_TEXT_H

#include <cstdint>

// The end of the printf or strftime directive at at (%s, %d, %1$s, %-10s,
// %.2f, %lu, %'d, %(name)s, %Y-%m-%d) and the case ending written after it
// with a colon (%s:n), which are not read; the second % of %%, the first
// read as the sign; at where none is there.
uint16_t format_directive_end(uint16_t at);

// The end of a directive written after the 0x of a hexadecimal number
// (0x%08x, 0x%lx), which is not read with it; at where none is there.
uint16_t hexadecimal_directive_end(uint16_t at);

// The end of the markup tag at at (<b>, </b>, <br/>, <a href="...">);
// at where none is there.
uint16_t markup_tag_end(uint16_t at);

// Whether the < at at opens a placeholder (<tiedosto>, <ei lohkoa>): a
// letter after it and a > ahead on its line; whether the > at at closes
// one.
bool placeholder_opens_at(uint16_t at);
bool placeholder_closes_at(uint16_t at);

// Whether two dashes at at begin a long option (--help): at a word's
// start, a letter after them.
bool option_dashes_at(uint16_t at);

// The end of the short options that a dash at a word's start begins
// (ls -la, tar -xvf, -lmsp, [-ahr]), read by their letters' names: small
// letters up to a space or a mark, none a vowel, two at most or in a
// synopsis's brackets, where a longer one with a vowel is a compound's
// part written apart (-osa, -tila); at where none is there. One letter
// (-v) reads as a letter anyway.
uint16_t short_options_end(uint16_t at);

// Whether the & at at marks a menu's accelerator key (&Avaa, Tallenna
// &nimellä), which is not read: at a word's start, a letter after it; one
// between words is ja.
bool accelerator_mark_at(uint16_t at);

// Whether the > at at leads from a menu to its item (Tiedosto > Tallenna
// nimellä), read as a pause: spaces around it, a word of two letters or
// more before it and one with a capital after it, where a letter's
// comparison (A > B, x > 3) is none.
bool menu_path_mark_at(uint16_t at);

// The name of the mark that stands alone between the quotes at at and two
// after it (odotettiin ”)”: oikea sulku; merkin ’:’ jälkeen:
// kaksoispiste), as a message names a mark; nullptr where none is there.
const char* quoted_mark_name(uint16_t at);

#endif
