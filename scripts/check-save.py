#!/usr/bin/env python3
"""Prepares and checks saves for scripts/kill-trials.sh.

  check-save.py prepare FRESH OUT
      OUT: the fresh store FRESH made a returning player: opening done, Money high,
      a letter set sent (so the pen completes a combination), EXP near an ending,
      and the HP/EN times set to now so that a short run sees no time drift.
  check-save.py check FRESH BEFORE SAVE [SECONDS]
      One line about SAVE (a copy of a killed run's store) against the store BEFORE
      the run: readable, keys, consistent, lost, and the state it matches. The
      send numbers must match a whole number of settled sends of the play script
      exactly; HP and EN only within what SECONDS of real time can drift them.
      Exit status 0 when all is well.
  check-save.py check-plan FRESH PLAN SAVE SECONDS FROM
      The same for a store of a longer play (scripts/soak.sh): SAVE must match one of
      the states of PLAN (written by scripts/plays/soak.py) from the index FROM on:
      Money, EXP, the counts, RankingPoint, the loops and the opening's flag exactly,
      HP and EN within what SECONDS of real time and the times away can drift them,
      and as many endings seen as the runs ended allow.
"""

import json

import sqlite3
import sys
import time

# The play script's sends, in order; an ending follows the last one.
SENDS = ["I_Water", "I_Pen", "I_Cake"]

