/*
 * Opens the MP3 at the path, sets its title and program texts and saves both kinds of tag at once;
 * an invalid file and a failed save end at the same throw.
 */
#include "platform/host/mp3_tags.h"

#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include "platform/host/sink.h"

namespace {

void set_text(TagLib::ID3v2::Tag& tag, const char* id, const TagLib::String& text) {
    tag.removeFrames(id);
    auto* frame = new TagLib::ID3v2::TextIdentificationFrame(id, TagLib::String::UTF16);
    frame->setText(text);
    // The tag owns the frame from here on and deletes it.
    tag.addFrame(frame);
}

}  // namespace

void write_mp3_tags(const std::string& path, const std::string& title, const std::string& software) {
    TagLib::MPEG::File file(path.c_str(), false);
    const TagLib::String title_text(title, TagLib::String::Latin1);
    if (file.isValid()) {
        // Passing true creates a missing tag, so the next call, without it, gets no null pointer.
        set_text(*file.ID3v2Tag(true), "TIT2", title_text);
        set_text(*file.ID3v2Tag(), "TSSE", TagLib::String(software, TagLib::String::UTF8));
        file.ID3v1Tag(true)->setTitle(title_text);
        // DoNotDuplicate keeps TagLib from filling either tag from the other.
        if (file.save(TagLib::MPEG::File::ID3v1 | TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                      TagLib::ID3v2::v3, TagLib::File::DoNotDuplicate))
            return;
    }
    throw SinkError(path + ": its tags could not be written");
}
