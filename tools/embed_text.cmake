# Turns a text file into a C++ source holding its bytes and a zero byte.
# cmake -DINPUT=src/data/joona.txt -DOUTPUT=embedded_text.cpp -P embed_text.cmake
get_filename_component(name "${INPUT}" NAME)
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2 + 1")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
# Twelve bytes to a line (CMake's regular expressions have no {n}).
string(REPEAT "'[^']+'," 12 twelve)
string(REGEX REPLACE "(${twelve})" "\\1\n    " bytes "${bytes}")
# Written whole under another name, then renamed: each target that compiles
# the output runs this once, and a compiler must never read a half-made file.
string(RANDOM LENGTH 8 tag)
set(partial "${OUTPUT}.${tag}.partial")
file(WRITE "${partial}"
    "// Generated from ${name} by tools/embed_text.cmake.\n"
    "#include \"data/embedded_text.h\"\n\n"
    "const char EmbeddedText[] = {\n    ${bytes}'\\0',\n};\n"
    "const size_t EMBEDDED_TEXT_SIZE = ${size};\n")
file(RENAME "${partial}" "${OUTPUT}")
