"""Voikko as the independent judge of the core's Finnish.

numerals: every form that the core makes of a seeded sample of numbers up
to 10^15 (cardinal and ordinal, fourteen cases, singular and plural) must
be analysed by Voikko as a numeral in that case and number whose base form
is the number, but for the forms its lexicon lacks, each kind by name.
words: the weekdays and months that the word rules inflect from their
abbreviations (ma-pe: maanantaista perjantaihin, 5. tammik.: tammikuuta)
must be analysed by Voikko as those words in those cases.
cases: the case that the core finds from a noun's ending must be one that
Voikko gives the noun, over the nouns of a real Finnish text: the Finnish
messages of a Debian package (coreutils, which every Debian system has).
analyses: the class, case and number that the table of word endings
gives each word of the two Debian sources held out from its making
(manpages-fi, aptitude-doc-fi) must be one of Voikko's analyses of it in
most words; and every word of lists of verbs, invariable words and nouns
whose case after a number an ending alone would mistake must be what
Voikko and the table both say it is.
units: every counted word (a unit, a currency, a multiple) in every case
of the singular must be analysed by Voikko as its word in that case, and
each word "per" a unit (tunnissa, kilolta) as a noun in the inessive, the
ablative or the adessive, or the partitive before kohden.
sentences: in seeded sentences of a number and one of those nouns, the
number that the text layer reads must be the core's numeral in the case
Voikko gives the noun (the nominative before a partitive), in 95 % of them.

usage: voikko_oracle.py numerals|cases|analyses|units FINNISH_FORMS, voikko_oracle.py words SPEAK_TRACE,
       voikko_oracle.py sentences SPEAK_TRACE FINNISH_FORMS
"""

import collections
import gettext
import os
import random
import re
import subprocess
import sys

import libvoikko

CASES = {
    "nominative": "nimento", "genitive": "omanto", "partitive": "osanto", "essive": "olento",
    "translative": "tulento", "inessive": "sisaolento", "elative": "sisaeronto", "illative": "sisatulento",
    "adessive": "ulkoolento", "ablative": "ulkoeronto", "allative": "ulkotulento", "abessive": "vajanto",
    "comitative": "seuranto", "instructive": "keinonto",
}
# Voikko's lexicon has no ordinals of biljoona, nor nollas.
VOIKKO_ORDINALS_BELOW = 10**12
# Where Voikko's lexicon lacks a form, by name: a word that Voikko does not
# analyse at all is skipped where one of these finds it, and fails
# elsewhere; a word it analyses as another word, or as another form, fails
# but for the words of VOIKKO_READS_OTHERWISE. No share of the forms may be
# wrong or unanalysed beyond them.
VOIKKO_LACKS = {
    "the essive plural of viisi and kuusi": r"viisinä|kuusina",
    "the comitative of the ordinals in -s below a hundred": r"nsine",
    "a ten after sata": r"(sata|sataa|sadat)kymmen",
    "a ten or a hundred and yksi before tuhat": r"(kymmen|kymmin|sad|sat)\w*?(yk|yh)\w*?tuha",
    "an ordinal scale's plural nominative": r"(sadanne|tuhannenne|miljoonanne|miljardinne)t",
    "a teen ordinal before tuhannes": r"toista(tuhanne|tuhansi)",
}
# Words that Voikko reads as another word or form, by name.
VOIKKO_READS_OTHERWISE = {
    "the partitive of sadas, miljoonas and miljardis as the abessive of sata, miljoona and miljardi":
        r"sadatta|miljoonatta|miljarditta",
    "biljoonat as another form of biljoona": r"^biljoonat$",
    "the partitive of 12000th as a form of kahdestoinentuhannes": r"^kahdettatoistatuhannetta$",
    "kuusina as the essive plural of the spruce": r"^kuusina$",
    "sadannettoiset, the plural nominative of 102nd, as one of a word sadannettoinen": r"^sadannettoiset$",
}
# Its base forms of a compound's plural nominative keep all but the last
# part as they are (kaksikymmenetyksi for kahdetkymmenetyhdet): there only
# the case and number are compared.
MESSAGES = "/usr/share/locale/fi/LC_MESSAGES/coreutils.mo"


