#!/usr/bin/python3
"""Distils src/data/word_endings.tsv: Finnish word endings -> word class,
case and number, from Voikko's analyses of the word forms of Debian's
Finnish documentation, message catalogues and word lists.

Every distinct word form of the corpus is analysed by Voikko (Debian's
python3-libvoikko with voikko-fi) and given one label: its class (noun,
adjective, verb, numeral, pronoun, invariable), and for a noun, adjective,
numeral or pronoun its case and number. The table keeps the endings, read
from the word's end, whose label differs from that of the shorter ending
they extend, where that mends enough of the corpus's forms; a whole word
(its ending starting with ^) where no ending decides it. Longest ending
wins. Two of Debian's Finnish sources are held out, for the test that
judges the table against Voikko on their words.

usage: word_endings.py [ROOT...] > src/data/word_endings.tsv
Each ROOT is a file system tree searched for the sources below (/ for the
installed packages; a folder into which packages were unpacked with
dpkg-deb -x for the others). The table as checked in was made so:

    apt-get install python3-libvoikko voikko-fi tesseract-ocr tesseract-ocr-fin
    apt-get download libreoffice-help-fi libreoffice-l10n-fi gimp-help-fi \
        thunderbird-l10n-fi firefox-esr-l10n-fi
    for deb in *.deb; do dpkg-deb -x "$deb" unpacked; done
    tools/word_endings.py / unpacked > src/data/word_endings.tsv
"""

import collections
import glob
import gettext
import gzip
import html
import os
import re
import subprocess
import sys
import tempfile
import zipfile

import libvoikko

# The corpora: (the Debian package, the files below a root). The first two
# are held out: the test judges the table against Voikko on their words.
HELD_OUT = (
    ("manpages-fi", "usr/share/man/fi/man*/*.gz"),
    ("aptitude-doc-fi", "usr/share/doc/aptitude/html/fi/*.html"),
)
SOURCES = (
    ("the fi message catalogues of the installed packages", "usr/share/locale/fi/LC_MESSAGES/*.mo"),
    ("libreoffice-l10n-fi", "usr/lib/libreoffice/program/resource/fi/LC_MESSAGES/*.mo"),
    ("libreoffice-l10n-fi", "usr/lib/libreoffice/share/.registry/*fi*.xcd"),
    ("libreoffice-help-fi", "usr/share/libreoffice/help/fi/text/**/*.html"),
    ("gimp-help-fi", "usr/share/gimp/2.0/help/fi/**/*.html"),
    ("thunderbird-l10n-fi", "usr/lib/thunderbird/extensions/langpack-fi*.xpi"),
    ("firefox-esr-l10n-fi", "usr/lib/firefox-esr/browser/extensions/langpack-fi*.xpi"),
    ("tesseract-ocr-fin (its word list, through tesseract-ocr's dawg2wordlist)",
     "usr/share/tesseract-ocr/*/tessdata/fin.traineddata"),
)

# Words that stand between a number and its noun without agreeing with it
# (viime, ensi: "viime 3 vuotta"; koko, eri: "koko 5 päivän", "eri 4
# maassa"): indeclinable, whatever class Voikko files them under.
INDECLINABLE = ("viime", "ensi", "koko", "eri")

# Forms that software's texts lack and a weather report holds, whose
# ending the table would give another case: lunta ends as kunta and hinta,
# nominatives, and stands after a measure (40 cm lunta).
OWN_FORMS = {"lunta": ("noun", "partitive", "singular")}

CLASS_OF = {
    "nimisana": "noun", "laatusana": "adjective", "nimisana_laatusana": "adjective", "teonsana": "verb",
    "kieltosana": "verb", "lukusana": "numeral", "asemosana": "pronoun", "seikkasana": "invariable",
    "suhdesana": "invariable", "sidesana": "invariable", "huudahdussana": "invariable",
}
CASE_OF = {
    "nimento": "nominative", "omanto": "genitive", "osanto": "partitive", "olento": "essive",
    "tulento": "translative", "sisaolento": "inessive", "sisaeronto": "elative", "sisatulento": "illative",
    "ulkoolento": "adessive", "ulkoeronto": "ablative", "ulkotulento": "allative", "vajanto": "abessive",
    "seuranto": "comitative", "keinonto": "instructive",
}
CASES = tuple(CASE_OF.values())
INFLECTED = ("noun", "adjective", "numeral", "pronoun")

WORD = re.compile(r"[a-zäö]+")


# The text of each kind of source, markup and escapes left out.
def man_text(path):
    with gzip.open(path, "rt", encoding="utf-8", errors="replace") as f:
        text = f.read()
    text = re.sub(r"^[.'][A-Za-z]+", " ", text, flags=re.M)
    return re.sub(r"\\(f\[[^]]*\]|f.|\(..|\[[^]]*\]|\*.|.)", " ", text)


def markup_text(data):
    data = re.sub(r"(?s)<(script|style)\b.*?</\1>", " ", data)
    return html.unescape(re.sub(r"<[^>]*>", " ", data))


