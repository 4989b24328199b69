#!/usr/bin/env python3
"""Writes the hostile level files the level tests read: each a small race that reads as a valid level file,
with one record or one total changed to what a stranger's file may hold.

    tests/level/hostile/make_hostile_levels.py --tool <vantrel-level> --out <folder>

Each level is written as text, then built by the level tool into <folder>/<name>.km, as the official levels are
(tools/level/make_official_levels.py). "NaN" and "Infinity" are written as the tool prints them.
"""

import argparse
import json
import os
import subprocess
import sys

INT_MAX = 2**31 - 1
INT_MIN = -(2**31)


def base():
    """A ground of 40 cells with a spawn point, a checkpoint and a goal: a race that plays."""
    return {
        "FlagData": "None",
        "Name": "hostile",
        "CreatorId": "tests",
        "CreatorTag": "tests",
        "ThemeID": 1,
        "ModeType": "Main",
        "CameraMode": "Share",
        "ChunkSaves": [{"ChunkGrid": [0, 0], "TileSaves": tiles(range(0, 25))},
                       {"ChunkGrid": [1, 0], "TileSaves": tiles(range(25, 40))}],
        "SpawnPointSaves": [{"SubPoints": [[3, 1], [4, 1], [5, 1], [6, 1]], "Direction": "Right", "Grid": [2, 1]}],
        "CheckPointSaves": [{"CheckPointSize": 15, "Grid": [20, 1]}],
        "GoalAreaSaves": [{"Grid": [36, 1]}],
    }


def tiles(xs, y=0):
    return [{"ID": 1, "Grid": [x, y], "TileType": "Block"} for x in xs]


def shooter(**changes):
    record = {"ProjectileID": 1, "Duration": 2.0, "Angle": 180.0, "SkillLevel": 1, "Grid": [30, 4]}
    record.update(changes)
    return record


def with_list(member, records):
    level = base()
    level[member] = records
    return level


def many(count, make):
    return [make(i) for i in range(count)]