def run_forms(tool, mode, lines):
    result = subprocess.run([tool, mode], input="".join(line + "\n" for line in lines), capture_output=True,
                            text=True, check=True)
    return [line.split("\t") for line in result.stdout.splitlines()]


# A seeded sample up to 10^15. Voikko analyses a numeral of one word only
# up to some length, so a number is checked a thousands group at a time
# (380 924 as 380 000 and 924), and its whole forms must be its groups'
# forms one after the other.
def sample_numbers(seed=19):
    rng = random.Random(seed)
    numbers = list(range(0, 125)) + [1000, 1001, 2000, 10**6, 2 * 10**6, 10**9, 10**12, 10**15 - 1]
    for digits in range(3, 16):
        numbers += [rng.randrange(10 ** (digits - 1), 10**digits) for _ in range(8)]
    return numbers


def groups_of(number):
    groups, scale = [], 1
    while number > 0:
        if number % 1000:
            groups.insert(0, number % 1000 * scale)
        number //= 1000
        scale *= 1000
    return groups


# Voikko's base form of a compound varies where its parts meet (satatuhatta
# and sata tuhatta, kaksisataa beside sata): the parts' scales and spaces
# are left out on both sides before they are compared.
def base_key(words):
    key = re.sub(r"\s+", "", words)
    for partitive, nominative in (("sataa", "sata"), ("tuhatta", "tuhat"), ("kymmentä", "kymmenen"),
                                  ("miljoonaa", "miljoona"), ("miljardia", "miljardi"), ("biljoonaa", "biljoona")):
        key = key.replace(partitive, nominative)
    return key


def numeral_case_ok(voikko, word, case, number, allow_partitive):
    wanted = {CASES[case]} | ({"osanto"} if allow_partitive else set())
    analyses = [a for a in voikko.analyze(word) if a.get("CLASS") in ("lukusana", "nimisana")]
    # The comitative and the instructive are plurals in form in both numbers.
    numbers = {number, None} | ({"plural"} if case in ("comitative", "instructive") else set())
    return [a for a in analyses if a.get("SIJAMUOTO") in wanted and a.get("NUMBER") in numbers]


def check_numerals(tool):
    voikko = libvoikko.Voikko("fi")
    numbers = sample_numbers()
    whole = run_forms(tool, "numerals", [str(n) for n in numbers])
    parts = sorted({g for n in numbers for g in groups_of(n)} | {0})
    forms = run_forms(tool, "numerals", [str(n) for n in parts])
    by_form = {tuple(row[:4]): row[4] for row in forms}
    joined_wrong = []
    for digits, kind, number, case, words in whole:
        groups = groups_of(int(digits)) or [0]
        group_words = [by_form[(str(g), kind, number, case)] for g in groups]
        # 1 and 2 at a number's end are ensimmäinen and toinen, in a group
        # before others yhdes and kahdes: such a number is checked whole.
        if kind == "ordinal" and len(groups) > 1:
            continue
        if re.sub(r"\s+", "", words) != "".join(re.sub(r"\s+", "", w) for w in group_words):
            joined_wrong.append(f"{digits} {kind} {number} {case}: {words}")
    nominatives = {(row[0], row[1]): row[4] for row in forms if row[2] == "singular" and row[3] == "nominative"}
    failures, checked, lacking = [], 0, collections.Counter()
    for digits, kind, number, case, words in forms:
        if kind == "ordinal" and not 0 < int(digits) < VOIKKO_ORDINALS_BELOW:
            continue
        checked += 1
        compare_base = not (case == "nominative" and number == "plural")
        # Each word apart (kahden miljoonan) is the word apart of the
        # nominative; in a cardinal's nominative the scales after a
        # multiplier are partitives (kaksi miljoonaa).
        allow_partitive = kind == "cardinal" and case == "nominative" and number == "singular"
        wrong = []
        for word, base in zip(words.split(" "), nominatives[(digits, kind)].split(" ")):
            found = numeral_case_ok(voikko, word, case, number, allow_partitive)
            if any(base_key(a.get("BASEFORM", "")) == base_key(base) or (found and not compare_base)
                   for a in found):
                continue
            analyses = voikko.analyze(word)
            lacks = next((name for name, pattern in VOIKKO_LACKS.items() if re.search(pattern, word)), None)
            otherwise = next((name for name, pattern in VOIKKO_READS_OTHERWISE.items() if re.search(pattern, word)),
                             None)
            if lacks and not analyses:
                lacking[lacks] += 1
            elif otherwise:
                lacking[otherwise] += 1
            else:
                wrong.append(f"{word} ({sorted({a.get('BASEFORM') for a in analyses}) or 'unknown to Voikko'})")
        if wrong:
            failures.append(f"{digits} {kind} {number} {case}: {words}: " + ", ".join(wrong))
    print(f"{checked - len(failures)} of {checked} numeral forms as Voikko analyses them or lacks them, "
          f"{sum(lacking.values())} words skipped where it lacks them:")
    for gap, count in sorted(lacking.items()):
        print(f"  {count} {gap}")
    for failure in failures[:30] + joined_wrong:
        print("  " + failure)
    return not failures and not joined_wrong


