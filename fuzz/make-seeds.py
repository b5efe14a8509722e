#!/usr/bin/env python3
"""Writes the seed inputs of every fuzz target from the shipped files.

  make-seeds.py ROOT OUT [FRESH_STORE]

ROOT is the source tree, OUT gets one folder per target. The shipped files are cut
into small pieces (a few talks, rows or lines each): libFuzzer mutates small inputs
much faster, and the pieces still hold every shape the files use. FRESH_STORE is
the stored-values target's own dump of a first start's store.
"""

import json
import pathlib
import re
import sys
import time


def chunks(items, size):
    return [items[i : i + size] for i in range(0, len(items), size)]


def writer(out, target):
    folder = out / target
    folder.mkdir(parents=True, exist_ok=True)
    count = [0]

    def write(data):
        if isinstance(data, str):
            data = data.encode()
        (folder / f"seed-{count[0]:04d}").write_bytes(data)
        count[0] += 1

    return write


def talk_sets(root, out):
    write = writer(out, "talk_set")
    for path in sorted((root / "assets/Talk").glob("*.json")):
        talks = json.loads(path.read_text(encoding="utf-8"))["ListTalkDatasString"]
        for piece in chunks(talks, 1):
            write(json.dumps({"ListTalkDatasString": piece}, ensure_ascii=False, separators=(",", ":")))
        write(b"\xef\xbb\xbf" + json.dumps({"ListTalkDatasString": talks[:1]}).encode())


def string_tables(root, out):
    write = writer(out, "string_table")
    for path in sorted((root / "assets/Localize").glob("*/*.json")):
        entries = json.loads(path.read_text(encoding="utf-8"))["ListString"]
        for piece in chunks(entries, 8):
            write(json.dumps({"ListString": piece}, ensure_ascii=False, separators=(",", ":")))


def csv_lines(path):
    return path.read_text(encoding="utf-8").splitlines(keepends=True)


def talk_sources(root, out):
    write = writer(out, "talk_source")
    csv = writer(out, "talk_csv")
    for path in sorted((root / "assets/Talk/src").glob("*/*.csv")):
        lines = csv_lines(path)
        for piece in chunks(lines, 12):
            write("".join(piece))
        # The import's own form: ID,Text,Event with no quoting.
        plain = [line for line in lines if '"' not in line and line.count(",") == 2]
        for piece in chunks(plain, 12):
            csv("".join(piece))


def spreadsheet(root, out):
    write = writer(out, "localize_csv")
    lines = csv_lines(root / "assets/Localize/src/localize.csv")
    for piece in chunks(lines, 8):
        write("".join(piece))


SCRIPT_WORD = re.compile(r"^\s*(wait|tap|wait-for|read-talks|press|release|key|clock|screenshot|quit)\b")


def scripts(root, out):
    """Every run of play-script lines in the docs, the scripts and the tests."""
    write = writer(out, "script")
    files = [root / "README.md", root / "CONTRIBUTING.md"]
    files += sorted((root / "scripts").glob("*.sh")) + sorted((root / "tests/app").glob("*.cpp"))
    for path in files:
        run = []
        for line in path.read_text(encoding="utf-8").splitlines() + [""]:
            # Scripts in C++ tests are string literals, one line each.
            literal = re.match(r'^\s*"(.*?)(\\n)?"\s*[;)]*$', line)
            text = literal.group(1) if literal else line
            if SCRIPT_WORD.match(text):
                run.append(text.strip())
            else:
                if len(run) >= 2:
                    write("\n".join(run) + "\n")
                run = []


def stored_now(seconds):
    ticks = 621_355_968_000_000_000 + int(seconds * 10_000_000)
    return str(((ticks & ((1 << 62) - 1)) | (1 << 63)) - (1 << 64))


def stored_values(out, fresh):
    write = writer(out, "stored_values")
    base = pathlib.Path(fresh).read_text(encoding="utf-8") if fresh else ""
    write(base)
    now = time.time()
    # A returning player, mid-run, with the settings and lists a played save holds.
    write(
        base
        + "PrefKey_1=1\nPrefKey_3=2000\nPrefKey_4=9000\nPrefKey_6=100000\nItemKey_I_Water=1\n"
        + "RankingPoint=5\nSison_Color=2\nLanguage=10\nAD_Setting=1\nINFINITY_Setting=1\n"
        + f"LastCheckedTimeKey~{stored_now(now - 3600)}\n"
        + 'ListTalkIDStock_GrobalKey~{"_ListString":["Random3","Random7"]}\n'
        + 'TalkDataFileNameListKey~{"_ListString":["extra"]}\nOriginalData_extra~x\n'
    )
    # Away a week, and a clock set back a year.
    write(base + f"PrefKey_1=1\nPrefKey_7~{stored_now(now - 7 * 86400)}\n@now~{stored_now(now)}\n")
    write(base + f"PrefKey_1=1\n@now~{stored_now(now - 365 * 86400)}\n")


def main():
    root, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    fresh = sys.argv[3] if len(sys.argv) > 3 else None
    talk_sets(root, out)
    string_tables(root, out)
    talk_sources(root, out)
    spreadsheet(root, out)
    scripts(root, out)
    stored_values(out, fresh)


if __name__ == "__main__":
    main()