# price, catalogue EXP, earn, HP, point (the game's item table)
ITEMS = {
    "I_Water": (0, 300, 500, 500, 1),
    "I_Pen": (200, 300, 400, 0, 1),
    "I_Cake": (3000, 280, 100, 5800, 10),
}
# The send adds the catalogue EXP times 1.3 in 32-bit float, truncated; for these
# items that is the same as the exact product truncated.
SEND_EXP = {name: (row[1] * 13) // 10 for name, row in ITEMS.items()}
EN_PER_SEND = 1000
EN_MAX = 10000
HP_PER_MINUTE = 2
EN_PER_MINUTE = 33

UNIX_EPOCH_TICKS = 621_355_968_000_000_000
LOCAL_KIND = 1 << 63
TICKS_MASK = (1 << 62) - 1


def stored_now():
    ticks = UNIX_EPOCH_TICKS + int(time.time() * 10_000_000)
    value = (ticks & TICKS_MASK) | LOCAL_KIND
    return str(value - (1 << 64))  # the game stores it as a signed 64-bit number


def stored_date_ok(text, ahead=0):
    try:
        value = int(text)
    except (TypeError, ValueError):
        return False
    ticks = (value & ((1 << 64) - 1)) & TICKS_MASK
    unix = (ticks - UNIX_EPOCH_TICKS) / 10_000_000
    return 946_684_800 <= unix <= time.time() + ahead + 86_400  # from 2000 to a day ahead


def read(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        rows = db.execute("SELECT key, value FROM prefs").fetchall()
    finally:
        db.close()
    return dict(rows)


def prepare(fresh, out):
    db = sqlite3.connect(out)
    src = sqlite3.connect(fresh)
    src.backup(db)
    src.close()
    values = {
        "PrefKey_1": 1,  # the opening is done
        "PrefKey_3": 2000,  # HP
        "PrefKey_4": 9000,  # EXP: the third send reaches the ending
        "PrefKey_6": 100000,  # Money
        "ItemKey_I_Water": 1,
        "ItemKey_I_LetterSet": 1,
        "RankingPoint": 5,
        "PrefKey_7": stored_now(),
        "PrefKey_8": stored_now(),
    }
    db.executemany("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", values.items())
    db.commit()
    db.close()


def valid(key, value, ahead=0):
    """Whether the game accepts VALUE under KEY; dates may be AHEAD seconds further on
    when the clock was moved on."""
    if key in ("PrefKey_7", "PrefKey_8", "LastCheckedTimeKey"):
        return isinstance(value, str) and stored_date_ok(value, ahead)
    if not isinstance(value, int) or not -(2**31) <= value < 2**31:
        return False
    if key == "PrefKey_0":
        return value == 1
    if key in ("PrefKey_1", "PrefKey_10") or key.startswith(("EndingKey_", "EventFrag_")):
        return value in (0, 1)
    if key == "PrefKey_5":
        return 0 <= value <= EN_MAX
    if key == "PrefKey_9":
        return 0 <= value <= 8
    if key == "Language":
        return value in (10, 22)
    if key == "InterStatialCount":
        return 0 <= value < 10
    return value >= 0  # loops, HP, EXP, Money, counts, RankingPoint


def expected_states(before):
    """The stores a run can leave: after each whole number of sends, then the ending."""
    states = []
    state = dict(before)
    states.append((f"{0} sends", dict(state)))
    for n, name in enumerate(SENDS, 1):
        price, _, earn, hp, point = ITEMS[name]
        state["PrefKey_6"] = max(state["PrefKey_6"] - price, 0) + earn
        state["PrefKey_5"] = state["PrefKey_5"] - EN_PER_SEND
        state["PrefKey_4"] = state["PrefKey_4"] + SEND_EXP[name]
        state["PrefKey_3"] = state["PrefKey_3"] + hp
        state["RankingPoint"] = state.get("RankingPoint", 0) + point
        state["ItemKey_" + name] = state["ItemKey_" + name] + 1
        if name == "I_Pen":
            state["EventFrag_F_LetterPen"] = 1
        states.append((f"{n} sends", dict(state)))
    return states


def ending_state(before, after):
    """The next run after the ending, if AFTER is one: the name of the state or None."""
    if after.get("PrefKey_2") != before["PrefKey_2"] + 1:
        return None
    new = [k for k in after if k.startswith("EndingKey_") and after[k] == 1 and before.get(k) == 0]
    if len(new) != 1:
        return None
    total = sum(ITEMS[name][4] for name in SENDS)
    reset = {"PrefKey_1": 0, "PrefKey_4": 0, "PrefKey_6": 0}
    reset.update({k: 0 for k in before if k.startswith(("ItemKey_", "EventFrag_"))})
    reset["RankingPoint"] = before.get("RankingPoint", 0) + total
    if any(after.get(k) != v for k, v in reset.items()):
        return None
    return f"ending {new[0]}"


def matches(expect, after, seconds):
    drift = int(seconds // 60) + 1
    for key, value in expect.items():
        if key in ("PrefKey_7", "PrefKey_8"):
            continue
        got = after.get(key)
        if key in ("PrefKey_3", "PrefKey_5") and not isinstance(got, int):
            return False
        if key == "PrefKey_3":
            if not value - HP_PER_MINUTE * drift <= got <= value:
                return False
        elif key == "PrefKey_5":
            if not value <= got <= min(value + EN_PER_MINUTE * drift, EN_MAX):
                return False
        elif got != value:
            return False
    return True


def lost(before, after):
    if after.get("PrefKey_2", -1) < before["PrefKey_2"]:
        return True
    if after.get("RankingPoint", 0) < before.get("RankingPoint", 0):
        return True
    if any(after.get(k, 0) < v for k, v in before.items() if k.startswith("EndingKey_")):
        return True
    if after.get("PrefKey_2") == before["PrefKey_2"]:  # no ending reset the run
        return any(after.get(k, 0) < v for k, v in before.items() if k.startswith(("ItemKey_", "EventFrag_")))
    return False


def read_checked(save_path, problems):
    """The store's values after SQLite's integrity check (a failed check is noted in
    `problems`); None when the file cannot be read at all."""
    try:
        db = sqlite3.connect(save_path)
        result = db.execute("PRAGMA integrity_check").fetchall()
        db.close()
        if result != [("ok",)]:
            problems.append("integrity_check: " + "; ".join(str(r[0]) for r in result[:3]))
        return read(save_path)
    except sqlite3.Error as error:
        problems.append(f"unreadable: {error}")
        return None


def check(fresh_path, before_path, save_path, seconds):
    fields = {"readable": 0, "keys": 0, "consistent": 0, "lost": 0}
    problems = []
    state = "-"
    after = read_checked(save_path, problems)
    fields["readable"] = int(after is not None and not problems)
    after = after or {}
    fresh = read(fresh_path)
    before = read(before_path)

    missing = [k for k in list(fresh) + list(before) if k not in after]
    bad = [f"{k}={v!r}" for k, v in after.items() if not valid(k, v)]
    if missing:
        problems.append("missing " + ",".join(sorted(set(missing))[:5]))
    if bad:
        problems.append("bad " + ",".join(bad[:5]))
    fields["keys"] = int(not missing and not bad)

    if after:
        for name, expect in expected_states(before):
            if matches(expect, after, seconds):
                state = name
                break
        else:
            # The combination's flag is raised by its talk before the send settles.
            for name, expect in expected_states(before):
                flagged = dict(expect, EventFrag_F_LetterPen=1)
                if name == "1 sends" and matches(flagged, after, seconds):
                    state = "1 sends, combination flag raised"
                    break
            else:
                state = ending_state(before, after) or "-"
    if state == "-":
        interesting = ["PrefKey_2", "PrefKey_3", "PrefKey_4", "PrefKey_5", "PrefKey_6", "RankingPoint"]
        interesting += ["ItemKey_" + name for name in SENDS] + ["EventFrag_F_LetterPen"]
        problems.append("matches no settled state: " + " ".join(f"{k}={after.get(k)}" for k in interesting))
    fields["consistent"] = int(state != "-")
    fields["lost"] = int(bool(after) and lost(before, after)) if after else 1

    ok = fields["readable"] and fields["keys"] and fields["consistent"] and not fields["lost"]
    line = " ".join(f"{k}={v}" for k, v in fields.items())
    print(f"{line} state={state.replace(' ', '_')}" + ("" if ok else " | " + " | ".join(problems)))
    return 0 if ok else 1


def integrity_and_keys(fresh_path, save_path, problems, ahead):
    """SQLite's integrity check, then every key of the fresh store present with a value
    the game accepts; the store's values (empty when unreadable)."""
    after = read_checked(save_path, problems)
    if after is None:
        return {}
    missing = [k for k in read(fresh_path) if k not in after]
    bad = [f"{k}={v!r}" for k, v in after.items() if not valid(k, v, ahead)]
    if missing:
        problems.append("missing " + ",".join(sorted(missing)[:5]))
    if bad:
        problems.append("bad " + ",".join(bad[:5]))
    return after


def plan_matches(state, after, seconds):
    drift = int(seconds // 60) + 1 + state["slack"]
    if any(after.get(k) != v for k, v in state["values"].items()):
        return False
    hp, en = after.get("PrefKey_3"), after.get("PrefKey_5")
    if not isinstance(hp, int) or not isinstance(en, int):
        return False
    if not state["hp"] - HP_PER_MINUTE * drift <= hp <= state["hp"]:
        return False
    if not state["en"] <= en <= min(state["en"] + EN_PER_MINUTE * drift, EN_MAX):
        return False
    seen = [k for k, v in after.items() if k.startswith("EndingKey_") and v == 1]
    if len(seen) > state["endings"] or (state["endings"] > 0 and not seen):
        return False
    return (after.get("EndingKey_0") == 1) == state["gameOver"]


def check_plan(fresh_path, plan_path, save_path, seconds, start):
    problems = []
    with open(plan_path) as f:
        states = json.load(f)["states"]
    after = integrity_and_keys(fresh_path, save_path, problems, states[-1]["shifted"])
    state = next((s["name"] for s in states[start:] if plan_matches(s, after, seconds)), None)
    if after and state is None:
        keys = ["PrefKey_1", "PrefKey_2", "PrefKey_3", "PrefKey_4", "PrefKey_5", "PrefKey_6", "RankingPoint"]
        near = states[start]["name"] if start < len(states) else "-"
        problems.append(f"matches no state from \"{near}\" on: " + " ".join(f"{k}={after.get(k)}" for k in keys))
    line = f"readable={int(bool(after))} consistent={int(state is not None)} state={(state or '-').replace(' ', '_')}"
    print(line + "".join(" | " + p for p in problems))
    return 0 if not problems else 1


def main(argv):
    if len(argv) == 4 and argv[1] == "prepare":
        prepare(argv[2], argv[3])
        return 0
    if len(argv) in (5, 6) and argv[1] == "check":
        return check(argv[2], argv[3], argv[4], float(argv[5]) if len(argv) == 6 else 60.0)
    if len(argv) == 7 and argv[1] == "check-plan":
        return check_plan(argv[2], argv[3], argv[4], float(argv[5]), int(argv[6]))
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