def message_nouns(voikko):
    catalogue = gettext.GNUTranslations(open(MESSAGES, "rb"))
    words = set()
    for text in catalogue._catalog.values():
        for message in (text if isinstance(text, tuple) else (text,)):
            words.update(re.findall(r"\b[a-zäö]{3,}\b", message))
    nouns = {}
    for word in sorted(words):
        analyses = voikko.analyze(word)
        if analyses and all(a.get("CLASS") == "nimisana" and a.get("NUMBER") == "singular" for a in analyses):
            nouns[word] = {a.get("SIJAMUOTO") for a in analyses}
    return nouns


def check_cases(tool, least_share=0.95):
    voikko = libvoikko.Voikko("fi")
    nouns = message_nouns(voikko)
    found = run_forms(tool, "cases", list(nouns))
    wrong = [f"{word}: {CASES[case]}, Voikko {sorted(nouns[word])}" for word, case in found
             if CASES[case] not in nouns[word]]
    share = 1 - len(wrong) / len(found)
    print(f"{len(found) - len(wrong)} of {len(found)} nouns in the case Voikko gives ({share:.1%})")
    for line in wrong[:60]:
        print("  " + line)
    return share >= least_share


WEEKDAYS = (("ma", "maanantai"), ("ti", "tiistai"), ("ke", "keskiviikko"), ("to", "torstai"), ("pe", "perjantai"),
            ("la", "lauantai"), ("su", "sunnuntai"))
MONTHS = ("tammi", "helmi", "maalis", "huhti", "touko", "kesä", "heinä", "elo", "syys", "loka", "marras", "joulu")


# Texts with the weekdays and months that the word rules read from their
# abbreviations, each with the words of its reading to judge: (the word's
# place in the line, its base form, its case).
def calendar_texts():
    texts = []
    for first, (written, name) in enumerate(WEEKDAYS):
        texts.append((f"Auki {written} klo 9.", [(1, name, "essive")]))
        for later_written, later_name in WEEKDAYS[first + 1:]:
            texts.append((f"Auki {written}–{later_written}.", [(1, name, "elative"), (2, later_name, "illative")]))
    for month in MONTHS:
        texts.append((f"Kirje on päivätty 5. {month}k. aamulla.", [(4, month + "kuu", "partitive")]))
        texts.append((f"Laki tuli voimaan {month}k. 2020.", [(3, month + "kuu", "inessive")]))
    return texts


def check_words(speak_trace):
    voikko = libvoikko.Voikko("fi")
    failures, checked = [], 0
    for text, judged in calendar_texts():
        line = subprocess.run([speak_trace, "words"], input=text, capture_output=True, text=True,
                              check=True).stdout.strip().rstrip(".")
        words = line.split(" ")
        for place, base, case in judged:
            checked += 1
            word = words[place] if place < len(words) else ""
            if not any(a.get("BASEFORM") == base and a.get("SIJAMUOTO") == CASES[case] for a in voikko.analyze(word)):
                failures.append(f"{text}: {word} is not {base} in the {case}")
    print(f"{checked - len(failures)} of {checked} weekdays and months as Voikko analyses them")
    for failure in failures:
        print("  " + failure)
    return not failures


# Postpositions that the text layer gives a case of their own (2020 aikana:
# the genitive), not the one Voikko gives the word as a noun.
POSTPOSITIONS = {"aikana", "jälkeen", "välillä", "mennessä", "asti", "saakka", "alkaen", "lähtien"}


