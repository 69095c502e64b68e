"""Voikko judges numbers seeded into running Finnish that nobody here wrote.

The sentences are those of the two Debian sources that the table of word
endings was not made from (manpages-fi, aptitude-doc-fi). Before a noun in
a sentence that Voikko analyses in one case only, whatever its ending
(osakkaan a genitive, osakasta a partitive, paikasta an elative), a number
is put (1, 2, 3, 5, 12, 45, 100, 1000, ...); the text layer must read it as
the core's numeral in the noun's case, but in the nominative before a
partitive noun (45 osakasta: neljäkymmentäviisi), and in the partitive there
where the sentence puts the count in it: a negation before it in its clause
(ei poista 3 tiedostoa: kolmea), a verb whose object is partitive right
before it (koskee 5 käyttäjää: viittä), or a preposition that governs the
partitive (ilman 2 valitsinta: kahta). A nominative noun takes only 1 (1
tiedosto: yksi), as a count above one makes its noun partitive.

usage: running_text_oracle.py SPEAK_TRACE FINNISH_FORMS
"""

import collections
import concurrent.futures
import os
import random
import re
import subprocess
import sys

import libvoikko

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import word_endings  # noqa: E402

NUMBERS = (1, 2, 3, 5, 12, 45, 100, 1000, 7, 21, 300, 2500)
# The cases a count agrees in; a comitative or an instructive after a
# number is no count.
AGREEING = ("omanto", "osanto", "olento", "tulento", "sisaolento", "sisaeronto", "sisatulento", "ulkoolento",
            "ulkoeronto", "ulkotulento", "vajanto")
# Verbs, by base form, whose object is partitive whatever its aspect, and
# prepositions that govern the partitive.
PARTITIVE_VERBS = {"koskea", "tukea", "odottaa", "auttaa", "rakastaa", "vastustaa", "muistuttaa", "seurata",
                   "etsiä", "tarkoittaa", "ajatella", "pelätä", "vaatia", "edellyttää", "kokeilla", "käyttää",
                   "kuunnella", "katsoa", "tutkia"}
PARTITIVE_PREPOSITIONS = {"ilman", "vailla", "ennen", "ympäri", "pitkin", "kohti"}
# Aspect decides a few verbs' objects: after one of these a partitive
# count is right too (käsittelee kolme tai kolmea tiedostoa).
EITHER_VERBS = {"käsitellä", "lukea", "kirjoittaa", "muuttaa", "näyttää", "verrata", "tulostaa", "hakea"}
CLAUSE_BREAK = re.compile(r"[,;:()]|\b(?:mutta|kun|jos|että|jotta|koska|kunnes|vaikka|sillä)\b")
SENTENCE = re.compile(r"(?<=[.!?])\s+(?=[A-ZÄÖ])|\n\s*\n")
WORD = re.compile(r"[A-Za-zÄÖäö]+|\S")


# Nouns that stand as postpositions after a genitive (istunnon aikana,
# arvojen välillä): a number before them takes the genitive's case.
POSTPOSITION_NOUNS = {"aikana", "aikaan", "välillä", "välille", "välistä", "avulla", "kautta", "mukaan", "puolesta",
                      "kohdalla", "sijaan", "sijasta", "lisäksi", "osalta", "ansiosta", "vuoksi", "takia", "sisällä",
                      "alla", "päällä", "yhteydessä", "perusteella", "nojalla", "suhteen", "tilalle", "ohella"}
# The endings that letters alone leave in doubt after a number: a
# genitive or an illative in a long vowel and -n (osakkaan, taloon), a
# partitive or an elative in -sta/-stä (osakasta, paikasta), an essive in
# -na/-nä, a partitive in a lone -a/-ä.
LOOKALIKES = (("a long vowel and -n", r"([aeiouyäö])\1n$"), ("-sta/-stä", r"st[aä]$"), ("-na/-nä", r"n[aä]$"),
              ("-a/-ä after a consonant", r"[^aeiouyäö][aä]$"))


def sentences():
    seen = set()
    for _, path in word_endings.source_files(["/"], word_endings.HELD_OUT):
        text = word_endings.source_text(path)
        for sentence in SENTENCE.split(text):
            sentence = " ".join(sentence.split())
            words = sentence.split(" ")
            if 5 <= len(words) <= 30 and sentence[-1] in ".!?" and re.fullmatch(r"[\wäöÄÖ ,.:;!?()-]+", sentence):
                if sentence not in seen:
                    seen.add(sentence)
                    yield sentence


def one_case(voikko, word):
    analyses = voikko.analyze(word)
    # A verb's form filed as a noun (jälkikäsittelemään, tietämättäsi) is none.
    if not analyses or any(a.get("CLASS") != "nimisana" or a.get("PARTICIPLE") for a in analyses):
        return None
    cases = {(a.get("SIJAMUOTO"), a.get("NUMBER")) for a in analyses}
    return next(iter(cases))[0] if len(cases) == 1 and next(iter(cases))[1] == "singular" else None


