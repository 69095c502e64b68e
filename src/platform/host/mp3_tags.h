// An MP3's tags, written through TagLib once the file is complete. The
// tags libsndfile 1.2.0 writes through LAME are an ID3v1 alone, its UTF-8
// marked as Latin-1 and cut at 30 bytes, inside a character at times.
#ifndef FM_LUKIJA_MP3_TAGS_H
#define FM_LUKIJA_MP3_TAGS_H

#include <string>

// An ID3v2.3 tag in UTF-16 (the version and encoding most players read)
// with the title (Latin-1) and the program, and an ID3v1 with the title's
// first 30 characters, one byte each in its Latin-1. Throws SinkError,
// naming path, when TagLib cannot write them.
void write_mp3_tags(const std::string& path, const std::string& title, const std::string& software);

#endif