def cell(i, width=200):
    """The i-th cell of a block of rows above the ground."""
    return [i % width, 2 + i // width]


FIXTURES = {
    "base": base,
    "belt-length": lambda: with_list("ConveyorBeltSaves", [
        {"Length": 100_000_000, "Speed": 0.4, "Direction": "Right", "Grid": [10, 1]}]),
    "oneway-length": lambda: with_list("OneWayPlatformSaves", [{"Length": INT_MAX, "Grid": [10, 4]}]),
    "windmill-width": lambda: with_list("WindmillSaves", [
        {"Angle": 0.0, "ForceMultiplier": 28.0, "Width": INT_MAX, "DelayLaunch": 1.5, "DelayLoop": 5.0,
         "IsTriggerAction": False, "TriggerID": 1, "Grid": [10, 4]}]),
    "spring-length": lambda: with_list("JumpSpringSaves", [{"Length": INT_MIN, "Velocity": 16.0, "Grid": [10, 1]}]),
    "moving-platform-length": lambda: with_list("MovingPlatformSaves", [
        {"Length": INT_MAX, "Speed": 2.0, "Duration": 0.5, "Mode": "Patrol", "PathInfos": [[10, 5], [14, 5]],
         "Grid": [10, 5]}]),
    "shooter-duration-nan": lambda: with_list("ProjectileShooterSaves", [shooter(Duration="NaN")]),
    "shooter-duration-infinite": lambda: with_list("ProjectileShooterSaves", [shooter(Duration="Infinity")]),
    "shooter-angle-nan": lambda: with_list("ProjectileShooterSaves", [shooter(Angle="NaN")]),
    "shooter-angle-infinite": lambda: with_list("ProjectileShooterSaves", [shooter(Angle="-Infinity")]),
    "rail-overflow": lambda: with_list("InteractionRailSaves", [
        {"TargetGrid": [INT_MAX, INT_MAX], "Grid": [INT_MIN, INT_MIN]}]),
    "trigger-area-overflow": lambda: with_list("TriggerAreaSaves", [
        {"TriggerID": 1, "Width": INT_MIN, "Height": INT_MIN, "Duration": 2.0, "Grid": [10, 1]}]),
    "shooters-2000": lambda: with_list("ProjectileShooterSaves", many(2_000, lambda i: shooter(Grid=cell(i)))),
    "checkpoints-50000": lambda: with_list("CheckPointSaves", many(
        50_000, lambda i: {"CheckPointSize": 15, "Grid": cell(i)})),
    "death-blocks-100000": lambda: with_list("DeathBlockSaves", many(100_000, lambda i: {"Grid": cell(i, 400)})),
    "bot-triggers-30000": lambda: with_list("BotTriggerSaves", many(30_000, lambda i: {
        "BotTriggerType": "Jump", "BotDifficultyType": "All", "Cooldown": 1.0, "Delay": 0.0,
        "DelayRandomSize": 0.0, "Probability": 1.0, "Grid": cell(i)})),
    "teleport-to-itself": lambda: teleports([[[10, 1], [10, 1]]]),
    "teleport-circle": lambda: teleports([[[10, 1], [30, 1]], [[30, 1], [10, 1]]]),
    "teleport-pair": lambda: teleports([[[10, 1], [30, 1]]]),
}


def tiles_200000():
    level = base()
    level["ChunkSaves"] = [{"ChunkGrid": [c, 0], "TileSaves": [
        {"ID": 1, "Grid": [c * 25 + i % 25, i // 25], "TileType": "Block"} for i in range(20_000)]}
        for c in range(10)]
    return level


def teleports(pairs):
    level = base()
    level["TeleportAreaSaves"] = [{"Grid": [10, 1]}, {"Grid": [30, 1]}]
    level["TeleportAreaConnections"] = [{"StartGrid": a, "EndGrid": b} for a, b in pairs]
    return level


def at_budget():
    """A race holding every total at the most a level may hold (level/LevelLimits.h): 20,000 tiles (a ground
    800 cells long and 25 deep), 2,000 level objects, of them 100 shooters, 500 triggers and 200 checkpoints.
    The objects the runners need lie along the ground; the others stand above or below the course."""
    level = base()
    chunks = {}
    for x in range(800):
        for y in range(0, -25, -1):
            chunks.setdefault((x // 25, y // 20), []).append({"ID": 1, "Grid": [x, y], "TileType": "Block"})
    level["ChunkSaves"] = [{"ChunkGrid": [cx, cy], "TileSaves": t} for (cx, cy), t in sorted(chunks.items())]

    def row(count, y, make=lambda grid: {"Grid": grid}, start=3, span=780):
        return [make([start + i * span // count, y]) for i in range(count)]

    level["GoalAreaSaves"] = [{"Grid": [790, 1]}]
    level["CheckPointSaves"] = row(200, 1, lambda g: {"CheckPointSize": 15, "Grid": g}, start=20)
    level["BotTriggerSaves"] = row(400, 1, lambda g: {
        "BotTriggerType": "Right", "BotDifficultyType": "All", "Cooldown": 1.0, "Delay": 0.0,
        "DelayRandomSize": 0.0, "Probability": 1.0, "Grid": g})
    level["TriggerAreaSaves"] = row(50, 40, lambda g: {"TriggerID": 1, "Width": 2, "Height": 2, "Duration": 2.0,
                                                       "Grid": g})
    level["TutorialTriggerSaves"] = row(50, 44, lambda g: {"TriggerID": 1, "TriggerWidth": 2, "TriggerHeight": 2,
                                                           "TriggerNumber": 1, "Grid": g})
    level["ProjectileShooterSaves"] = row(100, 30, lambda g: shooter(Angle=90.0, Grid=g))
    level["ItemBoxSaves"] = row(300, 3)
    level["ManaOrbSaves"] = row(200, 12)
    level["LifeOrbSaves"] = row(200, 13)
    level["BoxObstacleSaves"] = row(100, 50)
    level["BlinkingBlockSaves"] = row(100, 52, lambda g: {"DurationOn": 2.0, "DurationOff": 2.0, "Grid": g})
    level["TouchDropBlockSaves"] = row(100, 54, lambda g: {"Duration": 2.0, "RespawnTime": 2.0, "Grid": g})
    level["SoundBlockSaves"] = row(98, 56, lambda g: {"PitchLevel": 28, "Grid": g})
    level["DeathBlockSaves"] = row(100, -40)
    return level


FIXTURES["tiles-200000"] = tiles_200000
FIXTURES["at-budget"] = at_budget


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, make in FIXTURES.items():
        text = os.path.join(args.out, name + ".json")
        with open(text, "w", encoding="utf-8") as out:
            json.dump(make(), out)
        subprocess.run([args.tool, "build", text, os.path.join(args.out, name + ".km")], check=True)
        os.remove(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
