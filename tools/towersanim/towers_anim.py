#!/usr/bin/env python3
"""Writes the animator files of every tower and its attack effect from the tower
template table, so each tower of the content has its animations and they stay in step
with the table.

  towers_anim.py TowerTemplateData.csv OUTPUT_RESOURCES_DIR

Tower: Animations/Towers/{name}.json with "FrontIdle", "FrontAttack" and "BackAttack";
each attack calls ShootBullet as its strike frame comes up and returns to idle when done.
Effect: Animations/Effects/Towers/{name}Effect.json; the trigger "PlayEffect" enters
"AttackEffect" at once, and the hit lands (PutDamageWithTowerDamageType) on the frame
where the blast is at its fullest.
"""
import csv
import json
import os
import sys

# An attack is short enough that even the fastest tower at the top speed buff
# (2.5 attacks a second, +50 %) is never held back by its own animation.
ATTACK_LENGTH = 0.24
ATTACK_FRAMES = 3
SHOT_FRAME = 1  # the strike
EFFECT_FRAME_TIME = 0.1


def tower(name):
    base = f"Sprites/Towers/{name}/{name}"
    frame_time = ATTACK_LENGTH / ATTACK_FRAMES

    def attack(state):
        return {
            "name": state,
            "length": ATTACK_LENGTH,
            "loop": False,
            "frames": [f"{base}{state}{i:02d}" for i in range(1, ATTACK_FRAMES + 1)],
            "events": [{"time": round(SHOT_FRAME * frame_time, 4), "function": "ShootBullet"}],
        }

    return {
        "defaultState": "FrontIdle",
        "states": [
            {"name": "FrontIdle", "length": 1.0, "loop": True, "frames": [f"{base}FrontIdle01"]},
            attack("FrontAttack"),
            attack("BackAttack"),
        ],
        "transitions": [
            {"from": "FrontIdle", "to": "FrontAttack", "trigger": "FrontAttack"},
            {"from": "FrontIdle", "to": "BackAttack", "trigger": "BackAttack"},
            {"from": "FrontAttack", "to": "FrontIdle", "exitTime": 1.0},
            {"from": "BackAttack", "to": "FrontIdle", "exitTime": 1.0},
        ],
    }


def effect(name, frames):
    frames = max(1, frames)
    base = f"Sprites/Effects/Towers/{name}/{name}Effect"
    # The blast grows over its frames; it hits when the second frame comes up (or at
    # once for a one-frame effect).
    impact = EFFECT_FRAME_TIME if frames > 1 else 0.0
    return {
        "defaultState": "Ready",
        "states": [
            {"name": "Ready", "length": 1.0, "loop": True, "frames": [f"{base}01"]},
            {
                "name": "AttackEffect",
                "length": round(EFFECT_FRAME_TIME * frames, 4),
                "loop": False,
                "frames": [f"{base}{i:02d}" for i in range(1, frames + 1)],
                "events": [{"time": impact, "function": "PutDamageWithTowerDamageType"}],
            },
        ],
        "transitions": [{"from": "*", "to": "AttackEffect", "trigger": "PlayEffect"}],
    }


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(data, indent=1) + "\n"
    # Leave unchanged files alone so the build does not redo their dependants.
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: towers_anim.py TowerTemplateData.csv OUTPUT_DIR\n")
        return 2
    table, out = argv[1], argv[2]
    try:
        with open(table, newline="", encoding="utf-8-sig") as f:
            rows = list(csv.DictReader(f))
    except OSError as e:
        sys.stderr.write(f"towers_anim: cannot read {table}: {e}\n")
        return 1
    for row in rows:
        name = (row.get("Name") or "").strip()
        if not name:
            continue
        try:
            frames = int(row.get("EffectFrames") or 1)
        except ValueError:
            sys.stderr.write(f"towers_anim: {table}: EffectFrames of {name} is not a number\n")
            return 1
        write(os.path.join(out, "Animations", "Towers", name + ".json"), tower(name))
        write(os.path.join(out, "Animations", "Effects", "Towers", name + "Effect.json"),
              effect(name, frames))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