def catalogue_text(path):
    with open(path, "rb") as f:
        catalogue = gettext.GNUTranslations(f)._catalog
    return "\n".join(value for key, value in catalogue.items() if key)


def langpack_text(path):
    texts = []
    with zipfile.ZipFile(path) as pack:
        for name in pack.namelist():
            if name.endswith((".ftl", ".properties", ".dtd")):
                texts.append(pack.read(name).decode("utf-8", "replace"))
    return "\n".join(texts)


# The word list of tesseract's Finnish model, a word a line.
def word_list_text(path):
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["combine_tessdata", "-u", path, os.path.join(scratch, "fin.")], check=True,
                       capture_output=True)
        words = os.path.join(scratch, "words.txt")
        subprocess.run(["dawg2wordlist", os.path.join(scratch, "fin.lstm-unicharset"),
                        os.path.join(scratch, "fin.lstm-word-dawg"), words], check=True, capture_output=True)
        with open(words, encoding="utf-8") as f:
            return f.read()


def source_text(path):
    if path.endswith(".traineddata"):
        return word_list_text(path)
    if path.endswith(".gz"):
        return man_text(path)
    if path.endswith(".mo"):
        return catalogue_text(path)
    if path.endswith(".xpi"):
        return langpack_text(path)
    with open(path, encoding="utf-8", errors="replace") as f:
        return markup_text(f.read())


# A file found under two roots (a package both installed and unpacked) is
# read once.
def source_files(roots, sources):
    seen = set()
    for package, pattern in sources:
        for root in roots:
            for path in sorted(glob.glob(os.path.join(root, pattern), recursive=True)):
                if os.path.relpath(path, root) not in seen:
                    seen.add(os.path.relpath(path, root))
                    yield package, path


# The word forms of a text in small letters, ä and ö kept; an accelerator's
# mark inside a word (_Tiedosto, Ajas_tettuna, &Avaa) left out first.
def forms_of(text):
    text = re.sub(r"(?<=\w)[_&~](?=\w)|(?<![\w])[_&~](?=\w)", "", text).lower()
    for match in re.finditer(r"[\wäö]+", text):
        if WORD.fullmatch(match.group()):
            yield match.group()


# A word right after a number (5 osakasta, 12 jäsenen), the number's
# thousands apart by spaces or points.
AFTER_NUMBER = re.compile(r"(?<![\w.,])\d+(?:[ .,]\d+)*\s+([a-zäö]+)\b")


def corpus(roots, sources=SOURCES):
    """The forms of the sources found under roots, each with its count; the
    forms seen after a number in running text, each with its count; and the
    sources read: (package, files)."""
    counts, after_number = collections.Counter(), collections.Counter()
    read = collections.defaultdict(list)
    for package, path in source_files(roots, sources):
        text = source_text(path)
        counts.update(forms_of(text))
        if not path.endswith(".traineddata"):
            after_number.update(m.group(1) for m in AFTER_NUMBER.finditer(text.lower()))
        read[package].append(path)
    return counts, after_number, read


# A form's labels: (class, case, number) for each of Voikko's analyses of
# it, proper names and abbreviations left out; case and number only where
# the class inflects (an adjective's -sti form is an adverb).
def labels_of(analyses):
    labels = []
    for a in analyses:
        word_class = CLASS_OF.get(a.get("CLASS"))
        case = CASE_OF.get(a.get("SIJAMUOTO"))
        if word_class is None:
            continue
        if word_class in INFLECTED and case is None:
            word_class = "invariable"
        if word_class not in INFLECTED:
            case, number = "", ""
        else:
            number = a.get("NUMBER") or "singular"
        labels.append(((word_class, case, number), a.get("BASEFORM")))
    return labels


def analyse(forms):
    voikko = libvoikko.Voikko("fi")
    return {form: labels_of(voikko.analyze(form)) for form in forms}


# One label a form: an invariable word's where Voikko has one (jälkeen the
# postposition, not an illative of jälki; ilman, noin), an interjection's
# last; else the analysis whose base form the corpus uses most (kertaa of
# kerta, not of kerrata; tuli of tulla), then by class, then by case in the
# grammar's order.
CLASS_RANK = {"invariable": 0, "numeral": 1, "pronoun": 2, "verb": 3, "adjective": 4, "noun": 5}


def lemma_weights(counts, analyses):
    weights = collections.Counter()
    for form in counts:
        lemmas = {lemma for _, lemma in analyses[form]}
        for lemma in lemmas:
            weights[lemma] += counts[form] / len(lemmas)
    return weights


def chosen_label(form, labels, weights):
    if form in INDECLINABLE:
        return ("invariable", "", "")
    if not labels:
        return None

    def rank(entry):
        (word_class, case, number), lemma = entry
        interjection_last = word_class == "invariable" and lemma in {"voi", "no", "oi", "hei", "ai"}
        return (word_class != "invariable" or interjection_last, -weights[lemma], CLASS_RANK[word_class],
                CASES.index(case) if case else 0, number == "plural")

    return min(labels, key=rank)[0]


class Node:
    __slots__ = ("children", "counts")

    def __init__(self):
        self.children = {}
        self.counts = collections.Counter()


