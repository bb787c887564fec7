#!/usr/bin/env python3
"""Makes the country table and its flags from Debian's iso-codes and iso-flags-png-320x240 packages."""

import json
import re
import shutil
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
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


def main():
    folder = ROOT / "assets/Countries"
    (folder / "Flags").mkdir(parents=True, exist_ok=True)
    name_of = names()
    rows = []
    for code in codes():
        write_flag(code, folder / "Flags" / f"{code}.png")
        record = {"code": code, "icon": f"Countries/Flags/{code}", "name": name_of[code]}
        rows.append("    " + json.dumps(record, ensure_ascii=False))
    table = '{\n  "type": "CountryCode",\n  "countryCodeDatas": [\n' + ",\n".join(rows) + "\n  ]\n}\n"
    (folder / "CountryCode.json").write_text(table, encoding="utf-8")
    shutil.copy("/usr/share/doc/iso-codes/copyright", folder / "LICENSE-names.txt")
    shutil.copy("/usr/share/doc/iso-flags-png-320x240/copyright", folder / "LICENSE-flags.txt")


if __name__ == "__main__":
    main()
