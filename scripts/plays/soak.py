#!/usr/bin/env python3
"""Writes the play script of the soak run (scripts/soak.sh) and the stores it must pass.

  soak.py DAYS SCRIPT PLAN

Each simulated day: five sends, six hours away, a random talk, five more sends, a
look through the menu, and the night away; the day ends with `memory day_N`. A run
ends when a send fills EXP; its ending is read through, and the next run's opening
plays. On days 7, 17, 27, ... the player stays away until HP runs out: the first time
he gives up (the game-over ending and a new run), the next time he is revived from the
recovery panel, and so on in turn.

PLAN is JSON: "states", every store the run passes through (after each settled send,
each time away, each ending with the next run's opening, each revival), each with the
figures the game must hold then and how far the clock has been moved on; and "days",
the index of the first state a store copied after `memory day_N` may match. HP and EN
may be off the exact figure by a step per minute of real time and per time away (the
game's time check drops the seconds under a minute each time it runs).
"""

import json
import struct
import sys

# price, catalogue EXP, earn, HP, point (the game's item table). The air cleaner is left
# out: it halves the HP drain for the rest of the process, which the plan would follow.
ITEMS = {
    "I_Water": (0, 300, 500, 500, 1), "I_Battery": (500, 280, 800, 0, 1),
    "I_Book": (1000, 160, 2000, 0, 1), "I_Cake": (3000, 280, 100, 5800, 10),
    "I_Dog": (5000, 600, 5500, 0, 1), "I_Driver": (500, 200, 700, 0, 1),
    "I_Game": (3000, 280, 3200, 0, 1), "I_Gas": (3000, 300, 3300, 0, 1),
    "I_Key": (3000, 150, 3200, 0, 1), "I_Knife": (1000, 300, 1600, 0, 1),
    "I_LetterSet": (100, 300, 300, 0, 1), "I_Maruta": (4000, 280, 4500, 0, 1),
    "I_Pen": (200, 300, 400, 0, 1), "I_Saw": (2000, 280, 2100, 0, 1),
    "I_Tidy": (3500, 280, 3600, 0, 1), "I_varl": (1500, 280, 1500, 0, 1),
    "I_Base": (1500, 360, 2000, 0, 1), "I_Curry": (300, 600, 100, 1420, 3),
    "I_Fish": (500, 300, 400, 480, 3), "I_Flower": (2000, 360, 2500, 0, 1),
    "I_Green": (2000, 1000, 2100, 0, 1), "I_Steak": (1500, 100, 500, 2840, 8),
    "I_ToothBlush": (300, 300, 1000, 0, 1), "I_Banpura": (1000, 300, 1200, 0, 1),
    "I_Comics": (8000, 300, 8500, 0, 1), "I_Danboru": (500, 300, 1000, 0, 1),
    "I_Zippo": (2000, 300, 2500, 0, 1),
}
# The order sends are tried in: cheap ones first in a run, so that Money builds up.
ROTATION = ["I_Water", "I_LetterSet", "I_Pen", "I_ToothBlush", "I_Curry", "I_Danboru", "I_Battery",
            "I_Driver", "I_Fish", "I_Knife", "I_Book", "I_Banpura", "I_varl", "I_Base", "I_Steak",
            "I_Saw", "I_Flower", "I_Green", "I_Zippo", "I_Cake", "I_Game", "I_Gas", "I_Key",
            "I_Tidy", "I_Maruta", "I_Dog", "I_Comics"]
FOOD = ["I_Cake", "I_Steak", "I_Curry", "I_Water"]  # the best HP first
EXP_FOR_ENDING = 10000
EN_MAX, EN_PER_SEND = 10000, 1000
HP_PER_MINUTE, EN_PER_MINUTE = 2, 33
AWAY_DAY, AWAY_NIGHT = 6 * 3600, 18 * 3600
CHECK_WAIT = 11  # game seconds: the time check runs every 10


def send_exp(exp):
    # The game multiplies in 32-bit float and truncates.
    f32 = lambda x: struct.unpack("f", struct.pack("f", x))[0]
    return int(f32(f32(exp) * f32(1.3)))


