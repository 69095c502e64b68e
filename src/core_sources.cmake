# The core's sources, the stored book's generated one among them. Included by
# every build of the core: the host build at the top level and the fuzzing
# build in tests/fuzz.
set(CORE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The stored book, as one constant byte block ended by a zero byte.
set(EMBEDDED_TEXT_CPP ${CMAKE_BINARY_DIR}/generated/embedded_text.cpp)
add_custom_command(
    OUTPUT ${EMBEDDED_TEXT_CPP}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${CORE_DIR}/data/joona.txt -DOUTPUT=${EMBEDDED_TEXT_CPP}
            -P ${CORE_DIR}/../tools/embed_text.cmake
    DEPENDS ${CORE_DIR}/data/joona.txt ${CORE_DIR}/../tools/embed_text.cmake
    COMMENT "Embedding the stored text")

# The table of Finnish word endings, packed into the trie its lookup walks.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(WORD_ENDINGS_CPP ${CMAKE_BINARY_DIR}/generated/word_endings.cpp)
add_custom_command(
    OUTPUT ${WORD_ENDINGS_CPP}
    COMMAND ${Python3_EXECUTABLE} ${CORE_DIR}/../tools/pack_word_endings.py ${CORE_DIR}/data/word_endings.tsv
            ${WORD_ENDINGS_CPP}
    DEPENDS ${CORE_DIR}/data/word_endings.tsv ${CORE_DIR}/../tools/pack_word_endings.py
    COMMENT "Packing the word endings")

# The tables of Finnish facts, each packed from its TSV file under data/
# into the TsvTable of that name (data/tsv_table.h).
set(PACKED_TABLES letter_names:LETTER_NAME_TABLE bible_books:BIBLE_BOOK_TABLE
    governing_words:GOVERNING_WORD_TABLE plural_nouns:PLURAL_NOUN_TABLE
    agreeing_abbreviations:AGREEING_ABBREVIATION_TABLE law_codes:LAW_CODE_TABLE
    abbreviations:ABBREVIATION_TABLE weekdays:WEEKDAY_TABLE month_names:MONTH_NAME_TABLE
    acronyms:ACRONYM_TABLE counted_words:COUNTED_WORD_TABLE per_units:PER_UNIT_TABLE
    unit_prefixes:UNIT_PREFIX_TABLE symbols:SYMBOL_TABLE fractions:FRACTION_TABLE
    address_marks:ADDRESS_MARK_TABLE flat_rooms:FLAT_ROOM_TABLE
    mark_names:MARK_NAME_TABLE)
set(PACKED_TABLE_SOURCES)
foreach(table ${PACKED_TABLES})
    string(REPLACE ":" ";" parts ${table})
    list(GET parts 0 file)
    list(GET parts 1 name)
    set(output ${CMAKE_BINARY_DIR}/generated/${file}.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${Python3_EXECUTABLE} ${CORE_DIR}/../tools/pack_table.py ${CORE_DIR}/data/${file}.tsv ${output} ${name}
        DEPENDS ${CORE_DIR}/data/${file}.tsv ${CORE_DIR}/../tools/pack_table.py
        COMMENT "Packing ${file}")
    list(APPEND PACKED_TABLE_SOURCES ${output})
endforeach()

set(CORE_SOURCES
    ${EMBEDDED_TEXT_CPP}
    ${PACKED_TABLE_SOURCES}
    ${CORE_DIR}/data/tsv_table.cpp
    ${WORD_ENDINGS_CPP}
    ${CORE_DIR}/data/phoneme_bank.cpp
    ${CORE_DIR}/data/phoneme_bank_data.cpp
    ${CORE_DIR}/driver/blaster.cpp
    ${CORE_DIR}/driver/chapter_heading.cpp
    ${CORE_DIR}/driver/core_state.cpp
    ${CORE_DIR}/driver/entry.cpp
    ${CORE_DIR}/driver/prose_pauses.cpp
    ${CORE_DIR}/driver/reading_loop.cpp
    ${CORE_DIR}/opl/opl_chip.cpp
    ${CORE_DIR}/opl/opl_voice.cpp
    ${CORE_DIR}/speech/letter_classes.cpp
    ${CORE_DIR}/speech/line_speaker.cpp
    ${CORE_DIR}/speech/phoneme_player.cpp
    ${CORE_DIR}/speech/syllabifier.cpp
    ${CORE_DIR}/text/abbreviations.cpp
    ${CORE_DIR}/text/abbreviations_in_context.cpp
    ${CORE_DIR}/text/acronyms.cpp
    ${CORE_DIR}/text/agreeing_abbreviations.cpp
    ${CORE_DIR}/text/bible_references.cpp
    ${CORE_DIR}/text/byte_classes.cpp
    ${CORE_DIR}/text/grammatical_case.cpp
    ${CORE_DIR}/text/law_references.cpp
    ${CORE_DIR}/text/letter_folding.cpp
    ${CORE_DIR}/text/letter_names.cpp
    ${CORE_DIR}/text/mathematics.cpp
    ${CORE_DIR}/text/classifier.cpp
    ${CORE_DIR}/text/counted_word_output.cpp
    ${CORE_DIR}/text/month_names.cpp
    ${CORE_DIR}/text/number_classifier.cpp
    ${CORE_DIR}/text/number_scan.cpp
    ${CORE_DIR}/text/numeral_output.cpp
    ${CORE_DIR}/text/say_abbreviation.cpp
    ${CORE_DIR}/text/say_acronym.cpp
    ${CORE_DIR}/text/say_cardinal.cpp
    ${CORE_DIR}/text/say_date.cpp
    ${CORE_DIR}/text/say_electronic.cpp
    ${CORE_DIR}/text/say_fraction.cpp
    ${CORE_DIR}/text/say_measure.cpp
    ${CORE_DIR}/text/say_money.cpp
    ${CORE_DIR}/text/say_ordinal.cpp
    ${CORE_DIR}/text/say_plain_word.cpp
    ${CORE_DIR}/text/say_reference.cpp
    ${CORE_DIR}/text/say_roman.cpp
    ${CORE_DIR}/text/say_score.cpp
    ${CORE_DIR}/text/say_telephone.cpp
    ${CORE_DIR}/text/say_time.cpp
    ${CORE_DIR}/text/verbalise.cpp
    ${CORE_DIR}/text/word_classifier.cpp
    ${CORE_DIR}/text/word_output.cpp
    ${CORE_DIR}/text/word_scan.cpp
    ${CORE_DIR}/text/normaliser_output.cpp
    ${CORE_DIR}/text/normaliser.cpp
    ${CORE_DIR}/text/number_case.cpp
    ${CORE_DIR}/text/number_words.cpp
    ${CORE_DIR}/text/folded_text.cpp
    ${CORE_DIR}/text/flat_layouts.cpp
    ${CORE_DIR}/text/sentence_lines.cpp
    ${CORE_DIR}/text/paragraph_window.cpp
    ${CORE_DIR}/text/roman_numerals.cpp
    ${CORE_DIR}/text/software_text.cpp
    ${CORE_DIR}/text/symbol_words.cpp
    ${CORE_DIR}/text/text_decoder.cpp
    ${CORE_DIR}/text/text_kind.cpp
    ${CORE_DIR}/text/line_input.cpp
    ${CORE_DIR}/text/text_scan.cpp
    ${CORE_DIR}/text/utf8.cpp
    ${CORE_DIR}/text/word_analysis.cpp
)

# The single-byte encoding of a text that is not UTF-8: each build of the
# core adds one of these, Windows-1252 everywhere but in DOS.
set(WINDOWS_1252_SOURCE ${CORE_DIR}/text/fallback_windows_1252.cpp)
set(CODE_PAGE_437_SOURCE ${CORE_DIR}/text/fallback_code_page_437.cpp)