# The endings trie: every ending of ^form, read from the form's end, counts
# the form's label.
def endings_trie(labelled):
    root = Node()
    for form, label in labelled.items():
        node = root
        node.counts[label] += 1
        for letter in reversed("^" + form):
            node = node.children.setdefault(letter, Node())
            node.counts[label] += 1
    return root


# Nouns and adjectives agree with a number alike: an ending that would only
# tell one from the other costs its room for little.
def agreement(label):
    word_class, case, number = label
    return ("nominal" if word_class in ("noun", "adjective") else word_class, case, number)


# Top down, an ending is kept with its own label where that label mends at
# least least_gain of its forms against the label it would inherit (its
# case and number, or its class beyond noun or adjective), or only noun or
# adjective in twice as many.
def kept_endings(root, least_gain):
    kept = {}

    def mended(counts, best, inherited):
        if agreement(best) != agreement(inherited):
            return sum(n for label, n in counts.items() if agreement(label) == agreement(best)) - sum(
                n for label, n in counts.items() if agreement(label) == agreement(inherited))
        return (counts[best] - counts[inherited]) // 2

    def walk(node, ending, inherited):
        best, best_count = max(node.counts.items(), key=lambda item: (item[1], item[0]))
        if inherited is None or best != inherited and mended(node.counts, best, inherited) >= least_gain:
            kept[ending] = best
            inherited = best
        for letter, child in node.children.items():
            walk(child, letter + ending, inherited)

    walk(root, "", None)
    return kept


def lookup(kept, form):
    label = kept.get("")
    word = "^" + form
    for length in range(1, len(word) + 1):
        label = kept.get(word[-length:], label)
    return label


# The cases that an ending alike leaves in doubt after a number, where the
# number's own case differs (12 osakkaan, 12 paikkaan; 45 osakasta, 45
# paikasta).
CONFUSED_CASES = {"genitive": "illative", "illative": "genitive", "partitive": "elative", "elative": "partitive"}


# Whether the endings' label would mislead a reader of a number beside the
# word: one of the cases confused, or a verb, an invariable word or a
# pronoun (3 niistä) taken for anything else.
def misleads(found, label):
    if label[0] in ("verb", "invariable", "pronoun"):
        return found[0] != label[0]
    return CONFUSED_CASES.get(label[1]) == found[1]


# Whole words: the forms frequent in the corpus or seen after a number that
# the endings get wrong; and every form where the endings would mislead, but
# for verbs, which are many, those seen a few times.
def whole_words(kept, labelled, counts, after_number, least_count):
    words = {}
    for form, label in labelled.items():
        found = lookup(kept, form)
        frequent = counts[form] >= least_count or after_number[form] >= 2
        if frequent and found != label or misleads(found, label) and (
                label[0] != "verb" or counts[form] >= 3):
            words["^" + form] = label
    return words


def label_fields(label):
    word_class, case, number = label
    return [word_class, case or "-", number or "-"]


def distil(counts, after_number, analyses, least_gain=3, least_count=20):
    """The table from the training forms' counts, their counts after a
    number and their analyses: {ending: label}, and the forms' labels."""
    weights = lemma_weights(counts, analyses)
    labelled = {form: label for form in counts
                if (label := chosen_label(form, analyses[form], weights)) is not None}
    kept = kept_endings(endings_trie(labelled), least_gain)
    kept.update(whole_words(kept, labelled, counts, after_number, least_count))
    kept.update({"^" + word: ("invariable", "", "") for word in INDECLINABLE})
    kept.update({"^" + word: label for word, label in OWN_FORMS.items()})
    return kept, labelled


def main(roots):
    counts, after_number, read = corpus(roots or ["/"])
    kept, labelled = distil(counts, after_number, analyse(set(counts) | set(after_number)))
    right = sum(lookup(kept, form) == label for form, label in labelled.items())

    out = sys.stdout
    out.write("# Finnish word endings: the class, case and number of a word that ends so; the longest\n"
              "# ending wins, ^ marks a word's start. Made by tools/word_endings.py from Voikko's\n"
              "# analyses (python3-libvoikko, voikko-fi) of the word forms of these Debian packages:\n")
    for package, paths in read.items():
        out.write(f"#   {package}: {len(paths)} files\n")
    out.write("#   the catalogues: " + " ".join(sorted({os.path.basename(p)[:-3] for package, paths in read.items()
                                                        for p in paths if p.endswith(".mo")})) + "\n")
    out.write(f"# and our own: {', '.join(INDECLINABLE)} as indeclinable words, {', '.join(OWN_FORMS)} as a"
              f" partitive. {len(labelled)} forms labelled,\n"
              f"# {right / len(labelled):.1%} of them as Voikko labels them. Held out for the test: "
              f"{', '.join(package for package, _ in HELD_OUT)}.\n")
    out.write("ending\tclass\tcase\tnumber\n")
    for ending in sorted(kept, key=lambda e: (e[::-1], e)):
        out.write("\t".join([ending] + label_fields(kept[ending])) + "\n")


if __name__ == "__main__":
    main(sys.argv[1:])