class Plan:
    def __init__(self):
        self.lines = []
        self.states = []
        self.days = {}
        self.loops = self.rp = 0
        self.endings = set()  # of the game over only; others are the game's choice
        self.slack = 0  # time aways in this run, each one a minute off at most
        self.shifted = 0  # seconds the clock was moved on
        self.new_run(first=True)

    def emit(self, *lines):
        self.lines.extend(lines)

    def record(self, name, opening_done=1):
        values = {"PrefKey_2": self.loops, "PrefKey_4": self.exp, "PrefKey_6": self.money,
                  "RankingPoint": self.rp, "PrefKey_1": opening_done}
        values.update({"ItemKey_" + k: v for k, v in self.items.items()})
        self.states.append({"name": name, "values": values, "hp": self.hp, "en": self.en,
                            "slack": self.slack, "shifted": self.shifted, "endings": self.loops, "gameOver": "ED_GameOver" in self.endings})

    def new_run(self, first=False):
        self.money, self.exp, self.hp, self.en = 0, 0, 1000, EN_MAX
        self.items = {k: 0 for k in ITEMS}
        self.slack = 0
        if not first:
            self.record(f"run {self.loops} ended", opening_done=0)
        self.emit("tap @TapToStart", "read-talks")
        self.settle("I_Water", "", opening=True)
        self.emit("wait-for @ButtonMenuOpen")
        self.record("first start" if first else f"run {self.loops + 1} begun")

    def settle(self, item, name, opening=False):
        price, exp, earn, hp, point = ITEMS[item]
        assert self.money >= price and self.en >= EN_PER_SEND, (item, self.money, self.en)
        self.emit(f"tap @{item}", "tap @ButtonSend", "read-talks")
        self.money = max(self.money - price, 0) + earn
        self.en -= EN_PER_SEND
        self.exp += send_exp(exp)
        self.hp += hp
        self.rp += point
        self.items[item] += 1
        if opening:
            return
        self.record(name)
        if self.exp >= EXP_FOR_ENDING:
            # Its answer, the ending's pages and the title card were one reading.
            self.loops += 1
            self.emit("wait-for @TapToStart")
            self.new_run()

    def pick(self, n):
        """The n-th send of the day: food when HP would not last the coming time away."""
        if self.hp < 3000:
            for item in FOOD:
                if ITEMS[item][0] <= self.money:
                    return item
        start = (self.rp + n) % len(ROTATION)
        for item in ROTATION[start:] + ROTATION[:start]:
            if ITEMS[item][0] <= self.money:
                return item
        return "I_Water"

    def sends(self, count, day):
        for n in range(count):
            item = self.pick(n + day)
            self.settle(item, f"day {day}: {item} sent")

    def feed(self, seconds, day):
        """Food before a time away that HP would not outlast (a run that began late in the day)."""
        while self.hp <= HP_PER_MINUTE * (seconds // 60) + 100:
            item = next(i for i in FOOD if ITEMS[i][0] <= self.money)
            self.settle(item, f"day {day}: {item} sent before going away")

    def away(self, seconds, name):
        self.emit(f"clock +{seconds}", f"wait {CHECK_WAIT}")
        minutes = seconds // 60
        self.hp = max(self.hp - HP_PER_MINUTE * minutes, 0)
        self.en = min(self.en + EN_PER_MINUTE * minutes, EN_MAX)
        self.slack += 1
        self.shifted += seconds
        if self.hp > 0:
            self.record(name)

    def menus(self):
        self.emit("tap @ButtonMenuOpen", "tap @ButtonSetting", "tap @ButtonSettingBack",
                  "tap @ButtonMenuOpen", "tap @ButtonHint", "tap @ButtonHintBack", "tap @ButtonContact",
                  "tap @ButtonContactBack", "tap @ButtonMenuOpen", "tap @ButtonEndingList",
                  "tap @ButtonEndingListBack", "tap @ButtonMenuClose")

    def day(self, day):
        self.emit(f"# day {day}")
        self.sends(5, day)
        self.feed(AWAY_DAY, day)
        self.away(AWAY_DAY, f"day {day}: away for the afternoon")
        self.emit("tap @ButtonRandomTalk", "read-talks")
        self.sends(5, day)
        self.menus()
        if day % 10 != 7:
            self.feed(AWAY_NIGHT, day)
        # What the time away changes is stored at the next save: a copy taken at the day's
        # end may still hold the last send's store.
        self.days[day] = len(self.states) - 1
        if day % 10 == 7:
            # Away until HP runs out, then the recovery panel.
            self.away((self.hp // HP_PER_MINUTE + 60) * 60, f"day {day}: away too long")
            self.emit("wait-for @ButtonGameOver")
            if (day // 10) % 2 == 0:
                self.emit("tap @ButtonGameOver", "read-talks", "wait-for @TapToStart")
                self.loops += 1
                self.endings.add("ED_GameOver")
                self.new_run()
            else:
                self.emit("tap @ButtonRecoveryReward", "read-talks", "wait-for @ButtonMenuOpen")
                self.hp = 1000
                self.record(f"day {day}: revived")
        else:
            self.away(AWAY_NIGHT, f"day {day}: away for the night")
        self.emit(f"memory day_{day}")


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    days = int(argv[1])
    plan = Plan()
    for day in range(1, days + 1):
        plan.day(day)
    plan.emit("quit")
    with open(argv[2], "w") as f:
        f.write("\n".join(plan.lines) + "\n")
    with open(argv[3], "w") as f:
        json.dump({"states": plan.states, "days": plan.days}, f, indent=0)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
