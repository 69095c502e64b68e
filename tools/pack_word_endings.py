"""Packs src/data/word_endings.tsv into the C++ source of its trie, the
layout that src/data/word_endings.h describes.

usage: pack_word_endings.py word_endings.tsv word_endings.cpp
"""

import sys

from generated_file import write_generated

# In the order of the core's WordClass and GrammaticalCase.
CLASSES = ("noun", "adjective", "verb", "numeral", "pronoun", "invariable")
CASES = ("nominative", "genitive", "partitive", "essive", "translative", "inessive", "elative", "illative",
         "adessive", "ablative", "allative", "abessive", "comitative", "instructive")
# A letter's byte in the trie: ASCII, ä and ö as their Latin-1 codes.
LETTER_BYTES = {"ä": 0xE4, "ö": 0xF6, "^": ord("^")}


def label_byte(word_class, case, number):
    byte = (CLASSES.index(word_class) + 1) << 5
    if word_class in ("verb", "invariable"):
        assert case == "-" and number == "-", word_class
        return byte
    return byte | CASES.index(case) << 1 | ("singular", "plural").index(number)


def endings(path):
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    assert rows[0] == ["ending", "class", "case", "number"], rows[0]
    return {ending: label_byte(*fields) for ending, *fields in rows[1:]}


def letter_byte(letter):
    if letter in LETTER_BYTES:
        return LETTER_BYTES[letter]
    assert "a" <= letter <= "z", letter
    return ord(letter)


# A chain of letters below node that ends in a labelled leaf, with no label
# or branch on the way: (its letters, the leaf's label), or None.
def tail_of(node):
    letters = []
    while len(node["children"]) == 1:
        (letter, node), = node["children"].items()
        letters.append(letter)
        if node["label"] != 0:
            return (letters, node["label"]) if not node["children"] and len(letters) < 0x80 else None
    return None


# The trie of the endings read backwards, its nodes breadth first: a node is
# its label (0 where it has none of its own), its number of children, and
# for each child in the order of its letter byte that byte and how far the
# child lies past the node, low byte first. A node whose only way on is one chain of letters
# to a labelled leaf (a whole word's letters past what it shares with other
# endings) is instead its label, 0x80 + the chain's length, its letters and
# the leaf's label.
def packed(table):
    root = {"label": table.get("", 0), "children": {}}
    for ending, label in table.items():
        node = root
        for letter in reversed(ending):
            node = node["children"].setdefault(letter_byte(letter), {"label": 0, "children": {}})
        node["label"] = label
    order = [root]
    for node in order:
        node["tail"] = tail_of(node) if node is not root else None
        if node["tail"] is None:
            order.extend(node["children"][b] for b in sorted(node["children"]))
    offsets, at = {}, 0
    for node in order:
        offsets[id(node)] = at
        at += 3 + len(node["tail"][0]) if node["tail"] else 2 + 3 * len(node["children"])
    out = bytearray()
    for node in order:
        if node["tail"]:
            letters, label = node["tail"]
            out += bytes([node["label"], 0x80 | len(letters)] + letters + [label])
            continue
        out += bytes([node["label"], len(node["children"])])
        for b in sorted(node["children"]):
            distance = offsets[id(node["children"][b])] - offsets[id(node)]
            assert 0 < distance < 0x10000, distance
            out += bytes([b, distance & 0xFF, distance >> 8])
    return bytes(out)


def main(tsv, cpp):
    data = packed(endings(tsv))
    lines = [", ".join(f"0x{b:02x}" for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    write_generated(cpp, "// Generated from word_endings.tsv by tools/pack_word_endings.py.\n"
                    "#include \"data/word_endings.h\"\n\n"
                    "LARGE_TABLE const uint8_t WordEndings[] = {\n    " + ",\n    ".join(lines) + ",\n};\n")


if __name__ == "__main__":
    main(*sys.argv[1:])
