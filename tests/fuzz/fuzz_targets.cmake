# The fuzz targets, each named after the function or the part it fuzzes:
# NAME.cpp is the target, corpus/NAME its checked-in seeds.
set(FUZZ_TARGETS
    decode_bytes
    load_phoneme_bank_from
    next_syllable
    normalise
    read_blaster_settings
    run_reading_loop
    run_reading_loop_on
    speak_line
    speak_phonemes
    sentence_lines_put
)
# The host's: written with exceptions and the standard library.
set(HOST_FUZZ_TARGETS
    file_named_twice
    flac_file
    parse_options
    read_ssml
    sample_clock
    text_title
    vgm_log
    vorbis_file
    wav_file
)
