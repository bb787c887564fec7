#!/usr/bin/env python3
"""Makes the country tables and their flags from Debian's iso-codes and iso-flags-png-320x240 packages."""

import json
import re
import shutil
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
FLAGS = Path("/usr/share/iso-flags-png-320x240")
FLAG_HEIGHT = 84  # canvas units, as the country cell shows it

# Kosovo has no ISO code, so neither package knows it. It gets the set's plain flag.
UNLISTED = {"XK": "Kosovo"}


def codes():
    """The enumeration's members, in its order."""
    return re.findall(r"X\(([A-Z]{2})\)", (ROOT / "game/screens/country_code.h").read_text())


def names():
    countries = json.loads(Path("/usr/share/iso-codes/json/iso_3166-1.json").read_text())["3166-1"]
    return {c["alpha_2"]: c.get("common_name", c["name"]) for c in countries} | UNLISTED


def write_flag(code, target):
    source = FLAGS / ("_generic.png" if code in UNLISTED else f"{code.lower()}.png")
    small = subprocess.check_output(["convert", source, "-trim", "+repage", "-resize", f"x{FLAG_HEIGHT}", "png32:-"])
    target.write_bytes(subprocess.check_output(["pngquant", "--strip", "--nofs", "64", "-"], input=small))


def write_lists(path, lists):
    """A settings asset whose fields are lists, with one entry to a line."""
    fields = []
    for name, entries in lists.items():
        rows = ",\n".join("    " + json.dumps(entry, ensure_ascii=False) for entry in entries)
        fields.append(f'  "{name}": [\n{rows}\n  ]')
    (ASSETS / path).write_text("{\n" + ",\n".join(fields) + "\n}\n", encoding="utf-8")


def main():
    name_of = names()
    countries = [(code, name_of[code], f"Countries/Flags/{code}") for code in codes()]
    (ASSETS / "Countries/Flags").mkdir(parents=True, exist_ok=True)
    for code, _, flag in countries:
        write_flag(code, ASSETS / f"{flag}.png")
    write_lists("Countries/CountryCode.json", {
        "countryCodeDatas": [{"code": code, "icon": flag, "name": name} for code, name, flag in countries],
    })
    write_lists("Configs/CountryConfig.json", {
        "CountryDatas": [{"Name": name, "Code": code, "Icon": flag} for code, name, flag in countries],
        "CountriesIcon": [flag for _, _, flag in countries],
    })
    shutil.copy("/usr/share/doc/iso-codes/copyright", ASSETS / "Countries/LICENSE-names.txt")
    shutil.copy("/usr/share/doc/iso-flags-png-320x240/copyright", ASSETS / "Countries/LICENSE-flags.txt")


if __name__ == "__main__":
    main()