def check_sentences(speak_trace, finnish_forms, least_share=0.95, seed=19):
    voikko = libvoikko.Voikko("fi")
    nouns = {word: next(iter(cases)) for word, cases in message_nouns(voikko).items()
             if len(cases) == 1 and word not in POSTPOSITIONS}
    rng = random.Random(seed)
    rows = [(rng.choice([rng.randrange(2, 20), rng.randrange(20, 1000), rng.randrange(1000, 10**6)]), word, case)
            for word, case in sorted(nouns.items())]
    # The forms the core makes (which voikko.numerals judges): the number
    # in its noun's case, in the nominative before a partitive.
    forms = {(int(row[0]), row[3]): row[4] for row in run_forms(finnish_forms, "numerals", [str(n) for n, _, _ in rows])
             if row[1] == "cardinal" and row[2] == "singular"}
    names = {voikko_name: name for name, voikko_name in CASES.items()}
    # Each sentence a paragraph of its own, the number after a word that
    # labels nothing, its thousands apart by a space as Finnish writes them.
    text = "".join(f"Niitä oli {number:,} {word}.\n\n".replace(",", " ") for number, word, _ in rows)
    spoken = subprocess.run([speak_trace, "words"], input=text, capture_output=True, text=True, check=True).stdout
    lines = [line for line in spoken.splitlines() if line.startswith("Niitä oli ")]
    wrong = []
    for (number, word, case), line in zip(rows, lines):
        wanted = "nominative" if case == "osanto" else names[case]
        if line != f"Niitä oli {forms[(number, wanted)]} {word}.":
            wrong.append(f"{number} {word} ({wanted}): {line}")
    share = 1 - len(wrong) / len(rows)
    print(f"{len(rows) - len(wrong)} of {len(rows)} numbers in their noun's case ({share:.1%})")
    for line in wrong[:40]:
        print("  " + line)
    return len(lines) == len(rows) and share >= least_share


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import word_endings  # noqa: E402

# Words whose class decides what a number before or after them does: verbs
# (Jakso 3 nähtiin), and invariable words between a number and its noun or
# governing its case.
VERBS = ("nähtiin", "alkaa", "alkoi", "on", "oli", "ovat", "olivat", "ei", "eivät", "tulee", "tuli", "saa", "sai",
         "voi", "voidaan", "pitää", "kerrotaan", "maksaa", "kestää", "kesti", "jatkuu", "päättyi")
INVARIABLES = ("viime", "ensi", "koko", "eri", "ja", "tai", "sekä", "noin", "yli", "alle", "ilman", "ennen",
               "jälkeen", "myös", "vain", "jo", "vielä", "kuin", "kun", "jos", "että", "mutta", "vasta", "lähes",
               "peräti", "enää", "asti", "saakka")

# Nouns whose case after a number an ending alone would mistake: a genitive
# in -Vn after a long vowel or in -en (12 osakkaan) beside illatives, a
# partitive in -sta/-stä or -tä (45 osakasta) beside elatives.
NUMBER_CASES = (
    ("osakkaan", "genitive"), ("asukkaan", "genitive"), ("asiakkaan", "genitive"), ("ehdokkaan", "genitive"),
    ("hampaan", "genitive"), ("jäsenen", "genitive"), ("kappaleen", "genitive"), ("huoneen", "genitive"),
    ("taloon", "illative"), ("vuoteen", "illative"), ("kirjaan", "illative"), ("paikkaan", "illative"),
    ("osakasta", "partitive"), ("asukasta", "partitive"), ("asiakasta", "partitive"), ("ehdokasta", "partitive"),
    ("jäsentä", "partitive"), ("henkilöä", "partitive"), ("kappaletta", "partitive"), ("huonetta", "partitive"),
    ("paikasta", "elative"), ("talosta", "elative"), ("kirjasta", "elative"), ("vuodesta", "elative"),
)