def governs_partitive(voikko, before):
    """Whether the words before a number put a partitive count in the
    partitive: a negation in its clause, a verb or a preposition right
    before it; None where the verb's aspect leaves either."""
    clause = CLAUSE_BREAK.split(before)[-1].split()
    last = clause[-1].lower() if clause else ""
    if last in PARTITIVE_PREPOSITIONS:
        return True
    for word in clause:
        if any(a.get("CLASS") == "kieltosana" for a in voikko.analyze(word)):
            return True
    bases = {a.get("BASEFORM") for a in voikko.analyze(last) if a.get("CLASS") == "teonsana"}
    if bases & PARTITIVE_VERBS:
        return True
    return None if bases & EITHER_VERBS else False


# A number before each noun of a sentence, up to PLACES_MAX of them, but
# where the word before is no plain word in small letters (a name or a
# code before a number labels it: MS DOS 3, C 5) or is a numeral, or where
# the noun is written onto a digit (tiedostossa2).
PLACES_MAX = 3


def seeded(voikko, rng):
    rows = []
    for sentence in sentences():
        tokens = list(WORD.finditer(sentence))
        places = []
        for i, token in enumerate(tokens[1:], 1):
            word, before = token.group(), tokens[i - 1].group()
            onto = sentence[token.end():token.end() + 1]
            if not word.islower() or not before.isalpha() or not before.islower() or onto.isalnum():
                continue
            if word in word_endings.INDECLINABLE or word in POSTPOSITION_NOUNS:
                continue
            if any(a.get("CLASS") == "lukusana" for a in voikko.analyze(before)):
                continue
            case = one_case(voikko, word)
            if case == "nimento" or case in AGREEING:
                places.append((token.start(), word, case))
        for at, word, case in rng.sample(places, min(PLACES_MAX, len(places))):
            numbers = (1,) if case == "nimento" else NUMBERS[1:] if case == "osanto" else NUMBERS
            rows.append((sentence[:at], rng.choice(numbers), word, case, sentence[at + len(word):]))
    return rows


def run_forms(tool, numbers):
    result = subprocess.run([tool, "numerals"], input="".join(f"{n}\n" for n in numbers), capture_output=True,
                            text=True, check=True)
    return {(int(r[0]), r[3]): r[4] for r in (line.split("\t") for line in result.stdout.splitlines())
            if r[1] == "cardinal" and r[2] == "singular"}


def main(speak_trace, finnish_forms, least_share=0.98, seed=27):
    voikko = libvoikko.Voikko("fi")
    rows = seeded(voikko, random.Random(seed))
    forms = run_forms(finnish_forms, NUMBERS)
    names = word_endings.CASE_OF
    right, by_case, by_ending, wrong = 0, collections.Counter(), collections.Counter(), []
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        readings = list(pool.map(lambda row: spoken_words(speak_trace, row), rows))
    for (before, number, word, case, after), reading in zip(rows, readings):
        wanted = {"nominative"} if case == "osanto" else {names[case]}
        if case == "osanto":
            governed = governs_partitive(voikko, before)
            wanted = {"partitive"} if governed else {"nominative", "partitive"} if governed is None else wanted
        said = {c for c in wanted if re.search(rf"(^|\s){re.escape(forms[(number, c)])} {word}\b", reading)}
        by_case[case, bool(said)] += 1
        for name, pattern in LOOKALIKES:
            if re.search(pattern, word):
                by_ending[name, bool(said)] += 1
        if said:
            right += 1
        else:
            wrong.append(f"{before}[{number} {word}: {'/'.join(sorted(wanted))}]{after}  ->  {reading}")
    share = right / len(rows)
    print(f"{right} of {len(rows)} numbers seeded into sentences of manpages-fi and aptitude-doc-fi read in the "
          f"case Voikko and the sentence give ({share:.1%}); by the noun's case:")
    for case in ("nimento",) + AGREEING:
        total = by_case[case, True] + by_case[case, False]
        if total:
            print(f"  {names[case]}: {by_case[case, True]} of {total}")
    print("by an ending that looks like another case's:")
    for name, _ in LOOKALIKES:
        print(f"  {name}: {by_ending[name, True]} of {by_ending[name, True] + by_ending[name, False]}")
    for line in wrong[:80]:
        print("  " + line)
    return share >= least_share


# A sentence read on its own, its lines joined.
def spoken_words(speak_trace, row):
    before, number, word, _, after = row
    return " ".join(subprocess.run([speak_trace, "words"], input=f"{before}{number} {word}{after}\n",
                                   capture_output=True, text=True, check=True).stdout.split())


if __name__ == "__main__":
    sys.exit(0 if main(*sys.argv[1:]) else 1)
