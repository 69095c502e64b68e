"""Voikko judges the case of a number before a postposition: for each row
of postpositions.tsv, a postposition, the case Finnish grammar gives the
number before it and a sentence of our own, the sentence is read through
speak-trace words with each of a few numbers, and the word read for the
number must be analysed by Voikko as that number in that case.

usage: postposition_oracle.py SPEAK_TRACE
"""

import os
import subprocess
import sys

import libvoikko

from voikko_oracle import CASES

# Numbers whose numeral is one word in every case, each with its base form;
# six has the stems that are easiest to get wrong (kuude-, kuute-, kuut-).
NUMBERS = {2: "kaksi", 5: "viisi", 6: "kuusi", 7: "seitsemän", 100: "sata", 1000: "tuhat"}


def main(speak_trace):
    voikko = libvoikko.Voikko("fi")
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "postpositions.tsv")
    rows = [line.rstrip("\n").split("\t") for line in open(table, encoding="utf-8") if not line.startswith("#")]
    texts = [(postposition, case, sentence, number, base) for postposition, case, sentence in rows
             for number, base in NUMBERS.items()]
    # Each text a paragraph of its own, a line of the reading each.
    spoken = subprocess.run([speak_trace, "words"], capture_output=True, text=True, check=True,
                            input="".join(sentence.replace("{n}", str(number)) + "\n\n"
                                          for _, _, sentence, number, _ in texts)).stdout.splitlines()
    failures = []
    for (postposition, case, sentence, number, base), line in zip(texts, spoken):
        words, place = line.split(" "), sentence.split(" ").index("{n}")
        word = words[place] if len(words) == len(sentence.split(" ")) else ""
        if not any(a.get("CLASS") == "lukusana" and a.get("BASEFORM") == base and a.get("SIJAMUOTO") == CASES[case]
                   and a.get("NUMBER") == "singular" for a in voikko.analyze(word)):
            failures.append(f"{number} {postposition}: {line} ({base} in the {case} wanted)")
    print(f"{len(texts) - len(failures)} of {len(texts)} numbers before a postposition in the case it governs")
    for failure in failures:
        print("  " + failure)
    return len(spoken) == len(texts) and not failures


if __name__ == "__main__":
    sys.exit(0 if main(*sys.argv[1:]) else 1)
