#!/usr/bin/env python3
"""Writes every country's English and Arabic name by ISO code: country_names.py <data directory> <output file>.

The data directory is the one that holds the iso-codes package's iso-codes/ and locale/ folders.
"""

import gettext
import json
import sys
from pathlib import Path

# They have calling codes, but ISO 3166 does not list them.
UNLISTED = {
    "AC": {"en": "Ascension Island", "ar": "جزيرة أسنسيون"},
    "TA": {"en": "Tristan da Cunha", "ar": "تريستان دا كونا"},
    "XK": {"en": "Kosovo", "ar": "كوسوفو"},
}


def without_vowel_marks(text):
    """Nobody types them into a search."""
    return "".join(letter for letter in text if not "\u064b" <= letter <= "\u0652")


def main():
    data, output = map(Path, sys.argv[1:])
    arabic = gettext.translation("iso_3166-1", data / "locale", ["ar"])
    names = dict(UNLISTED)
    for country in json.loads((data / "iso-codes/json/iso_3166-1.json").read_text(encoding="utf-8"))["3166-1"]:
        name = country.get("common_name", country["name"])
        translated = arabic.gettext(name) if arabic.gettext(name) != name else arabic.gettext(country["name"])
        names[country["alpha_2"]] = {"en": name, "ar": without_vowel_marks(translated)}
    output.write_text(json.dumps(names, ensure_ascii=False), encoding="utf-8")


if __name__ == "__main__":
    main()
