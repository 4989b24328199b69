#!/usr/bin/env python3
"""Writes the texts of the official races into content/levels/.

Each race is described below in cells: a ground line, small hills and roofs, and the level objects along the
way. The script writes a short text per race, has the level tool build it and print it back, and keeps the
printed form, so the committed texts are exactly what the tool prints (every member, in the file's order).

    tools/level/make_official_levels.py [--tool build/tools/level/vantrel-level] [--out content/levels]

first-steps.json is not written here: it is the small race whose objects the match builds today, kept by hand.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from collections import defaultdict

CHUNK_X = 25
CHUNK_Y = 20

# The four start slots beside a spawn point, as the match places the runners.
START_SLOTS = [[3, 1], [4, 1], [5, 1], [6, 1]]


class Race:
    def __init__(self, name, theme, mode):
        self.head = {
            "WithMetaData": True,
            "FlagData": "Official",
            "Name": name,
            "CreatorId": "Vantrel",
            "CreatorTag": "Vantrel",
            "ThemeID": theme,
            "ModeType": mode,
            "CameraMode": "Share",
        }
        self.name = name
        self.tiles = {}
        self.lists = defaultdict(list)

    # ---- tiles, wires and climbs

    def tile(self, x, y, shape="Block", style=0):
        self.tiles[(x, y)] = (style, shape)

    def ground(self, x0, x1, y=0, style=0):
        for x in range(x0, x1 + 1):
            self.tile(x, y, "Block", style)

    def hill(self, x, y=1, top=1, style=1, jump=True):
        """A ramp up, a flat top `top` cells long and a ramp down, standing on the row under y; bots jump
        onto it, or run up its ramp when `jump` is false. The jump volume lies just before the hill, so that
        a bot that skipped its jump and stands at the hill's foot is still in it and jumps again."""
        if jump:
            self.jump_before(x - 1, y)
        self.tile(x, y, "RampRight", style)
        for i in range(top):
            self.tile(x + 1 + i, y, "Block", style)
        self.tile(x + 1 + top, y, "RampLeft", style)

    def roof(self, x0, x1, y, style=2):
        """A roof over the track with eaves at both ends."""
        self.tile(x0, y, "EaveLeft", style)
        for x in range(x0 + 1, x1):
            self.tile(x, y, "Block", style)
        self.tile(x1, y, "EaveRight", style)

    def walls(self, *xs, y0=1, y1=24, style=0):
        """Columns of blocks at the level's ends, higher than a jump pad's throw with a double jump on top, so
        that no runner leaves the level over its ends."""
        for x in xs:
            for y in range(y0, y1 + 1):
                self.tile(x, y, "Block", style)

    def wire(self, x0, x1, y):
        for x in range(x0, x1 + 1):
            self.lists["WireSaves"].append({"ID": 0, "Grid": [x, y]})

    def climb(self, x, y0, y1, direction):
        for y in range(y0, y1 + 1):
            self.lists["ClimbSaves"].append({"ID": 0 if direction == "Left" else 1, "Grid": [x, y],
                                             "Direction": direction})

    # ---- level objects

    def put(self, kind, x, y, **members):
        record = dict(members)
        record["Grid"] = [x, y]
        self.lists[kind].append(record)

    def start(self, x=2, y=1, direction="Right"):
        self.put("SpawnPointSaves", x, y, SubPoints=START_SLOTS, Direction=direction)

    def checkpoints(self, *xs, y=1):
        for x in xs:
            self.put("CheckPointSaves", x, y, CheckPointSize=15)

    def jump_before(self, x, y=1, difficulty="All"):
        """A bot trigger that makes bots jump at x, a few cells before a gap or an obstacle."""
        self.put("BotTriggerSaves", x, y, BotTriggerType="Jump", BotDifficultyType=difficulty, Cooldown=1.0,
                 Delay=0.0, DelayRandomSize=0.0, Probability=1.0)

    def turn(self, x, direction, y=1):
        """A bot trigger that turns bots to run `direction` ("Left" or "Right") from x on."""
        self.put("BotTriggerSaves", x, y, BotTriggerType=direction, BotDifficultyType="All", Cooldown=1.0,
                 Delay=0.0, DelayRandomSize=0.0, Probability=1.0)

    def death_floor(self, x0, x1, y=-4):
        """Death blocks under a gap, so that a runner who falls into it dies rather than falling for ever."""
        for x in range(x0, x1 + 1):
            self.put("DeathBlockSaves", x, y)

    def goal(self, x, y=1):
        self.put("GoalAreaSaves", x, y)

    def link(self, kind, start, end):
        self.lists[kind].append({"StartGrid": list(start), "EndGrid": list(end)})

    # ---- the text

    def text(self):
        chunks = defaultdict(list)
        low_x = min(x for x, _ in self.tiles)
        low_y = min(y for _, y in self.tiles)
        for (x, y) in sorted(self.tiles):
            style, shape = self.tiles[(x, y)]
            chunks[((x - low_x) // CHUNK_X, (y - low_y) // CHUNK_Y)].append(
                {"ID": style, "Grid": [x, y], "TileType": shape})
        text = dict(self.head)
        text["ChunkSaves"] = [{"ChunkGrid": list(index), "TileSaves": chunks[index]} for index in sorted(chunks)]
        text.update(self.lists)
        return text


def meadow_dash():
    """Main race over a meadow: boxes, orbs, boosts, springs, belts and a one-way ledge."""
    race = Race("meadow_dash", 1, "Main")
    race.ground(-4, 130)
    race.walls(-4, 130)
    race.start()
    race.checkpoints(30, 60, 95)
    race.goal(126)
    race.hill(18)
    race.hill(70, top=3)
    race.put("ItemBoxSaves", 12, 2)
    race.put("ItemBoxSaves", 45, 2)
    race.put("ItemBoxSaves", 100, 2)
    race.put("ManaOrbSaves", 24, 2)
    race.put("ManaOrbSaves", 25, 2)
    race.put("LifeOrbSaves", 52, 2)
    race.put("BoxObstacleSaves", 40, 1)
    race.put("BotTriggerSaves", 37, 1, BotTriggerType="Jump", BotDifficultyType="All", Cooldown=1.0,
             Delay=0.0, DelayRandomSize=0.2, Probability=1.0)
    race.put("BotTriggerSaves", 54, 1, BotTriggerType="Right", BotDifficultyType="Hard", Cooldown=2.0,
             Delay=0.0, DelayRandomSize=0.0, Probability=0.5)
    race.put("JumpSpringSaves", 56, 1, Length=2, Velocity=16.0)
    race.put("ConveyorBeltSaves", 80, 1, Length=6, Speed=0.4, Direction="Right")
    race.put("OneWayPlatformSaves", 88, 4, Length=5)
    race.put("InstantBoostSaves", 64, 1, Angle=0.0)
    race.wire(104, 112, 7)
    # The boost pad holds a runner that stands on it; it waits past the goal, off the race's way.
    race.put("SmallBoostPadSaves", 128, 1, Angle=0.0, BoostType="Fast")
    return race


def harbour_hop():
    """Main race along the harbour: moving platforms, a rail, dropping, blinking, pushing and sound blocks."""
    race = Race("harbour_hop", 2, "Main")
    race.ground(-4, 40)
    race.ground(45, 140)
    race.start()
    race.checkpoints(30, 62, 100)
    race.goal(136)
    # A gap crossed on a platform moving to and fro over it, with a death block at the bottom.
    race.put("MovingPlatformSaves", 41, 0, Length=2, Speed=2.0, Duration=0.5, Mode="Patrol",
             PathInfos=[[41, 0], [43, 0]])
    race.death_floor(41, 44, y=-3)
    # Bots jump well before the gap, and again at its edge when they skipped the first.
    race.jump_before(38)
    race.jump_before(40)
    race.put("InteractionRailSaves", 66, 3, TargetGrid=[78, 3])
    race.lists["RailConnections"].append({"Grid": [66, 4], "Mode": "Normal"})
    # The blocks overhead leave a runner room to pass under them (a runner is 2 cells tall).
    race.put("TouchDropBlockSaves", 84, 4, Duration=2.0, RespawnTime=2.0)
    race.put("TouchDropBlockSaves", 86, 4, Duration=2.0, RespawnTime=2.0)
    race.put("BlinkingBlockSaves", 90, 4, DurationOn=2.0, DurationOff=2.0)
    race.put("PushingBlockSaves", 108, 1)
    race.jump_before(105)
    for i, pitch in enumerate([24, 26, 28, 29, 31]):
        race.put("SoundBlockSaves", 114 + 2 * i, 4, PitchLevel=pitch)
    race.roof(20, 27, 5)
    race.ground(-8, -6, 1)
    race.climb(-5, 1, 4, "Left")
    race.climb(141, 1, 4, "Right")
    race.ground(142, 143, 1)
    return race


def sky_sprint():
    """Time attack through the sky: teleports over a deadly gap, windmills started by a trigger area and a
    laser."""
    race = Race("sky_sprint", 3, "TimeAttack")
    race.ground(-4, 60)
    race.ground(80, 150)
    race.walls(-4, 150)
    race.start()
    race.checkpoints(28, 90, 120)
    race.goal(146)
    race.put("TeleportAreaSaves", 56, 1)
    race.put("TeleportAreaSaves", 82, 1)
    race.link("TeleportAreaConnections", (56, 1), (82, 1))
    race.put("TriggerAreaSaves", 36, 1, TriggerID=1, Width=2, Height=3, Duration=2.0)
    race.put("WindmillSaves", 44, 4, Angle=0.0, ForceMultiplier=28.0, Width=6, DelayLaunch=1.5, DelayLoop=5.0,
             IsTriggerAction=True, TriggerID=1)
    race.put("WindmillSaves", 100, 4, Angle=180.0, ForceMultiplier=20.0, Width=4, DelayLaunch=1.0,
             DelayLoop=4.0, IsTriggerAction=False, TriggerID=1)
    race.put("LaserSaves", 110, 8, StartTime=0.0, LaserLength=6.0, LineOfSightRotateSpeed=45.0, StartAngle=270.0,
             IntervalTime=2.0, IntervalStep=0.5)
    race.death_floor(61, 79)
    return race


def crown_court():
    """Crown chaser in the volcano: switches and a pressure plate opening path blockers, and shooters."""
    race = Race("crown_court", 4, "CrownChaser")
    race.ground(-4, 110)
    race.walls(-4, 110)
    race.start()
    race.checkpoints(35, 70)
    race.goal(106)
    race.put("SwitchSaves", 20, 1, GroupID=1, Duration=3.0)
    race.put("PathBlockerSaves", 26, 1, GroupID=1, SignalType="Positive")
    race.put("PathBlockerSaves", 26, 4, GroupID=1, SignalType="Positive")
    race.link("PathBlockerConnections", (26, 1), (26, 4))
    race.put("PressurePlateSaves", 50, 1, GroupID=2)
    race.put("PathBlockerSaves", 56, 1, GroupID=2, SignalType="Negative")
    race.put("PathBlockerSaves", 56, 4, GroupID=2, SignalType="Negative")
    race.link("PathBlockerConnections", (56, 1), (56, 4))
    race.put("ProjectileShooterSaves", 80, 6, ProjectileID=1, Duration=2.0, Angle=180.0, SkillLevel=1)
    race.put("ProjectileShooterSaves", 92, 6, ProjectileID=1, Duration=3.0, Angle=180.0, SkillLevel=1)
    race.put("ItemBoxSaves", 40, 2)
    race.put("ItemBoxSaves", 75, 2)
    # A flat court without a jump: the shooters' shots cross the court at the height a jump reaches, and
    # their knock-back throws a runner they hit there far off the court.
    # Past the blockers the court's ends turn bots round, so they chase one another and the crown back and
    # forth between the shooters until the round timer ends the race.
    race.turn(108, "Left")
    race.turn(62, "Right")
    return race


def falling_isles():
    """Falling sky over floating isles: a one-way ledge and dropping blocks overhead, orbs and deadly blocks
    under the isles."""
    race = Race("falling_isles", 3, "FallingSky")
    # The isles touch, so a bot runs from the start to the goal without a jump.
    race.ground(-4, 120, style=1)
    race.walls(-4, 120, style=1)
    race.start()
    race.checkpoints(26, 60, 100)
    race.goal(116)
    race.put("OneWayPlatformSaves", 31, 4, Length=6)
    for x in range(71, 78):
        race.put("TouchDropBlockSaves", x, 4, Duration=1.0, RespawnTime=3.0)
    race.put("DeathBlockSaves", 34, -4)
    race.put("DeathBlockSaves", 74, -4)
    race.put("ManaOrbSaves", 50, 3)
    race.put("LifeOrbSaves", 90, 3)
    return race


def tutorial_course():
    """A short Main race that explains itself: tutorial triggers along a gentle course."""
    race = Race("tutorial_course", 1, "Main")
    race.ground(-4, 90)
    race.walls(-4, 90)
    race.start()
    race.checkpoints(30, 60)
    race.goal(86)
    for number, x in enumerate([8, 22, 40, 55], start=1):
        race.put("TutorialTriggerSaves", x, 1, TriggerID=number, TriggerWidth=2, TriggerHeight=4,
                 TriggerNumber=number)
    race.hill(25)
    race.put("ItemBoxSaves", 44, 2)
    race.put("JumpSpringSaves", 66, 1, Length=2, Velocity=16.0)
    race.put("BotTriggerSaves", 23, 1, BotTriggerType="Jump", BotDifficultyType="Easy", Cooldown=1.0,
             Delay=0.1, DelayRandomSize=0.0, Probability=0.8)
    race.put("BotTriggerSaves", 70, 1, BotTriggerType="Right", BotDifficultyType="All", Cooldown=1.0,
             Delay=0.0, DelayRandomSize=0.0, Probability=1.0)
    return race


def tutorial():
    """The in-game control course ("Tutorial"): numbered tutorial areas where the course stops to explain
    running and jumping (1), the item box (2), the skill (3), the dummy runner among box obstacles (4), the
    downhill slide (5, on the raised stretch before its slope) and the dead zone (6); then a race against
    three bots to the goal. The start line has room for the player, the dummy and three bots."""
    race = Race("Tutorial", 1, "Main")
    race.ground(-4, 130)
    race.walls(-4, 130)
    race.start()
    race.checkpoints(40, 80)
    race.goal(126)
    for number, (x, y) in enumerate([(10, 1), (20, 1), (28, 1), (36, 1), (60, 3), (70, 1)], start=1):
        race.put("TutorialTriggerSaves", x, y, TriggerID=number, TriggerWidth=2, TriggerHeight=4,
                 TriggerNumber=number)
    race.hill(14)
    race.put("ItemBoxSaves", 22, 2)
    race.put("ItemBoxSaves", 23, 2)
    # The dummy's ground: box obstacles in a row, each with a bot jump before it.
    for x in (44, 47, 50):
        race.jump_before(x - 2)
        race.put("BoxObstacleSaves", x, 1)
    # The slide: a raised stretch that ends in a long slope down.
    race.jump_before(53)
    race.tile(54, 1, "RampRight", 1)
    race.tile(55, 2, "RampRight", 1)
    for x in range(55, 63):
        race.tile(x, 1, "Block", 1)
    for x in range(56, 63):
        race.tile(x, 2, "Block", 1)
    race.tile(63, 2, "RampLeft", 1)
    race.tile(63, 1, "Block", 1)
    race.tile(64, 1, "RampLeft", 1)
    race.put("ItemBoxSaves", 90, 2)
    race.put("JumpSpringSaves", 100, 1, Length=2, Velocity=16.0)
    race.hill(110)
    race.turn(120, "Right")
    return race


def ember_works():
    """Main race through the foundry: a switch and a pressure plate with their path blockers, dropping,
    blinking and pushing blocks, a moving platform and a rail overhead, a laser sweeping the track and a
    shooter."""
    race = Race("ember_works", 4, "Main")
    race.ground(-4, 130)
    race.walls(-4, 130)
    race.start()
    race.checkpoints(30, 60, 95)
    race.goal(126)
    race.put("SwitchSaves", 20, 1, GroupID=1, Duration=3.0)
    race.put("PathBlockerSaves", 26, 1, GroupID=1, SignalType="Positive")
    race.put("PathBlockerSaves", 26, 4, GroupID=1, SignalType="Positive")
    race.link("PathBlockerConnections", (26, 1), (26, 4))
    race.put("TouchDropBlockSaves", 36, 4, Duration=2.0, RespawnTime=2.0)
    race.put("TouchDropBlockSaves", 38, 4, Duration=2.0, RespawnTime=2.0)
    race.put("BlinkingBlockSaves", 42, 4, DurationOn=2.0, DurationOff=2.0)
    race.put("PressurePlateSaves", 48, 1, GroupID=2)
    race.put("PathBlockerSaves", 54, 5, GroupID=2, SignalType="Negative")
    race.put("PathBlockerSaves", 54, 8, GroupID=2, SignalType="Negative")
    race.link("PathBlockerConnections", (54, 5), (54, 8))
    race.put("MovingPlatformSaves", 64, 5, Length=2, Speed=2.0, Duration=0.5, Mode="Patrol",
             PathInfos=[[64, 5], [68, 5]])
    race.put("InteractionRailSaves", 72, 6, TargetGrid=[80, 6])
    race.lists["RailConnections"].append({"Grid": [72, 7], "Mode": "Normal"})
    race.put("LaserSaves", 86, 8, StartTime=0.0, LaserLength=6.0, LineOfSightRotateSpeed=45.0, StartAngle=270.0,
             IntervalTime=2.0, IntervalStep=0.5)
    race.put("ProjectileShooterSaves", 100, 6, ProjectileID=1, Duration=2.0, Angle=180.0, SkillLevel=1)
    race.put("PushingBlockSaves", 110, 1)
    race.jump_before(107)
    race.put("SoundBlockSaves", 116, 4, PitchLevel=24)
    return race


RACES = [meadow_dash, harbour_hop, sky_sprint, crown_court, falling_isles, tutorial_course, tutorial, ember_works]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=os.path.join(root, "build", "tools", "level", "vantrel-level"))
    parser.add_argument("--out", default=os.path.join(root, "content", "levels"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        for make in RACES:
            race = make()
            draft = os.path.join(work, race.name + ".json")
            level = os.path.join(work, race.name + ".km")
            meta = os.path.join(work, race.name + ".kmmeta")
            with open(draft, "w", encoding="utf-8") as out:
                json.dump(race.text(), out)
            subprocess.run([args.tool, "build", draft, level, meta], check=True)
            printed = subprocess.run([args.tool, "print", "--strict", level, meta], check=True,
                                     capture_output=True).stdout
            with open(os.path.join(args.out, race.name + ".json"), "wb") as out:
                out.write(printed)
            print("wrote", race.name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