def check_analyses(tool, least_share=0.9):
    voikko = libvoikko.Voikko("fi")
    counts, _, _ = word_endings.corpus(["/"], word_endings.HELD_OUT)
    labels = {form: {label for label, _ in word_endings.labels_of(voikko.analyze(form))} for form in counts}
    labels = {form: found for form, found in labels.items() if found}
    found = {row[0]: (row[1], "" if row[1] in ("verb", "invariable") else row[2],
                      "" if row[1] in ("verb", "invariable") else row[3])
             for row in run_forms(tool, "analyses", list(labels))}
    right = [form for form in labels if found[form] in labels[form]]
    agreeing = [form for form in labels
                if word_endings.agreement(found[form]) in {word_endings.agreement(a) for a in labels[form]}]
    tokens = sum(counts[form] for form in labels)
    share = len(right) / len(labels)
    print(f"{len(right)} of {len(labels)} words of the held-out sources as Voikko analyses them ({share:.1%}; "
          f"{sum(counts[f] for f in right) / tokens:.1%} of their {tokens} words in the text); "
          f"in case and number, a noun or adjective alike: {len(agreeing) / len(labels):.1%}")
    wrong = collections.Counter((found[f][:2], sorted(labels[f])[0][:2]) for f in labels if f not in agreeing)
    for (table, voikko_label), n in wrong.most_common(12):
        print(f"  {n} as {table}, Voikko {voikko_label}")
    failures = []
    for words, wanted in ((VERBS, "verb"), (INVARIABLES, "invariable")):
        table = {row[0]: row[1] for row in run_forms(tool, "analyses", words)}
        for word in words:
            voikko_classes = {label[0] for label, _ in word_endings.labels_of(voikko.analyze(word))}
            if word not in word_endings.INDECLINABLE and wanted not in voikko_classes:
                failures.append(f"{word}: no {wanted} to Voikko ({sorted(voikko_classes)})")
            if table[word] != wanted:
                failures.append(f"{word}: {table[word]}, not a {wanted}")
    table = {row[0]: row[2] for row in run_forms(tool, "analyses", [word for word, _ in NUMBER_CASES])}
    for word, case in NUMBER_CASES:
        if case not in {label[1] for label, _ in word_endings.labels_of(voikko.analyze(word))}:
            failures.append(f"{word}: no {case} to Voikko")
        if table[word] != case:
            failures.append(f"{word}: {table[word]}, not the {case}")
    for failure in failures:
        print("  " + failure)
    return share >= least_share and not failures


# The units whose words Voikko's lexicon lacks, by name: their forms are
# skipped where Voikko does not analyse them.
VOIKKO_LACKS_UNITS = {
    "the pascal and its multiples": r"pascal",
    "the pikomooli": r"^pikomool",
}

def check_units(tool):
    voikko = libvoikko.Voikko("fi")
    failures, checked = [], 0
    lacking = collections.Counter()
    for written, spoken, case, form in run_forms(tool, "units", []):
        word = form.split(" ")[0]
        analyses = voikko.analyze(word)
        lacks = next((name for name, pattern in VOIKKO_LACKS_UNITS.items() if re.search(pattern, word)), None)
        if lacks and not analyses:
            lacking[lacks] += 1
            continue
        if spoken == "per":
            checked += 1
            # Or a partitive before kohden (neliömetriä kohden).
            per_cases = ("osanto",) if form.endswith(" kohden") else ("sisaolento", "ulkoeronto", "ulkoolento")
            if not any(a.get("SIJAMUOTO") in per_cases for a in analyses):
                failures.append(f"{written}: {form} is no inessive, ablative or adessive, nor a partitive and kohden")
            continue
        base = spoken.split(" ")[0]
        checked += 1
        # The comitative and the instructive have only the plural's forms.
        number = "plural" if case in ("comitative", "instructive") else "singular"
        if not any(a.get("BASEFORM") == base and a.get("SIJAMUOTO") == CASES[case] and a.get("NUMBER") == number
                   for a in analyses):
            failures.append(f"{written}: {word} is not {base} in the {case}")
    print(f"{checked - len(failures)} of {checked} forms of counted words as Voikko analyses them, "
          f"{sum(lacking.values())} skipped where it lacks them:")
    for gap, count in sorted(lacking.items()):
        print(f"  {gap}: {count}")
    for failure in failures:
        print("  " + failure)
    return not failures


if __name__ == "__main__":
    mode, tools = sys.argv[1], sys.argv[2:]
    checks = {"numerals": check_numerals, "cases": check_cases, "analyses": check_analyses, "words": check_words,
              "sentences": check_sentences, "units": check_units}
    sys.exit(0 if checks[mode](*tools) else 1)
