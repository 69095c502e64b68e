"""Packs a table of Finnish facts (a TSV file under src/data/) into the C++
source of a TsvTable (src/data/tsv_table.h): its fields one after
another, each ended by a zero byte, and where each row begins. Lines that
begin with "# " (or are "#" alone) name the table's sources and are left
out, so that a row may be the mark # itself; the first other line names
the columns.

usage: pack_table.py TABLE.tsv OUTPUT.cpp NAME
"""

import sys

from generated_file import write_generated


def is_comment(line):
    return line.startswith("# ") or line.rstrip("\n") == "#"


def rows_of(path):
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not is_comment(line) and line.strip()]
    header = lines[0].split("\t")
    rows = [line.split("\t") for line in lines[1:]]
    for row in rows:
        assert len(row) == len(header), f"{path}: {row} has not the {len(header)} columns {header}"
    return header, rows


def c_string(text):
    out = ""
    for byte in text.encode("utf-8"):
        out += chr(byte) if 0x20 <= byte < 0x7F and chr(byte) not in '"\\?' else f"\\{byte:03o}"
    return out


def main(source, output, name):
    header, rows = rows_of(source)
    fields, offsets, size = [], [], 0
    for row in rows:
        offsets.append(size)
        for field in row:
            fields.append(field)
            size += len(field.encode("utf-8")) + 1
    assert size < 0x10000, f"{source}: {size} bytes do not fit a TsvTable"
    text = "\n".join(f'    "{c_string(field)}\\0"' for field in fields)
    write_generated(output,
                    f"// Packed from src/{source.split('/src/')[-1]} by tools/pack_table.py; columns: {', '.join(header)}.\n" +
                    '#include "data/tsv_table.h"\n\nnamespace {\n\n' +
                    f"const char FIELDS[] =\n{text};\n\n" +
                    f"const uint16_t ROW_STARTS[] = {{{', '.join(map(str, offsets))}}};\n\n}}  // namespace\n\n" +
                    f"const TsvTable {name} = {{FIELDS, ROW_STARTS, {len(rows)}, {len(header)}}};\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
