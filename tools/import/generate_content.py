#!/usr/bin/env python3
"""Writes the game's content set as CSV sheets: content/tables/<Table>.csv and content/texts/LocalizationData.csv.

The sheets are the source of the data assets (the build imports them with vantrel-import). This script is how
the systematic rows came about (levels with their formulas, one buff per status kind, the reward ladder); edit
the tables here and run it again, or edit a sheet by hand and stop using the script for that sheet.

    python3 tools/import/generate_content.py [repository root]
"""

import csv
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
TABLES = os.path.join(ROOT, "content", "tables")
TEXTS = os.path.join(ROOT, "content", "texts")

sheets = {}
texts = {}  # key -> (english, korean)


def sheet(name, columns):
    rows = []
    sheets[name] = (columns, rows)
    return rows


def text(key, en, ko):
    if key in texts and texts[key] != (en, ko):
        raise SystemExit("text %s given twice with different words" % key)
    texts[key] = (en, ko)
    return key


def fmt(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, float):
        s = ("%.4f" % value).rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    if isinstance(value, (list, tuple)):
        return "|".join(fmt(v) for v in value)
    if value is None:
        return ""
    return str(value)


# ---------------------------------------------------------------------------------------------------------------
# Sounds. The ids that the game code plays directly come first; the effect and buff sounds follow from 100.
SOUNDS = [
    # id, type, key, loop, volume, delay, common
    (1, "Sound", "sound/runner_jump", False, 0.8, 0, True),
    (3, "Sound", "sound/runner_double_jump", False, 0.8, 0, True),
    (4, "Sound", "sound/wire_hook_hit", False, 0.9, 0, True),
    (9, "Sound", "sound/item_box_open", False, 1.0, 0, True),
    (10, "Sound", "sound/runner_eliminated", False, 1.0, 0, True),
    (11, "Sound", "sound/box_break", False, 0.9, 0, True),
    (12, "Sound", "sound/boost_instant", False, 0.9, 0, True),
    (13, "Sound", "sound/hit_action", False, 1.0, 0, True),
    (48, "Sound", "sound/boost_small_pad", False, 0.8, 0, True),
    (49, "Sound", "sound/ruzavi_ghost_ring", False, 0.9, 0, False),
    (50, "Sound", "sound/ruzavi_ghost_strike", False, 0.9, 0, False),
    (65, "Sound", "sound/sound_block_note", False, 0.8, 0, False),
    (66, "Sound", "sound/orb_life", False, 0.9, 0, True),
    (67, "Sound", "sound/orb_mana", False, 0.9, 0, True),
    (68, "Sound", "sound/slope_slide_own", True, 0.7, 0, True),
    (69, "Sound", "sound/slope_slide_other", True, 0.4, 0, True),
    (74, "Sound", "sound/goal_reached", False, 1.0, 0, True),
    (75, "Sound", "sound/teleport", False, 0.9, 0, True),
    (10001, "Music", "music/match_intro", True, 0.7, 0, False),
    (10002, "Music", "music/lobby", True, 0.6, 0, False),
    (10003, "Music", "music/fever_time", True, 0.8, 0, False),
    (10004, "Music", "music/title", True, 0.6, 0, False),
    (10005, "Music", "music/race", True, 0.6, 0, False),
    (20001, "UISound", "sound/ui_button", False, 0.8, 0, False),
    (20006, "UISound", "sound/ui_reward_received", False, 0.9, 0, False),
    (20007, "UISound", "sound/ui_skill_ready", False, 0.9, 0, False),
    (20008, "Sound", "sound/dead_zone_shrink", False, 1.0, 0, True),
    (20009, "UISound", "sound/ui_countdown", False, 1.0, 0, False),
    (20010, "UISound", "sound/ui_lootbox_appear", False, 0.9, 0, False),
    (20011, "UISound", "sound/ui_lootbox_idle", False, 0.7, 0, False),
    (20012, "UISound", "sound/ui_lootbox_open", False, 1.0, 0, False),
    (20013, "UISound", "sound/ui_reward_gold", False, 0.9, 0, False),
    (20014, "UISound", "sound/ui_reward_powerup", False, 0.9, 0, False),
    (20015, "UISound", "sound/ui_reward_material", False, 0.9, 0, False),
]
FX_SOUND = {}
for i, name in enumerate(["skill_cast", "skill_hit", "explosion", "throw", "shot", "lightning", "hammer",
                          "shield_up", "shield_break", "slime", "jump_pad", "boost_item", "ghost", "charm",
                          "fire", "stealth", "silence", "hook_shot", "hook_hit", "dash", "stun", "slow",
                          "knockback", "electric", "parry", "groggy", "glide", "boots", "marker", "sprint"]):
    FX_SOUND[name] = 100 + i
    SOUNDS.append((100 + i, "Sound", "sound/fx_" + name, False, 0.9, 0, False))
rows = sheet("Sounds", ["id", "type", "key", "loop", "volume", "delay", "common_sound"])
for s in SOUNDS:
    rows.append(s)

# ---------------------------------------------------------------------------------------------------------------
# Buffs: one per status kind, buff id = 1001 + the kind's number (1001 is the stumble of box obstacles).
BUFF_TYPES = ["Stumble", "Stun", "Shield", "Pulling", "KnockBack", "SuperArmor", "Electricity", "Slow",
              "Airborne", "WindBoost", "SpeedShield", "CountShield", "JumpStation", "Fascinate", "Stealth",
              "SlimeShield", "Groggy", "Parry", "Invincible", "Glide", "Silence", "Shackle", "Blind"]
BUFF = {t: 1001 + i for i, t in enumerate(BUFF_TYPES)}
HARMFUL = ["Stumble", "Stun", "Pulling", "KnockBack", "Electricity", "Slow", "Airborne", "Fascinate", "Groggy",
           "Silence", "Shackle", "Blind"]
PROTECT = ["Shield", "SpeedShield", "CountShield", "SlimeShield", "Invincible"]
BLOCKS_INPUT = ["Stun", "Pulling", "KnockBack", "Electricity", "Airborne", "Fascinate", "Groggy", "Shackle"]
BUFF_SOUND = {"Stun": "stun", "Slow": "slow", "KnockBack": "knockback", "Electricity": "electric",
              "Parry": "parry", "Groggy": "groggy", "Glide": "glide", "Shield": "shield_up",
              "SpeedShield": "shield_up", "SlimeShield": "slime", "Stealth": "stealth", "Silence": "silence",
              "Fascinate": "charm", "WindBoost": "boost_item"}
BUFF_STATS = {  # buff kind -> [(stat, value)]
    "Slow": [("GroundMaxSpeed", -4.0), ("AirMaxSpeed", -4.0)],
    "WindBoost": [("GroundMaxSpeed", 3.0), ("AirMaxSpeed", 3.0)],
    "Glide": [("GravityRatio", -0.7)],
    "Electricity": [("GroundAccel", -5.0)],
    "Shackle": [("GroundMaxSpeed", -6.0)],
}
stat_rows = sheet("BuffStats", ["id", "type", "value"])
buff_rows = sheet("Buffs", ["id", "type", "priority", "is_block_input", "is_block_damage", "buff_stat_ids",
                            "block_types", "erase_types", "buff_effect_path", "other_buff_effect_path",
                            "buff_sound_id"])
next_stat = 1
for t in BUFF_TYPES:
    stats = []
    for stat, value in BUFF_STATS.get(t, []):
        stat_rows.append((next_stat, stat, value))
        stats.append(next_stat)
        next_stat += 1
    if t in PROTECT:
        priority, blocks = 20, HARMFUL
    elif t == "SuperArmor":
        priority, blocks = 15, ["Stumble", "Stun", "KnockBack", "Airborne", "Pulling"]
    elif t in ("Stun", "Airborne", "KnockBack", "Groggy"):
        priority, blocks = 10, ["Stumble"]
    elif t == "Parry":
        priority, blocks = 12, ["Stumble", "Stun"]
    else:
        priority, blocks = 5, []
    erase = {"Glide": ["Stun", "KnockBack", "Airborne"], "Stealth": ["Stun"],
             "Slow": ["WindBoost"], "Fascinate": ["Stun"]}.get(t, [])
    rows_sound = FX_SOUND[BUFF_SOUND[t]] if t in BUFF_SOUND else ""
    buff_rows.append((BUFF[t], t, priority, t in BLOCKS_INPUT, t in PROTECT or t == "Invincible", stats,
                      blocks, erase, "VP_vfx_buff_" + t.lower(),
                      "UI_vfx_blind_other" if t == "Blind" else "", rows_sound))

# ---------------------------------------------------------------------------------------------------------------
# Effects (animation-data asset). Networked effect templates are "Effect/<class>", pooled visuals "VP_vfx_<name>".
effect_rows = sheet("EffectData", ["id", "effect_path", "parent_name", "delay_time", "lifetime", "position",
                                   "scale", "rotation", "size", "move_speed", "move_direction",
                                   "follow_root_rotation", "rotate_by_parent_velocity", "ignore_owner",
                                   "end_effect_id", "hit_effect_id", "start_ui_effect_id", "hit_ui_effect_id",
                                   "end_ui_effect_id", "start_sound_id", "hit_sound_id", "end_sound_id",
                                   "idle_sound_id"])
EFFECTS = {}


def vec(x, y, z):
    return "(%s, %s, %s)" % (fmt(float(x)), fmt(float(y)), fmt(float(z)))


def effect(eid, path, life, size=(1, 1, 1), pos=(0, 1, 0), parent="", delay=0.0, move_speed=0.0,
           move_dir=(1, 0, 0), follow=False, by_velocity=False, ignore_owner=True, end=0, hit=0, start_ui="",
           hit_ui="", end_ui="", start_sound="", hit_sound="", end_sound="", idle_sound="", scale=(1, 1, 1)):
    if eid in EFFECTS:
        raise SystemExit("effect %d twice" % eid)
    EFFECTS[eid] = path
    effect_rows.append((eid, path, parent, float(delay), float(life), vec(*pos), vec(*scale), vec(0, 0, 0),
                        vec(*size), float(move_speed), vec(*move_dir), follow, by_velocity, ignore_owner, end, hit,
                        start_ui, hit_ui, end_ui, start_sound, hit_sound, end_sound, idle_sound))
    return eid


def box(size):
    """A cube's full size as the vector text the level documents use."""
    return vec(size, size, size)


def visual(eid, name, life=1.0, sound=""):
    return effect(eid, "VP_vfx_" + name, life, pos=(0, 0, 0), start_sound=sound)


ui_rows = sheet("EffectUIData", ["id", "path", "life_time", "particle_scale"])
UI = {}
for i, (name, life) in enumerate([("hit_flash", 0.3), ("skill_cast", 0.8), ("blind", 3.0), ("ghost_screen", 4.0),
                                  ("orb_life", 0.8), ("orb_mana", 0.8), ("item_get", 0.6), ("fever", 2.0),
                                  ("snipe_crosshair", 2.0)]):
    UI[name] = i + 1
    ui_rows.append((i + 1, "UI_vfx_" + name, life, vec(1, 1, 1)))
# The in-game course's highlight of a block of grid cells.
UI["highlight_grid"] = len(ui_rows) + 1
ui_rows.append((UI["highlight_grid"], "ui/hud/HighlightGridEffectUI", 3.0, vec(1, 1, 1)))

# ---------------------------------------------------------------------------------------------------------------
# Skills and their level documents.
skill_rows = sheet("Skills", ["id", "next_id", "state_type", "cooldown_done_auto_use", "fullname_key", "desc_key",
                              "length", "effect_ids", "animation_name", "icon_path", "icon_color_path",
                              "icon_frame_path", "icon_glow_path", "video_path", "skill_recovery_on_hit"])
level_rows = sheet("SkillsLevelData", ["skill_id", "level", "params"])


def skill(sid, name_key, en, ko, desc_en, desc_ko, effects, length, levels, next_id=0, state="Normal",
          auto_use=False, animation="", icon="", recovery_on_hit=0.0):
    text(name_key, en, ko)
    desc_key = name_key.replace("_name", "_desc")
    text(desc_key, desc_en, desc_ko)
    icon = icon or "IMG_skill_%d" % sid
    skill_rows.append((sid, next_id, state, auto_use, name_key, desc_key, float(length), ",".join(map(str, effects)),
                       animation, icon, icon + "_color", "IMG_skill_frame", "IMG_skill_glow",
                       "video/skill_%d" % sid, float(recovery_on_hit)))
    for level, params in enumerate(levels, start=1):
        level_rows.append((sid, level, json.dumps(tidy(params), separators=(",", ":"), ensure_ascii=False)))


def tidy(value):
    if isinstance(value, float):
        rounded = round(value, 4)
        return int(rounded) if rounded == int(rounded) and abs(rounded) < 1e9 else rounded
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def buffs(*entries):
    out = []
    for kind, duration, owner in entries:
        if owner:
            out.append({"owner_buff_id": BUFF[kind], "owner_buff_duration": duration})
        else:
            out.append({"buff_id": BUFF[kind], "buff_duration": duration})
    return out


def ladder(count, base, step, digits=2):
    return [round(base + step * i, digits) for i in range(count)]


RUNNER_LEVELS = 10

# Runners: id, name, Korean name, nickname, rarity, skill description.
RUNNERS = [
    (1, "Vuva", "부바", "The Bulwark", "든든한 방패", "Common"),
    (2, "Ruzavi", "루자비", "The Ghost Caller", "유령술사", "Rare"),
    (3, "Rivud", "리부드", "The Hunter", "사냥꾼", "Rare"),
    (4, "Zozu", "조주", "The Charmer", "매혹술사", "Epic"),
    (5, "Vovo", "보보", "The Thunder", "번개돌이", "Epic"),
    (6, "Dazodi", "다조디", "The Slider", "미끄럼꾼", "Rare"),
    (7, "Rodura", "로두라", "The Fire Dancer", "불꽃 무희", "Legendary"),
    (8, "Pago", "파고", "The Angler", "낚시꾼", "Common"),
]

# Vuva: two effects of one skill, a self guard and a shove.
effect(101, "Effect/VuvaActiveSkillA", 0.5, parent="Root", follow=True, start_sound=FX_SOUND["skill_cast"],
       start_ui=UI["skill_cast"])
visual(111, "vuva_shove_hit")
effect(102, "Effect/VuvaActiveSkillB", 0.6, size=(3, 2, 2), pos=(1, 1, 0), parent="Root", follow=True, hit=111,
       hit_sound=FX_SOUND["skill_hit"])
skill(101, "skill_vuva_name", "Iron Shove", "강철 밀치기",
      "Vuva braces himself and shoves every rival in front of him away.",
      "부바가 몸을 굳히고 앞의 모든 상대를 밀쳐 냅니다.", [101, 102], 0.6,
      [{"buffs": buffs(("SuperArmor", 2.0 + 0.2 * i, True), ("KnockBack", 0.6, False)),
        "target_damage": 10 + 2 * i, "target_knockback_speed": 14 + 0.5 * i} for i in range(RUNNER_LEVELS)],
      animation="Skill")

# Ruzavi: the ghost ring, the root that sends out ghosts, and the homing ghost (the root's end effect).
visual(211, "ruzavi_ghost_hit")
effect(201, "Effect/RuzaviActiveSkillEffect", 6.0, size=(2.5, 2.5, 2.5), parent="Root", follow=True, hit=211,
       start_sound=49, hit_sound=50)
effect(203, "Effect/RuzaviGhostEffect", 3.0, size=(0.8, 0.8, 0.8), move_speed=9.0, hit=211,
       start_sound=FX_SOUND["ghost"], hit_sound=50)
effect(202, "Effect/RuzaviSkillRootEffect", 3.0, pos=(0, 1.5, 0), end=203)
skill(201, "skill_ruzavi_name", "Ghost Parade", "유령 행진",
      "Ghosts circle Ruzavi, soak up hits and chase down the other runners.",
      "유령들이 루자비를 감싸 공격을 막고 다른 러너들을 쫓아갑니다.", [201, 202], 0.5,
      [{"ghost_count": 3 + i // 3, "ghost_spawn_delay": 0.3, "homing_time": 1.5, "homing_move_speed": 9 + 0.3 * i,
        "move_speed": 12, "rotate_speed": 240, "target_damage": 8 + 2 * i,
        "buffs": buffs(("CountShield", 6.0, True), ("Stun", 0.8 + 0.05 * i, False))} for i in range(RUNNER_LEVELS)])

# Rivud: the mark (first step of a combo) and the strike that follows it.
visual(311, "rivud_mark_hit")
visual(312, "rivud_marker")
visual(313, "rivud_strike_hit")
visual(314, "rivud_strike_indicator")
effect(301, "Effect/RivudActiveSkillA", 1.0, size=(8, 3, 2), pos=(4, 1, 0), parent="Root", follow=True, hit=311,
       end=312, hit_sound=FX_SOUND["marker"])
effect(302, "Effect/RivudActiveSkillB", 0.5, size=(1.5, 2, 2), parent="Root", hit=313, end=314,
       start_sound=FX_SOUND["dash"], hit_sound=FX_SOUND["skill_hit"])
skill(301, "skill_rivud_a_name", "Hunter's Mark", "사냥꾼의 표식",
      "Rivud marks the first rival ahead. Use the skill again to strike the mark.",
      "리부드가 앞의 첫 상대에게 표식을 남깁니다. 다시 사용하면 표식을 공격합니다.", [301], 1.0,
      [{"buffs": buffs(("Slow", 3.0, False))} for i in range(RUNNER_LEVELS)], next_id=302, state="Combo",
      animation="SkillA")
skill(302, "skill_rivud_b_name", "Pounce", "덮치기",
      "Rivud leaps onto the marked rival, or charges ahead when nobody is marked.",
      "리부드가 표식이 있는 상대에게 뛰어들거나, 없으면 앞으로 돌진합니다.", [302], 0.5,
      [{"move_speed": 22 + i, "buffs": buffs(("Stun", 1.0 + 0.05 * i, False))} for i in range(RUNNER_LEVELS)],
      state="Combo", animation="SkillB")

# Zozu: the charm area.
visual(411, "zozu_charm_hit")
effect(401, "Effect/ZozuActiveSkill", 2.0, size=(1, 1, 1), parent="Root", follow=True, hit=411,
       start_sound=FX_SOUND["charm"], hit_sound=FX_SOUND["charm"])
skill(401, "skill_zozu_name", "Sweet Charm", "달콤한 매혹",
      "Every rival near Zozu is charmed and drawn towards her.",
      "조주 근처의 모든 상대가 매혹되어 조주에게 끌려옵니다.", [401], 2.0,
      [{"hit_range_radius": round(4 + 0.2 * i, 2), "fascinated_speed": 6 + 0.2 * i, "target_damage": 5 + i,
        "buffs": buffs(("Fascinate", 1.5 + 0.1 * i, False))} for i in range(RUNNER_LEVELS)])

# Vovo: the sprint ending in a burst.
visual(511, "vovo_burst")
effect(501, "Effect/VovoActiveSkillEffect", 3.0, size=(1, 1, 1), parent="Root", follow=True, hit=511,
       start_sound=FX_SOUND["sprint"], hit_sound=FX_SOUND["lightning"])
skill(501, "skill_vovo_name", "Thunder Dash", "번개 질주",
      "Vovo sprints, faster the further behind he is, and ends in a burst of lightning.",
      "보보가 순위가 낮을수록 더 빠르게 질주하고 번개 폭발로 마무리합니다.", [501], 3.0,
      [{"hit_range_radius": round(2.5 + 0.1 * i, 2), "additional_rank_ground_max_speed": "0,1,1.5,2,2.5,3,3.5,4",
        "additional_rank_air_max_speed": "0,0.5,1,1.5,2,2.5,3,3.5", "target_damage": 15 + 2 * i,
        "destruction_type": "B",
        "buffs": buffs(("Electricity", 1.0 + 0.05 * i, False), ("Slow", 1.0, True))} for i in range(RUNNER_LEVELS)])

# Dazodi: the striking slide.
visual(611, "dazodi_slide_hit")
effect(601, "Effect/DazodiSlidingEffect", 1.2, size=(1.6, 1.0, 1.5), pos=(0.5, 0.5, 0), parent="Root", follow=True,
       by_velocity=True, hit=611, start_sound=FX_SOUND["dash"], hit_sound=FX_SOUND["skill_hit"])
skill(601, "skill_dazodi_name", "Tumble Slide", "회전 슬라이드",
      "Dazodi slides at speed and knocks over everyone she touches.",
      "다조디가 빠르게 미끄러지며 닿는 모두를 넘어뜨립니다.", [601], 1.2,
      [{"buffs": buffs(("WindBoost", 1.2, True), ("Stumble", 0.5, False)), "target_damage": 6 + i}
       for i in range(RUNNER_LEVELS)], animation="Slide")

def rodura_level(i):
    count = 3 + i // 4
    per = lambda values: ",".join(fmt(float(v)) for v in values)
    return {"effect_create_count": count, "effect_spawn_pos": per([2.5 * (k + 1) for k in range(count)]),
            "stun_Times": per([round(1.2 + 0.05 * i, 2)] * count),
            "explosion_size": per([round(1.0 + 0.1 * k + 0.02 * i, 2) for k in range(count)]),
            "effect_create_delay_time": per([0.3] + [0.25] * (count - 1)), "target_damage": 12 + 2 * i,
            "destruction_type": "C", "buffs": buffs(("Stun", 1.2, False))}


# Rodura: the caster and the eruptions (the caster's end effect).
visual(711, "rodura_fire_hit")
# The casting mark is pooled under its lower-case key, which the caster asks for as it stands.
effect(712, "vp_vfx_roduraskill_v3_cast", 1.0, pos=(0, 0, 0))
effect(702, "Effect/RoduraFireEffect", 1.5, size=(1.5, 3, 1.5), pos=(0, 0, 0), hit=711,
       start_sound=FX_SOUND["fire"])
effect(701, "Effect/RoduraActiveSkill", 2.5, parent="Root", end=702, hit=712, start_sound=FX_SOUND["skill_cast"])
skill(701, "skill_rodura_name", "Fire Dance", "불꽃 춤",
      "Rodura sets off a row of fire eruptions that stun anyone caught in them.",
      "로두라가 연이은 불기둥을 일으켜 휘말린 상대를 기절시킵니다.", [701], 2.5,
      [rodura_level(i) for i in range(RUNNER_LEVELS)])

# Pago: the pulling hook.
visual(811, "pago_hook_hit")
effect(801, "Effect/PullingEffect", 1.5, size=(0.6, 0.6, 0.6), pos=(0.5, 1.2, 0), move_speed=28, hit=811,
       start_sound=FX_SOUND["hook_shot"], hit_sound=FX_SOUND["hook_hit"])
skill(801, "skill_pago_name", "Reel In", "끌어당기기",
      "Pago casts a hook at the nearest rival ahead and reels them in.",
      "파고가 가장 가까운 앞의 상대에게 갈고리를 던져 끌어당깁니다.", [801], 1.0,
      [{"pulling_ground_target": True, "target_damage": 5 + i, "target_pulling_speed": 18 + 0.5 * i,
        "owner_pulling_speed": 14 + 0.5 * i, "buffs": buffs(("Pulling", 0.8, False))} for i in range(RUNNER_LEVELS)])

# Parry visuals, one row for all runners.
visual(901, "parry", sound=FX_SOUND["parry"])
visual(902, "parry_boost")

# The box obstacles' stumble (skill 1001, levels 0 and 1 are used; level 1 is the one with data).
skill(1001, "skill_box_obstacle_name", "Box Obstacle", "상자 장애물",
      "A box that trips up the runner who runs into it.", "부딪힌 러너를 넘어뜨리는 상자입니다.", [], 0.5,
      [{"buffs": buffs(("Stumble", 0.5, False))}])

# ---------------------------------------------------------------------------------------------------------------
# Items: id, effect kind, English name, Korean name, description, Korean description, rarity, deck type,
# unlock account level, uses, level parameters (function of the level index 0..9).
ITEM_LEVELS = 10
ITEMS = []


def item(iid, name, ko, desc, desc_ko, rarity, deck, unlock, count, effects, params, length=0.5):
    ITEMS.append((iid, name, rarity, deck, unlock, count, effects))
    skill(iid, "item_%d_name" % iid, name, ko, desc, desc_ko, effects, length,
          [params(i) for i in range(ITEM_LEVELS)], icon="IMG_item_%d" % iid)


hit_sound = FX_SOUND["skill_hit"]
visual(2001, "ball_hit")
effect(20001, "Effect/ThrowingBall", 3.0, size=(0.6, 0.6, 0.6), pos=(0.8, 1, 0), move_speed=20, end=2001,
       start_sound=FX_SOUND["throw"], hit_sound=hit_sound)
item(20001, "Throwing Ball", "던지는 공", "Throws a ball straight ahead that stuns the first runner it hits.",
     "앞으로 공을 던져 처음 맞은 러너를 기절시킵니다.", "Common", "Offense", 1, 2, [20001],
     lambda i: {"move_speed": 20 + i, "gravity": 0, "target_damage": 8 + 2 * i,
                "buffs": buffs(("Stun", 0.8 + 0.05 * i, False))})
visual(2002, "missile_explosion")
effect(20002, "Effect/HomingMissile", 4.0, size=(0.6, 0.6, 0.6), pos=(0.8, 1.2, 0), move_speed=8, end=2002,
       start_sound=FX_SOUND["shot"], hit_sound=FX_SOUND["explosion"], end_sound=FX_SOUND["explosion"])
item(20002, "Homing Missile", "유도 미사일", "Fires a missile that hunts the runner ahead and explodes.",
     "앞의 러너를 추적해 폭발하는 미사일을 발사합니다.", "Rare", "Offense", 3, 1, [20002],
     lambda i: {"move_speed": 8, "maximum_move_speed": 22 + i, "move_acceleration": 20, "rotate_speed": 180,
                "explosion_size": box(round(2 + 0.05 * i, 2)), "search_range_radius": 30, "target_damage": 15 + 2 * i,
                "buffs": buffs(("Airborne", 1.0, False)), "target_airborne_speed": 12})
visual(2003, "fireball_blast_hit")
effect(20032, "Effect/FireBallCollisionEffect", 2.0, size=(2.5, 1.5, 2.5), pos=(0, 0, 0), hit=2003,
       hit_sound=FX_SOUND["fire"])
effect(20003, "Effect/FireBallThrowingEffect", 3.0, size=(0.6, 0.6, 0.6), pos=(0.8, 1.2, 0), move_speed=14,
       move_dir=(1, 0.6, 0), end=20032, start_sound=FX_SOUND["throw"])
item(20003, "Fire Ball", "불덩이", "Lobs a fire ball that bursts into flames where it lands.",
     "떨어진 곳에서 불길로 터지는 불덩이를 던집니다.", "Epic", "Offense", 5, 1, [20003],
     lambda i: {"move_speed": 14, "gravity": -0.4, "target_damage": 12 + 2 * i, "boost_speed": 10,
                "buffs": buffs(("Stun", 1.0 + 0.05 * i, False))})
visual(2004, "bombfish_explosion")
effect(20043, "Effect/BombFishLaunch", 3.0, size=(0.8, 0.8, 0.8), move_speed=6, end=2004,
       end_sound=FX_SOUND["explosion"])
effect(20042, "Effect/BombFish", 12.0, size=(0.8, 0.8, 0.8), pos=(0, 0, 0), hit=20043)
effect(20041, "Effect/ItemThrowingEffect", 3.0, size=(0.6, 0.6, 0.6), pos=(0.8, 1, 0), move_speed=10,
       move_dir=(1, 0.8, 0), end=20042, start_sound=FX_SOUND["throw"])
item(20004, "Bomb Fish", "폭탄 물고기", "Drops a bomb fish that waits for a rival and leaps at them.",
     "상대를 기다렸다가 덮치는 폭탄 물고기를 떨어뜨립니다.", "Rare", "Offense", 4, 1, [20041],
     lambda i: {"gravity": -0.4, "search_range_radius": 6 + 0.2 * i, "entire_life_time": 12, "launch_delay": 0.4,
                "floating_height": 1.5, "explosion_size": box(2.5), "rotate_speed": 360, "move_speed": 6,
                "maximum_move_speed": 18, "move_acceleration": 24, "target_damage": 15 + 2 * i,
                "buffs": buffs(("Airborne", 1.0, False)), "target_airborne_speed": 14})
visual(2005, "rolling_ball_explosion")
visual(2051, "rolling_ball_hit")
effect(20005, "Effect/RollingBall", 6.0, size=(1.2, 1.2, 1.2), pos=(1, 1, 0), move_speed=10, hit=2051, end=2005,
       start_sound=FX_SOUND["throw"], hit_sound=hit_sound, end_sound=FX_SOUND["explosion"])
item(20005, "Rolling Ball", "굴러가는 공", "Rolls a heavy ball downhill that flattens everyone in its way.",
     "내리막을 구르며 길 위의 모두를 쓰러뜨리는 공을 굴립니다.", "Rare", "Offense", 6, 1, [20005],
     lambda i: {"move_speed": 10 + 0.5 * i, "move_acceleration": 8, "gravity": -20, "explosion_size": box(2.5),
                "target_damage": 10 + 2 * i, "buffs": buffs(("Stumble", 0.6, False))})
visual(2006, "snipe_hit")
effect(20006, "Effect/Snipe", 2.0, size=(1.5, 2, 1.5), pos=(0, 0, 0), scale=(3, 2, 3), hit=2006,
       start_ui=UI["snipe_crosshair"],
       start_sound=FX_SOUND["shot"],
       hit_sound=FX_SOUND["shot"])
item(20006, "Sniper Shot", "저격", "Takes aim at the leading runner and fires after a short delay.",
     "선두 러너를 조준하고 잠시 후 발사합니다.", "Epic", "Offense", 8, 1, [20006],
     lambda i: {"shot_delay": 1.5, "target_damage": 20 + 2 * i, "buffs": buffs(("Stun", 1.5 + 0.05 * i, False))})
visual(2007, "lightning_hit")
effect(20007, "Effect/Lightning", 2.0, size=(20, 1.2, 1.2), pos=(10, 1, 0), parent="Root", follow=True, hit=2007,
       start_sound=FX_SOUND["lightning"], hit_sound=FX_SOUND["electric"])
item(20007, "Lightning Beam", "번개 광선", "Charges up and fires a beam that shocks every runner it crosses.",
     "힘을 모아 지나가는 모든 러너를 감전시키는 광선을 쏩니다.", "Legendary", "Offense", 10, 1, [20007],
     lambda i: {"shot_delay": 0.8, "target_damage": 15 + 2 * i, "buffs": buffs(("Electricity", 1.5, False))})
visual(2008, "hammer_hit")
effect(20008, "Effect/Hammer", 0.5, size=(2.5, 2.5, 2), pos=(1.2, 1, 0), parent="Root", follow=True, hit=2008,
       start_sound=FX_SOUND["hammer"], hit_sound=FX_SOUND["hammer"])
item(20008, "Hammer", "망치", "Swings a hammer that stuns everyone right next to you.",
     "바로 옆의 모두를 기절시키는 망치를 휘두릅니다.", "Common", "Offense", 1, 2, [20008],
     lambda i: {"target_damage": 10 + 2 * i, "buffs": buffs(("Stun", 1.0 + 0.05 * i, False))})
visual(2009, "bola_hit")
effect(20009, "Effect/Bola", 3.0, size=(0.8, 0.8, 0.8), pos=(0.8, 1, 0), move_speed=18, end=2009,
       start_sound=FX_SOUND["throw"], hit_sound=hit_sound)
item(20009, "Bola", "볼라", "Throws a bola that ties up the first runner it reaches.",
     "처음 닿은 러너를 묶어 버리는 볼라를 던집니다.", "Rare", "Offense", 2, 1, [20009],
     lambda i: {"move_speed": 18 + i, "target_damage": 5 + i, "buffs": buffs(("Shackle", 2.0 + 0.1 * i, False))})
visual(2010, "death_missile_hit")
effect(20010, "Effect/DeathMissile", 4.0, size=(0.8, 0.8, 0.8), pos=(0.8, 1.2, 0), move_speed=16, end=2010,
       start_sound=FX_SOUND["shot"], hit_sound=FX_SOUND["explosion"])
item(20010, "Death Missile", "죽음의 미사일", "Fires a slow missile that knocks out the first runner it touches.",
     "처음 닿은 러너를 탈락시키는 느린 미사일을 발사합니다.", "Mythic", "Offense", 15, 1, [20010],
     lambda i: {"move_speed": 16 + 0.5 * i})
visual(2011, "glide_dash")
effect(20011, "Effect/Glide", 3.0, parent="Root", follow=True, hit=2011, start_sound=FX_SOUND["glide"])
item(20011, "Glider", "글라이더", "Dashes forward and glides gently down.",
     "앞으로 돌진한 뒤 천천히 활공합니다.", "Common", "Utility", 1, 2, [20011],
     lambda i: {"boost_speed": 14 + 0.5 * i, "buffs": buffs(("Glide", 2.5 + 0.1 * i, True))})
effect(20012, "Effect/RunningBoots", 5.0, parent="Root", follow=True, start_sound=FX_SOUND["boots"])
item(20012, "Running Boots", "러닝 부츠", "Your top speed on the ground rises steadily for a while.",
     "잠시 동안 지상 최고 속도가 점점 올라갑니다.", "Rare", "Utility", 2, 1, [20012],
     lambda i: {"ground_max_speed": 4 + 0.2 * i, "increase_speed": 2, "cancellation_on_damage": True,
                "cancellation_buff_type": "Stun,KnockBack,Airborne,Stumble"}, length=5.0)
effect(20013, "Effect/GhostTrap", 4.0, start_ui=UI["ghost_screen"], start_sound=FX_SOUND["ghost"])
item(20013, "Ghost Screen", "유령 화면", "A ghost clouds the screen of every other player.",
     "다른 모든 플레이어의 화면을 유령이 가립니다.", "Epic", "Offense", 7, 1, [20013], lambda i: {})
effect(20014, "Effect/RandomBox", 0.5, start_sound=FX_SOUND["boost_item"])
item(20014, "Random Box", "랜덤 상자", "Turns into a random power-up.", "무작위 파워업으로 바뀝니다.",
     "Rare", "Utility", 3, 1, [20014], lambda i: {})
visual(2015, "jump_pad_disappear")
visual(2151, "jump_pad_launch")
effect(20015, "Effect/JumpPad", 8.0, size=(1.5, 0.5, 1.5), pos=(1.5, 0.5, 0), hit=2151, end=2015,
       ignore_owner=False, start_sound=FX_SOUND["jump_pad"], hit_sound=FX_SOUND["jump_pad"])
item(20015, "Jump Pad", "점프대", "Sets down a pad that launches whoever steps on it.",
     "밟은 러너를 높이 띄우는 점프대를 설치합니다.", "Common", "Utility", 2, 1, [20015],
     lambda i: {"gravity": 20, "additional_owner_boost_velocity": "(4, 22, 0)",
                "additional_other_boost_velocity": "(0, 16, 0)", "buffs": buffs(("JumpStation", 0.5, False))})
visual(2016, "slime_burst")
effect(20016, "Effect/StickySlime", 8.0, size=(1.2, 0.6, 1.2), pos=(0.8, 1, 0), move_speed=12,
       move_dir=(1, 0.5, 0), hit=2016, ignore_owner=False, start_sound=FX_SOUND["throw"],
       hit_sound=FX_SOUND["slime"])
item(20016, "Sticky Slime", "끈적이 슬라임", "Throws a blob of slime that slows down whoever runs into it.",
     "닿은 러너를 느리게 만드는 슬라임을 던집니다.", "Rare", "Offense", 4, 1, [20016],
     lambda i: {"move_speed": 12, "gravity": -0.4, "activation_check_owner_delay": 0.5, "target_damage": 5 + i,
                "buffs": buffs(("Slow", 2.5 + 0.1 * i, False))})
visual(2017, "shield_break")
effect(20017, "Effect/Shield", 5.0, parent="Root", follow=True, hit=2017, start_sound=FX_SOUND["shield_up"],
       hit_sound=FX_SOUND["shield_break"])
item(20017, "Shield", "보호막", "A shield that blocks the next harmful hit.", "다음 해로운 공격을 막는 보호막입니다.",
     "Common", "Defense", 1, 1, [20017], lambda i: {"buffs": buffs(("Shield", 5.0 + 0.3 * i, True))})
visual(2018, "speed_shield_break")
effect(20018, "Effect/SpeedShield", 5.0, parent="Root", follow=True, hit=2018, start_sound=FX_SOUND["shield_up"],
       hit_sound=FX_SOUND["shield_break"])
item(20018, "Speed Shield", "스피드 보호막", "Blocks the next harmful hit and sends you off with a boost.",
     "다음 해로운 공격을 막고 가속을 줍니다.", "Rare", "Defense", 3, 1, [20018],
     lambda i: {"boost_speed": 12 + 0.5 * i, "buffs": buffs(("SpeedShield", 5.0 + 0.3 * i, True))})
visual(2019, "slime_shield_explosion_hit")
effect(20192, "Effect/SlimeShieldExplosionEffect", 0.5, size=(3, 3, 3), pos=(0, 1, 0), hit=2019,
       hit_sound=FX_SOUND["slime"])
effect(20019, "Effect/SlimeShield", 6.0, size=(1.6, 2, 1.6), parent="Root", follow=True, end=20192,
       start_sound=FX_SOUND["slime"])
item(20019, "Slime Shell", "슬라임 껍질", "A slime shell that bursts over the first rival who touches it.",
     "처음 닿은 상대에게 터지는 슬라임 껍질입니다.", "Epic", "Defense", 6, 1, [20019],
     lambda i: {"target_damage": 8 + i, "buffs": buffs(("SlimeShield", 6.0, True), ("Slow", 2.0, False))})
visual(2020, "super_armor_hit")
effect(20020, "Effect/SuperArmor", 5.0, size=(1.6, 2, 1.6), parent="Root", follow=True, hit=2020,
       start_sound=FX_SOUND["shield_up"], hit_sound=FX_SOUND["knockback"])
item(20020, "Super Armour", "슈퍼 아머", "Armour that shrugs off stuns and bowls rivals over.",
     "기절을 무시하고 상대를 밀쳐 내는 갑옷입니다.", "Legendary", "Defense", 9, 1, [20020],
     lambda i: {"target_damage": 6 + i, "target_knockback_speed": 14,
                "buffs": buffs(("SuperArmor", 4.0 + 0.2 * i, True), ("KnockBack", 0.5, False))})
effect(20021, "Effect/Stealth", 4.0, parent="Root", follow=True, start_sound=FX_SOUND["stealth"])
item(20021, "Stealth", "은신", "You vanish from sight and cannot be targeted for a while.",
     "잠시 동안 모습을 감추고 표적이 되지 않습니다.", "Epic", "Defense", 5, 1, [20021],
     lambda i: {"buffs": buffs(("Stealth", 4.0 + 0.2 * i, True))})
effect(20022, "Effect/MiniBooster", 1.0, parent="Root", follow=True, start_sound=FX_SOUND["boost_item"])
item(20022, "Mini Booster", "미니 부스터", "A small, instant burst of speed.", "작고 즉각적인 가속입니다.",
     "Common", "Utility", 1, 3, [20022], lambda i: {"boost_speed": 12 + 0.5 * i})
visual(2023, "mass_silence_hit")
effect(20023, "Effect/MassSilence", 1.0, size=(10, 6, 4), pos=(0, 1, 0), delay=0.3, hit=2023,
       start_sound=FX_SOUND["silence"], hit_sound=FX_SOUND["silence"])
item(20023, "Mass Silence", "광역 침묵", "Silences every runner around you: no skills, no items.",
     "주변의 모든 러너가 스킬과 아이템을 쓰지 못하게 합니다.", "Legendary", "Offense", 12, 1, [20023],
     lambda i: {"target_damage": 0, "buffs": buffs(("Silence", 3.0 + 0.2 * i, False))})

item_rows = sheet("Items", ["id", "icon_path", "item_count", "skill_id", "effect_ids", "rarity_type", "item_type",
                            "unlock_account_level", "count_cooldown", "skill_recovery_on_item_use", "video_path"])
for iid, name, rarity, deck, unlock, count, effects in ITEMS:
    item_rows.append((iid, "IMG_item_%d" % iid, count, iid, ",".join(map(str, effects)), rarity, deck, unlock,
                      1.5 if count > 1 else 0.0, 10.0, "video/item_%d" % iid))

# Level objects that keep their tuning in the skill table.
skill(30001, "skill_life_orb_name", "Life Orb", "생명 구슬", "Restores hit points.", "체력을 회복합니다.", [], 0,
      [{"life_recovery_gauge": 30, "acquire_delay": 5, "respawn_interval": 8}])
skill(30002, "skill_mana_orb_name", "Mana Orb", "마나 구슬", "Fills the skill gauge.", "스킬 게이지를 채웁니다.",
      [], 0, [{"skill_recovery_gauge": 35, "acquire_delay": 5, "respawn_interval": 8}])
skill(30003, "skill_boost_pad_name", "Boost Pad", "부스트 패드", "Launches the runner along its arrow.",
      "화살표 방향으로 러너를 날려 보냅니다.", [], 0,
      [{"boost_speed": 18, "buffs": []}, {"boost_speed": 10, "buffs": buffs(("Slow", 1.0, False))},
       {"boost_speed": 26, "buffs": buffs(("WindBoost", 1.0, False))}])
skill(30004, "skill_windmill_name", "Windmill", "풍차", "Its blades fling runners into the air.",
      "날개가 러너를 공중으로 날려 보냅니다.", [], 0, [{"buffs": buffs(("Airborne", 0.5, False))}])
visual(3051, "projectile_hit")
effect(30051, "Effect/ThrowingBall", 4.0, size=(0.5, 0.5, 0.5), pos=(0, 0, 0), move_speed=12, end=3051,
       hit_sound=hit_sound)
effect(30052, "Effect/FireBallThrowingEffect", 4.0, size=(0.5, 0.5, 0.5), pos=(0, 0, 0), move_speed=10,
       end=20032, start_sound=FX_SOUND["fire"])
skill(30005, "skill_projectile_shooter_name", "Projectile Shooter", "발사대", "Shoots projectiles at intervals.",
      "일정한 간격으로 발사체를 쏩니다.", [30051], 0,
      [{"move_speed": 10 + 2 * i, "gravity": 0, "target_damage": 5 + 3 * i,
        "buffs": buffs(("Stun", 0.5 + 0.25 * i, False))} for i in range(3)])
rows = sheet("ProjectileShooterData", ["id", "name", "effect_id", "skill_id", "material_body_path",
                                       "material_panel_path", "direction_mode"])
rows.append((1, "Ball shooter", 30051, 30005, "material/shooter_body_ball", "material/shooter_panel_ball", "Two"))
rows.append((2, "Fire shooter", 30052, 30005, "material/shooter_body_fire", "material/shooter_panel_fire", "Four"))
# The teleport area's look at its exit when it sends a runner there (its prefab names the row and sound 75).
visual(3061, "teleport_arrival")

rows = sheet("AnimationData", ["id", "effects"])
rows.append((1, [101, 102]))
rows.append((2, [201, 202, 203]))
rows.append((3, [301, 302]))

rows = sheet("SkillDestructionData", ["own_type", "destroyed_types"])
rows.extend([("A", ""), ("B", "A"), ("C", "A, B"), ("D", "A, B, C")])

# Stat lines of the runner and power-up screens.
# A shown value and the compared value are templates: [value] is the number rounded to two decimals.
rows = sheet("SkillViewStat", ["key", "value", "target_skill_ids", "icon_path", "name_key", "value_expression",
                               "level_compare_expression", "negative_on_increase"])
STATS = [
    ("runner_max_hp", "", "", "IMG_stat_hp", "stat_max_hp", "Hit points", "체력", "[value]", "[value]", False),
    ("runner_ground_max_speed", "", "", "IMG_stat_speed", "stat_ground_speed", "Top speed", "최고 속도", "[value]",
     "[value]", False),
    ("target_damage", "", "", "IMG_stat_damage", "stat_damage", "Damage", "피해량", "[value]", "[value]", False),
    ("move_speed", "", "", "IMG_stat_speed", "stat_move_speed", "Speed", "속도", "[value]", "[value]", False),
    ("boost_speed", "", "", "IMG_stat_speed", "stat_boost_speed", "Boost", "가속", "[value]", "[value]", False),
    ("hit_range_radius", "", "", "IMG_stat_range", "stat_range", "Range", "범위", "[value]m", "[value]", False),
    ("explosion_size", "", "", "IMG_stat_range", "stat_blast", "Blast size", "폭발 크기", "[value]m", "[value]", False),
    ("ghost_count", "", "201", "IMG_stat_count", "stat_ghost_count", "Ghosts", "유령 수", "[value]", "[value]", False),
    ("effect_create_count", "", "701", "IMG_stat_count", "stat_eruptions", "Eruptions", "불기둥 수", "[value]",
     "[value]", False),
    ("shot_delay", "", "", "IMG_stat_time", "stat_shot_delay", "Aiming time", "조준 시간", "[value]s", "[value]", True),
]
for kind in BUFF_TYPES:
    STATS.append(("buffs", kind, "", "IMG_stat_time", "stat_buff_" + kind.lower(), "%s time" % kind,
                  "%s 시간" % kind, "[value]s", "[value]", False))
for key, value, targets, icon, name_key, en, ko, expr, cmp, negative in STATS:
    text(name_key, en, ko)
    rows.append((key, value, targets, icon, name_key, expr, cmp, negative))

# ---------------------------------------------------------------------------------------------------------------
# Runners and their tables.
hero_rows = sheet("Heroes", ["id", "order", "playable", "rarity_type", "unlock_card_cost", "fullname_key",
                             "nickname_key", "desc_key", "selectslot_portrait_path", "ingameraceposition_portrait_path",
                             "ingamecountdown_portrait_path", "ingamecountdown_portrait_bg_path", "hit_action_text",
                             "hit_action_emoji_path", "gallery_position", "skill_id", "default_skin"])
level_cols = ["level", "id", "upgrade_cost", "upgrade_card_cost", "max_hp", "max_speed", "endurance",
              "wire_shooting_speed", "wire_start_moving_speed", "wire_moving_accel", "ground_max_speed", "air_max_speed",
              "slope_max_speed", "ground_friction", "air_friction", "slope_friction", "wall_slide_friction",
              "wall_climb_friction", "gravity_ratio", "ground_accel", "air_accel", "slide_brake", "air_deceleration",
              "ground_deceleration", "air_max_speed_lerp_speed", "ground_max_speed_lerp_speed",
              "slope_max_speed_lerp_speed", "skill_max_gauge", "skill_cost", "skill_initial_gauge", "skill_recovery",
              "skill_recovery_on_enemy_dead", "combo_cooldown", "wire_boost_angle", "wire_boost_speed",
              "wire_acceleration_angle", "wire_deceleration_speed", "groggy_buff_id", "groggy_duration",
              "room_performance"]
hero_level_rows = sheet("HeroesLevelData", level_cols)
parry_rows = sheet("HeroesParryData", ["id", "buff_id", "duration", "effect_id", "additional_buff_id",
                                       "additional_buff_duration", "additional_effect_id", "boost_speed", "max_gauge",
                                       "cost", "initial_gauge", "recovery", "cooldown"])
skin_rows = sheet("CharacterSkinData", ["hero_id", "id", "product_id", "product_purchase_fail_key", "rarity_type",
                                        "name_key", "portrait_path", "asset_path", "lobby_asset_path",
                                        "room_asset_path", "runner_bg_path", "bot_available"])
mastery_rows = sheet("MasteryLevelData", ["task_id", "hero_id", "mastery_level", "required_exp", "reward_ids",
                                          "rewards_icon_path"])
HERO_SKILL = {1: 101, 2: 201, 3: 301, 4: 401, 5: 501, 6: 601, 7: 701, 8: 801}
# Per-runner character: hit points, top speed and skill gauge recovery relative to the base.
HERO_TRAITS = {1: (20, -0.5, 5.0), 2: (0, 0.0, 5.0), 3: (-10, 0.5, 5.5), 4: (0, 0.0, 5.0),
               5: (-10, 0.5, 4.5), 6: (-20, 1.0, 5.5), 7: (0, 0.0, 4.5), 8: (10, -0.3, 5.0)}
SKIN_TIERS = ["Common", "Rare", "Epic"]
text("skin_purchase_fail_event", "This skin comes from an event and cannot be bought.",
     "이벤트로만 얻을 수 있는 스킨이라 구매할 수 없습니다.")
PRODUCTS = []  # filled below; runner and skin products are collected here
MASTERY_LEVELS = 10
hit_colours = ["#FF5A5A", "#8A7CFF", "#5AC8FF", "#FF7CE0", "#FFD84A", "#6AE36A", "#FF8C3A", "#3AD6C4"]
for order, (hid, name, ko, nick, nick_ko, rarity) in enumerate(RUNNERS):
    key = name.lower()
    text("hero_%s_name" % key, name, ko)
    text("hero_%s_nickname" % key, nick, nick_ko)
    text("hero_%s_desc" % key, "%s, %s." % (name, nick.lower()), "%s, %s." % (nick_ko, ko))
    text("hit_action_%s" % key, "%s strikes!" % name, "%s의 일격!" % ko)
    default_skin = hid * 100 + 1
    hero_rows.append((hid, order, True, rarity, 20 + 10 * order, "hero_%s_name" % key, "hero_%s_nickname" % key,
                      "hero_%s_desc" % key, "IMG_portrait_select_%s" % key, "IMG_portrait_race_%s" % key,
                      "IMG_portrait_countdown_%s" % key, "IMG_portrait_countdown_bg_%s" % key,
                      "hit_action_%s|%s" % (key, hit_colours[order]), "IMG_emoji_hit_%s" % key,
                      vec(-6 + 1.7 * order, 0, 0), HERO_SKILL[hid], default_skin))
    hp, speed, recovery = HERO_TRAITS[hid]
    for level in range(1, RUNNER_LEVELS + 1):
        g = level - 1
        last = level == RUNNER_LEVELS
        hero_level_rows.append((
            level, hid, 0.0 if last else float(100 * level * level), 0 if last else 2 * level + 2 * (level // 4),
            float(100 + hp + 10 * g), 10.0, 50.0, 60.0, 7.0, 2.0, round(15 + speed + 0.1 * g, 2),
            round(15 + speed + 0.1 * g, 2), 15.0, 10.0, 2.0, 0.0, 4.0, 4.0, 1.0, 10.0, 10.0, 5.0, 40.0, 40.0, 1.0,
            1.0, 1.0, 100.0, 100.0, 0.0, round(recovery + 0.1 * g, 2), 20.0, 3.0, "15|30|45|60", vec(6, 8, 0),
            "20|70", 4.0, BUFF["Groggy"], 1.5, float(10 + 2 * g)))
    parry_rows.append((hid, BUFF["Parry"], 0.5, 901, BUFF["Invincible"], 0.3, 902, 8.0, 100.0, 50.0, 100.0,
                       10.0, 1.0))
    for n, tier in enumerate(SKIN_TIERS):
        skin_id = hid * 100 + 1 + n
        skin_key = "skin_%d_name" % skin_id
        variant = ["Classic", "Street", "Gala"][n]
        variant_ko = ["클래식", "스트리트", "갈라"][n]
        text(skin_key, "%s %s" % (variant, name), "%s %s" % (variant_ko, ko))
        product = "runner_%d" % hid if n == 0 else "skin_%d" % skin_id
        fail = "skin_purchase_fail_event" if n == 2 else ""
        skin_rows.append((hid, skin_id, product, fail, tier, skin_key, "IMG_portrait_%d" % skin_id,
                          "Runner/%s_%02d" % (name, n + 1), "LobbyRunner/%s_%02d" % (name, n + 1),
                          "RoomRunner/%s_%02d" % (name, n + 1), "IMG_runner_bg_%d" % skin_id, n < 2))
        PRODUCTS.append(("skin", hid, skin_id, product, n, name, ko))
    for level in range(1, MASTERY_LEVELS + 1):
        reward = "rw_gold_%d" % (200 * level) if level % 2 else "rw_material_%d" % (5 * level)
        mastery_rows.append(("mastery_%d_%02d" % (hid, level), hid, level, 100 * (level - 1) * level // 2 * 2,
                             reward, ""))

RANKS = 8
rows = sheet("RankBasedConsts", ["rank", "rank_additional_ground_max_speed", "rank_additional_air_max_speed",
                                 "rank_additional_slope_max_speed", "limit_distance"])
for rank in range(1, RANKS + 1):
    bonus = 0.0 if rank == 1 else round(0.25 * (rank - 1), 2)
    rows.append((rank, bonus, bonus, bonus, 5.0))

# Movement constants. These are the play values of the race at 60 ticks a second, not the movement controller's
# defaults (those only hold until a runner's data is set up). The jump and wall-jump pushes are added once in
# every tick the jump lasts, so they are sized per tick: a push of 0.1 for half a second takes about 6 units a
# second off the fall of the take-off speed. With the gravity of 20 this gives a standing jump about 3.6 units
# high (a runner is 2 tall) that peaks after about 0.65 seconds and lands after about 1.3; a double jump at the
# top of a jump reaches about 7 units over the floor; a wall jump kicks the runner off the wall at 8 units a
# second and ends its push at about 11, under the air speed cap. An instant boost (a boost area's, a small
# boost's, a jump pad's) flies the runner straight on without gravity while it lasts, so it lasts a quarter of a
# second: a jump pad's throw of 22 units a second up then rises about 5.5 units before the fall begins, where a
# whole second carried runners some 34 units above the level. The fever-time delay is read by the fever time.
SYSTEM = [("RotationSpeed", 100), ("SingleJumpInitVerticalSpeed", 10), ("SingleJumpInitHorizontalSpeed", 0),
          ("DoubleJumpInitVerticalSpeed", 10), ("DoubleJumpInitHorizontalSpeed", 0), ("JumpVerticalAccel", 0.1),
          ("JumpHorizontalAccel", 0), ("WallJumpInitVerticalSpeed", 10), ("WallJumpInitHorizontalSpeed", 10),
          ("WallJumpHorizontalMaxSpeed", 8), ("WallJumpVerticalAccel", 0.1), ("WallJumpHorizontalAccel", 0.1),
          ("WallClimbingMaxSpeed", 5), ("SingleJumpMaxDuration", 0.5), ("DoubleJumpMaxDuration", 0.25),
          ("JumpMaxCount", 2), ("SlopeAngle", 20), ("FrictionEffectiveness", 1), ("FallBoostRatio", 0),
          ("SlideBrakeRatio", 0), ("IdleHorizontalThreshold", 3), ("SlideEndThreshold", 3),
          ("SlideBeginThreshold", 5), ("WallSlideThreshold", 0.2), ("GroundToWallSpeed", 8),
          ("WallToWallSpeedRatio", 1), ("HorizontalSpeedMin", 0.1), ("SlopeBoostThreshold", 0), ("TrailRatio", 0.5),
          ("GroundRollMotionRatio", 0.5), ("TimingBoostAdditionalSpeed", 0.5), ("BoostAdditionalSpeed", 0.5),
          ("WindBoostAdditionalSpeed", 0.5), ("BuffBoostAdditionalGroundMaxSpeed", 0.5),
          ("BuffBoostAdditionalAirMaxSpeed", 0.5), ("BuffBoostAdditionalMaxSpeed", 0.5), ("BuffBoostGroundAccel", 0.5),
          ("BuffBoostAirAccel", 0.5), ("BuffBoostDuration", 0.5), ("SlopeBoostRatio", 0.5),
          ("InstantBoostDuration", 0.25), ("FeverTimeDelay", 2), ("FeverTimeGroundMaxAdditionalSpeed", 0),
          ("FeverTimeAirMaxAdditionalSpeed", 0), ("FeverTimeSlopeAdditionalSpeed", 0)]
rows = sheet("SystemConsts", ["key", "value"])
rows.extend(SYSTEM)
rows = sheet("EnvConsts", ["key", "value"])
rows.extend([("Gravity", 20), ("FallMaxSpeed", 10)])

rows = sheet("GamePlayConsts", ["key", "value"])
rows.extend([
    ("timeattack_timeout", 180), ("crownchaser_round_time", 90), ("crownchaser_crown_bonus_score", 50),
    ("crownchaser_crown_collision_time", 1), ("crownchaser_crown_score", 1), ("wire_shoot_angle", 60),
    ("wire_length", 12), ("wire_maximum_angle", 80), ("timingboost_goingdown_action_y", -0.5),
    ("game_result_cut_scene_delay", 2), ("joystick_slide_y", -0.5),
    ("minimum_zoom_distance", 20), ("maximum_zoom_distance", 27.5), ("minimum_player_distance", 10),
    ("maximum_player_distance", 20), ("shrinking_zoom_in_speed", 1), ("shrinking_zoom_out_speed", 10),
    ("minimum_player_screen_y", 0.55), ("maximum_player_screen_y", 0.55), ("personalcam_minimum_zoom_distance", 15),
    ("personalcam_screen_y", 0.5), ("player_screen_y_lerp_speed", 2), ("camera_framing_screen_y_speed", 0.05),
    ("dead_zone_decrease_speed", 20), ("dead_zone_start_time", 15), ("dead_zone_minimum_width", 1280),
    ("dead_zone_minimum_height", 720), ("dead_zone_margin_width", 160), ("dead_zone_margin_height", 120),
    ("dead_zone_width_offset", 40), ("dead_zone_height_offset", 40), ("dead_zone_last_phase_start_time", 20),
    ("dead_zone_last_phase_speed", 30), ("dead_zone_damage_hp_percent", 0.2)])

# ---------------------------------------------------------------------------------------------------------------
# Item tables.
rows = sheet("ItemRarityData", ["rarity_type", "cooldown", "hex_code"])
RARITIES = [("Common", 2.0, "#A0A4AB"), ("Rare", 3.0, "#3D8BFF"), ("Epic", 4.0, "#A65BFF"),
            ("Legendary", 5.0, "#FFB020"), ("Mythic", 6.0, "#FF4D6A")]
rows.extend(RARITIES)
rows = sheet("ItemUpgradeData", ["level", "rarity_type", "gold_cost", "card_cost"])
for r, (rarity, _, _) in enumerate(RARITIES):
    for level in range(2, ITEM_LEVELS + 1):
        rows.append((level, rarity, 50 * (r + 1) * (level - 1) * (level - 1), (r + 1) * (level - 1)))

rows = sheet("RankBasedItems", ["number_of_player", "rank"] + ["item_id", "item_percentage"] * 6)
OFFENSE = [20001, 20008, 20009, 20005, 20016, 20002]
HELP = [20022, 20011, 20017, 20012, 20018, 20006]
for players in range(2, 9):
    for rank in range(1, players + 1):
        behind = (rank - 1) / max(players - 1, 1)  # 0 for the leader, 1 for the last
        pool = OFFENSE[:3] + HELP[:3] if behind < 0.5 else OFFENSE[3:] + HELP[3:]
        weights = [30, 20, 10, 20, 10, 10] if behind < 0.5 else [15, 15, 25, 15, 15, 15]
        cells = []
        for item_id, weight in zip(pool, weights):
            cells.extend([item_id, weight])
        rows.append(tuple([players, rank] + cells))

rows = sheet("BasicUserData", ["starting_deckitems", "equipped_deckitems"])
rows.append(("20001|20008|20011|20017|20022|20015", "20001|20008|20011|20017"))

# ---------------------------------------------------------------------------------------------------------------
# Contents, rewards and loot boxes.
content_rows = sheet("ContentData", ["content_id", "content_type", "name_key", "desc_key", "icon_path"])
reward_rows = sheet("RewardData", ["reward_id", "content_id", "amount"])
CONTENT = {}


def content(cid, ctype, key, en, ko, desc_en, desc_ko, icon):
    text(key + "_name", en, ko)
    text(key + "_desc", desc_en, desc_ko)
    content_rows.append((cid, ctype, key + "_name", key + "_desc", icon))
    CONTENT[key] = cid
    return cid


REWARDS = set()


def reward(rid, key, amount):
    if rid not in REWARDS:
        REWARDS.add(rid)
        reward_rows.append((rid, CONTENT[key], amount))
    return rid


content(9001, "Gold", "content_gold", "Gold", "골드", "Buys upgrades and runners.", "업그레이드와 러너 구매에 씁니다.",
        "IMG_ui_icon_gold_detail")
content(9002, "Gem", "content_gem", "Gems", "젬", "A precious currency for the shop.", "상점에서 쓰는 귀한 화폐입니다.",
        "IMG_ui_icon_gem_detail")
content(9003, "AccountExp", "content_account_exp", "Account EXP", "계정 경험치", "Raises your account level.",
        "계정 레벨을 올립니다.", "IMG_ui_icon_exp")
content(9004, "WeeklyMissionPoint", "content_weekly_point", "Weekly Points", "주간 포인트",
        "Count towards the weekly rewards.", "주간 보상에 쌓입니다.", "IMG_ui_icon_weekly_point")
content(9005, "WelcomeAttendancePoint", "content_attendance_point", "Attendance Point", "출석 포인트",
        "Marks a day of attendance.", "출석 하루를 기록합니다.", "IMG_ui_icon_attendance")
content(9006, "BattlePassPoint", "content_pass_point", "Pass Points", "패스 포인트", "Advance the battle pass.",
        "배틀 패스를 진행합니다.", "IMG_ui_icon_pass_point")
content(9007, "BattlePassSkip", "content_pass_skip", "Pass Step Skip", "패스 단계 건너뛰기",
        "Completes one step of the battle pass.", "배틀 패스 한 단계를 완료합니다.", "IMG_ui_icon_pass_skip")
content(9008, "RunnerMaterial", "content_runner_material", "Runner Stamps", "러너 스탬프",
        "Needed to upgrade runners.", "러너 업그레이드에 필요합니다.", "IMG_ui_icon_currency_Stamp")
content(9009, "BoxTicket", "content_box_ticket", "Box Ticket", "상자 티켓", "Opens a match loot box.",
        "경기 보상 상자를 엽니다.", "IMG_ui_icon_box_ticket")
content(9010, "BattlePassVIP", "content_pass_vip", "Battle Pass VIP", "배틀 패스 VIP", "Unlocks the VIP track.",
        "VIP 트랙을 엽니다.", "IMG_ui_icon_pass_vip")
content(9011, "BattlePassVVIP1", "content_pass_vvip1", "Battle Pass VVIP", "배틀 패스 VVIP",
        "Unlocks the VIP and VVIP tracks.", "VIP와 VVIP 트랙을 엽니다.", "IMG_ui_icon_pass_vvip")
content(9012, "BattlePassVVIP2", "content_pass_vvip2", "VVIP Upgrade", "VVIP 업그레이드",
        "Upgrades a VIP pass to VVIP.", "VIP 패스를 VVIP로 올립니다.", "IMG_ui_icon_pass_vvip")
LOOT_BOXES = [(7001, "common", "Common Box", "일반 상자"), (7002, "rare", "Rare Box", "희귀 상자"),
              (7003, "epic", "Epic Box", "영웅 상자"), (7004, "legendary", "Legendary Box", "전설 상자"),
              (7005, "silver_item", "Silver Power-up Box", "실버 파워업 상자"),
              (7006, "gold_item", "Gold Power-up Box", "골드 파워업 상자")]
loot_rows = sheet("LootBoxData", ["content_id", "tier"])
for cid, tier, en, ko in LOOT_BOXES:
    content(cid, "LootBox", "content_box_" + tier, en, ko, "Holds random rewards.", "무작위 보상이 들어 있습니다.",
            "IMG_lootbox_" + tier)
    loot_rows.append((cid, tier))
for iid, name, rarity, deck, unlock, count, effects in ITEMS:
    skill_name = texts["item_%d_name" % iid]
    content(iid, "PowerUp", "content_item_%d" % iid, skill_name[0] + " Card", skill_name[1] + " 카드",
            "A card of this power-up.", "이 파워업의 카드입니다.", "IMG_item_%d" % iid)
for hid, name, ko, nick, nick_ko, rarity in RUNNERS:
    content(hid, "RunnerCard", "content_runner_%d" % hid, name, ko, "Unlocks the runner %s." % name,
            "러너 %s을(를) 얻습니다." % ko, "IMG_portrait_select_%s" % name.lower())
for kind, hid, skin_id, product, n, name, ko in PRODUCTS:
    if n > 0:
        content(skin_id, "RunnerSkin", "content_skin_%d" % skin_id, texts["skin_%d_name" % skin_id][0],
                texts["skin_%d_name" % skin_id][1], "A skin for %s." % name, "%s의 스킨입니다." % ko,
                "IMG_portrait_%d" % skin_id)
for type_name, ko in [("powerup", "파워업"), ("runnercard", "러너"), ("runnerskin", "스킨"), ("lootbox", "상자"),
                      ("battlepassvip", "VIP 패스"), ("battlepassvvip1", "VVIP 패스"), ("battlepassvvip2", "VVIP 패스"),
                      ("accountexp", "경험치"), ("weeklymissionpoint", "주간 포인트"),
                      ("welcomeattendancepoint", "출석 포인트"), ("battlepasspoint", "패스 포인트"),
                      ("battlepassskip", "패스 건너뛰기"), ("runnermaterial", "러너 재료"), ("boxticket", "상자 티켓")]:
    text("lootbox_reward_type_%s_name" % type_name, type_name.capitalize(), ko)
text("lootbox_reward_type_resource_name", "Resource", "재화")

# Reward ladder (ids name content and amount).
for amount in [50, 100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000, 2500, 3000, 5000, 10000]:
    reward("rw_gold_%d" % amount, "content_gold", amount)
for amount in [5, 10, 20, 30, 50, 80, 100, 150, 300, 500, 1000]:
    reward("rw_gem_%d" % amount, "content_gem", amount)
for amount in [5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 80, 100]:
    reward("rw_material_%d" % amount, "content_runner_material", amount)
for amount in [10, 20, 50, 100]:
    reward("rw_exp_%d" % amount, "content_account_exp", amount)
for amount in [10, 20, 30]:
    reward("rw_weekly_point_%d" % amount, "content_weekly_point", amount)
for amount in [10, 20, 50, 100]:
    reward("rw_pass_point_%d" % amount, "content_pass_point", amount)
reward("rw_attendance_point_1", "content_attendance_point", 1)
reward("rw_pass_skip_1", "content_pass_skip", 1)
reward("rw_box_ticket_1", "content_box_ticket", 1)
reward("rw_box_ticket_3", "content_box_ticket", 3)
reward("rw_pass_vip", "content_pass_vip", 1)
reward("rw_pass_vvip", "content_pass_vvip1", 1)
reward("rw_pass_vvip_upgrade", "content_pass_vvip2", 1)
for cid, tier, en, ko in LOOT_BOXES:
    reward("rw_box_" + tier, "content_box_" + tier, 1)
for iid, *_ in ITEMS:
    reward("rw_item_%d" % iid, "content_item_%d" % iid, 1)
    reward("rw_item_%d_x5" % iid, "content_item_%d" % iid, 5)
for hid, *_ in RUNNERS:
    reward("rw_runner_%d" % hid, "content_runner_%d" % hid, 1)
for kind, hid, skin_id, product, n, name, ko in PRODUCTS:
    if n > 0:
        reward("rw_skin_%d" % skin_id, "content_skin_%d" % skin_id, 1)
# Numeric reward ids for the sponsorship tiers (their reward lists are integers).
SPONSOR_REWARDS = {900101: ("content_gold", 500), 900102: ("content_gem", 20), 900103: ("content_runner_material", 20),
                   900104: ("content_box_rare", 1), 900105: ("content_gold", 1500), 900106: ("content_gem", 50),
                   900107: ("content_box_epic", 1), 900108: ("content_runner_material", 50)}
for rid, (key, amount) in SPONSOR_REWARDS.items():
    reward(str(rid), key, amount)

# ---------------------------------------------------------------------------------------------------------------
# Products and the shop layout.
product_rows = sheet("Products", ["product_id", "store_type", "store_product_type", "name_key", "currency_type",
                                  "price", "original_price", "sales_per", "bonus_per", "icon_path", "desc_key",
                                  "reward_ids", "label", "display_type", "display_order", "recommended_order",
                                  "buy_limit_count", "end_time", "start_time", "restock_duration", "expose"])
text("product_desc_price", "Buy for {0}?", "{0}에 구매하시겠습니까?")
layout = []


def product(pid, name_en, name_ko, currency, price, rewards, display, label="", original="", sale=0, bonus=0,
            recommended="", limit=-1, icon=""):
    key = "product_%s_name" % pid
    text(key, name_en, name_ko)
    product_rows.append((pid, "", "", key, currency, float(price), original, sale, bonus, icon or "IMG_product_" + pid,
                         "product_desc_price", ",".join(rewards), label, display, len(product_rows), recommended,
                         limit, "", "", "", 1))
    layout.append((display, pid))


for amount, price in [(1000, 10), (5000, 45), (10000, 80)]:
    product("gold_%d" % amount, "%d Gold" % amount, "골드 %d" % amount, "Gem", price, ["rw_gold_%d" % amount], "Gold",
            label="Bonus" if amount == 10000 else "", bonus=10 if amount == 10000 else 0)
for amount, price in [(100, 2000), (300, 5500), (500, 9000)]:
    product("gem_%d" % amount, "%d Gems" % amount, "젬 %d" % amount, "Gold", price, ["rw_gem_%d" % amount], "Gem")
for cid, tier, en, ko in LOOT_BOXES:
    gem_price = {"common": 20, "rare": 60, "epic": 150, "legendary": 400, "silver_item": 80, "gold_item": 200}[tier]
    product("box_" + tier, en, ko, "Gem", gem_price, ["rw_box_" + tier], "LootBox",
            label="Hot" if tier == "epic" else "", recommended=0 if tier == "rare" else "")
product("box_ticket_3", "3 Box Tickets", "상자 티켓 3장", "Gem", 30, ["rw_box_ticket_3"], "BoxTicket")
for kind, hid, skin_id, pid, n, name, ko in PRODUCTS:
    if n == 0:
        product(pid, name, ko, "RunnerMaterial" if hid != 1 else "Gold", 0 if hid == 1 else 40 + 10 * hid,
                ["rw_runner_%d" % hid], "Runner")
    elif n == 1:
        product(pid, texts["skin_%d_name" % skin_id][0], texts["skin_%d_name" % skin_id][1], "Gem", 120,
                ["rw_skin_%d" % skin_id], "RunnerSkin", label="Sale", original=200.0, sale=40)
    else:
        # The gala skins are event rewards: they have a product row that is not for sale.
        product(pid, texts["skin_%d_name" % skin_id][0], texts["skin_%d_name" % skin_id][1], "Gem", 0,
                ["rw_skin_%d" % skin_id], "None", limit=0)
for iid in [20001, 20008, 20011, 20017]:
    product("powerup_%d" % iid, texts["item_%d_name" % iid][0] + " x5", texts["item_%d_name" % iid][1] + " x5",
            "Gold", 500, ["rw_item_%d_x5" % iid], "PowerUp")
product("battle_pass_vip", "Battle Pass VIP", "배틀 패스 VIP", "Gem", 300, ["rw_pass_vip"], "BattlePassVIP")
product("battle_pass_vvip", "Battle Pass VVIP", "배틀 패스 VVIP", "Gem", 600, ["rw_pass_vvip"], "BattlePassVVIP")
product("battle_pass_vvip_upgrade", "VVIP Upgrade", "VVIP 업그레이드", "Gem", 300, ["rw_pass_vvip_upgrade"],
        "BattlePassVVIP")
product("battle_pass_skip", "Pass Step Skip", "패스 단계 건너뛰기", "Gem", 30, ["rw_pass_skip_1"], "None")
product("starter_pack", "Starter Pack", "스타터 팩", "Gem", 100, ["rw_gold_5000", "rw_box_epic", "rw_material_50"],
        "SpecialOffer", label="Hot", recommended=1, limit=1)
product("today_free", "Daily Gift", "오늘의 선물", "Gold", 0, ["rw_gold_200"], "TodayOfferFree", limit=1)
product("today_ad_free", "Daily Video Gift", "오늘의 영상 선물", "Gold", 0, ["rw_gem_10"], "TodayOfferAdFree", limit=1)
product("today_vip_free", "Daily VIP Gift", "오늘의 VIP 선물", "Gold", 0, ["rw_box_rare"], "TodayOfferVIPFree", limit=1)

CATEGORIES = ["SpecialOffer", "TodayOfferFree", "TodayOfferAdFree", "TodayOfferVIPFree", "Runner", "RunnerSkin",
              "LootBox", "PowerUp", "BoxTicket", "BattlePassVIP", "BattlePassVVIP", "Gem", "Gold"]
rows = sheet("ShopCategoryOrderData", ["category", "priority", "expose"])
for i, category in enumerate(CATEGORIES):
    rows.append((category, i + 1, 1))
rows = sheet("ShopLayoutData", ["category", "product_id", "priority"])
for i, (display, pid) in enumerate(layout):
    if display in CATEGORIES:
        rows.append((display, pid, i + 1))

# ---------------------------------------------------------------------------------------------------------------
# Progression: stadiums, account levels, attendance, missions, battle pass, ads, tasks.
STADIUMS = [("stadium_01", "Meadow Track", "초원 트랙"), ("stadium_02", "Harbour Run", "항구 질주"),
            ("stadium_03", "Sky Circuit", "하늘 서킷"), ("stadium_04", "Volcano Rush", "화산 돌진"),
            ("stadium_05", "Star Arena", "별빛 경기장")]
rows = sheet("StadiumData", ["id", "order", "name_key", "icon_path", "banner_path"])
for order, (sid, en, ko) in enumerate(STADIUMS, start=1):
    text(sid + "_name", en, ko)
    rows.append((sid, order, sid + "_name", "IMG_%s_icon" % sid, "IMG_%s_banner" % sid))

ACCOUNT_LEVELS = 50
rows = sheet("AccountLevelData", ["task_id", "account_level", "required_exp", "reward_ids", "rewards_icon_path",
                                  "target_stadium_id"])
for level in range(1, ACCOUNT_LEVELS + 1):
    exp = 50 * (level - 1) * level  # 100, 300, 600, ... between levels: 100 x (level - 1)
    if level == 1:
        rewards = ""
    elif level % 10 == 0:
        rewards = "rw_box_epic,rw_gem_50"
    elif level % 5 == 0:
        rewards = "rw_box_rare"
    else:
        rewards = "rw_gold_%d" % min(100 * level, 3000) if ("rw_gold_%d" % min(100 * level, 3000)) in REWARDS \
            else "rw_gold_1000"
    rows.append(("account_level_%02d" % level, level, exp, rewards, "IMG_reward_multi" if "," in rewards else "",
                 STADIUMS[min((level - 1) // 10, len(STADIUMS) - 1)][0]))

rows = sheet("WelcomeAttendanceData", ["task_id", "point", "reward_ids", "rewards_icon_path"])
for day, rewards in enumerate(["rw_gold_500", "rw_gem_20", "rw_material_20", "rw_box_rare", "rw_gold_1000",
                               "rw_gem_50", "rw_box_epic"]):
    rows.append(("welcome_attendance_%02d" % (day + 1), day, rewards, ""))

mission_cols = ["task_id", "prereq_ids", "title_key", "desc_key", "icon_path", "reward_ids", "mission_type",
                "merge_type", "measure_type", "measure_value", "property_type", "property_value"]
daily_rows = sheet("DailyMissionData", mission_cols)
MISSIONS = [
    ("RoundWin", "Total", "Count", 3, "Win {0} rounds", "라운드 {0}회 승리"),
    ("GameWin", "Total", "Count", 1, "Win {0} match", "경기 {0}회 승리"),
    ("ItemAttack", "Total", "Count", 5, "Hit rivals with items {0} times", "아이템으로 상대 {0}회 맞히기"),
    ("ItemHit", "Total", "Count", 5, "Get hit by items {0} times", "아이템에 {0}회 맞기"),
    ("FlyDistance", "Max", "Distance", 30, "Fly {0} m in one go", "한 번에 {0}m 날기"),
    ("KeepSpeed", "Max", "Time", 10, "Keep top speed for {0} s", "최고 속도 {0}초 유지"),
    ("GroggyEnemy", "Total", "Count", 3, "Knock out {0} rivals", "상대 {0}명 그로기"),
    ("KeepRank", "Max", "Time", 30, "Lead the race for {0} s", "{0}초 동안 1위 유지"),
    ("TotalMoveDistance", "Total", "Distance", 2000, "Run {0} m", "{0}m 달리기"),
    ("TotalItemUse", "Total", "Count", 10, "Use {0} items", "아이템 {0}회 사용"),
    ("TotalSkillUse", "Total", "Count", 5, "Use your skill {0} times", "스킬 {0}회 사용"),
    ("AcquireItemBox", "Total", "Count", 10, "Open {0} item boxes", "아이템 상자 {0}개 열기"),
    ("TotalDamageDealt", "Total", "Damage", 300, "Deal {0} damage", "피해 {0} 주기"),
    ("TotalDamageTaken", "Total", "Damage", 300, "Take {0} damage", "피해 {0} 받기"),
    ("MatchCount", "Total", "Count", 3, "Play {0} matches", "경기 {0}회 참여"),
]
for n, (mtype, merge, measure, value, en, ko) in enumerate(MISSIONS, start=1):
    key = "mission_%s" % mtype.lower()
    text(key + "_title", en.replace("{0}", str(value)), ko.replace("{0}", str(value)))
    text(key + "_desc", en.replace("{0}", str(value)) + " today.", "오늘 " + ko.replace("{0}", str(value)) + ".")
    daily_rows.append(("daily_mission_%02d" % n, "", key + "_title", key + "_desc", "IMG_mission_" + mtype.lower(),
                       "rw_gold_200,rw_weekly_point_10", mtype, merge, measure, value, "", ""))
for n, (mtype, merge, measure, value, en, ko) in enumerate(MISSIONS[:10], start=1):
    key = "mission_%s" % mtype.lower()
    daily_rows.append(("pass_mission_%02d" % n, "", key + "_title", key + "_desc", "IMG_mission_" + mtype.lower(),
                       "rw_pass_point_20", mtype, merge, measure, value * 2, "", ""))
text("mission_hero_win_title", "Win a match with Vuva", "부바로 경기 승리")
text("mission_hero_win_desc", "Win a match with Vuva.", "부바로 경기에서 승리하세요.")
daily_rows.append(("daily_mission_hero_win", "", "mission_hero_win_title", "mission_hero_win_desc",
                   "IMG_mission_gamewin", "rw_gold_300", "GameWin", "Total", "Count", 1, "Hero", 1))
lifetime_rows = sheet("LifetimeMissionData", mission_cols)
for n, (target, reward_id) in enumerate([(10, "rw_gold_500"), (50, "rw_gem_50"), (100, "rw_box_epic")], start=1):
    text("mission_lifetime_%d_title" % n, "Play %d matches" % target, "경기 %d회 참여" % target)
    text("mission_lifetime_%d_desc" % n, "Play %d matches in all." % target, "모두 합쳐 경기 %d회 참여하세요." % target)
    lifetime_rows.append(("lifetime_mission_%02d" % n, "lifetime_mission_%02d" % (n - 1) if n > 1 else "",
                          "mission_lifetime_%d_title" % n, "mission_lifetime_%d_desc" % n, "IMG_mission_matchcount",
                          reward_id, "MatchCount", "Total", "Count", target, "", ""))

SEASONS = ["season_01", "season_02"]
PASS_LEVELS = 30
rows = sheet("BattlePassData", ["task_id", "season_id", "battle_pass_type", "reward_ids", "req_bp_step_points",
                                "req_bp_total_points", "level", "is_advertise_reward"])
for season in SEASONS:
    for level in range(1, PASS_LEVELS + 1):
        step = 100
        total = step * (level - 1)
        normal = "rw_gold_%d" % (200 if level % 2 else 400) if level % 5 else "rw_box_rare"
        vip = "rw_gem_%d" % (20 if level % 5 else 50)
        vvip = "rw_material_%d" % (20 if level % 5 else 50) if level % 10 else "rw_skin_%d" % (102 + 100 * (level // 10 - 1))
        for track, rewards in [("Normal", normal), ("VIP", vip), ("VVIP", vvip)]:
            rows.append(("bp_%s_%s_%02d" % (season, track.lower(), level), season, track, rewards, step, total, level,
                         track == "VVIP" and level == PASS_LEVELS))

for tier, rewards in [("01", ["rw_gold_100", "rw_gem_5", "rw_box_ticket_1"]),
                      ("02", ["rw_gold_300", "rw_gem_10", "rw_box_common"]),
                      ("03", ["rw_gold_500", "rw_gem_20", "rw_box_rare"])]:
    rows = sheet("AdvertisementDataTier" + tier, ["task_id", "reward_ids"])
    for n, reward_id in enumerate(rewards, start=1):
        rows.append(("ad_tier%s_%02d" % (tier, n), reward_id))

rows = sheet("ClaimableLootBoxTaskData", ["task_id", "reward_ids", "weight"])
for cid, tier, en, ko in LOOT_BOXES:
    rows.append(("match_lootbox_" + tier, "rw_box_" + tier, {"common": 60, "rare": 25, "epic": 10, "legendary": 2,
                                                               "silver_item": 20, "gold_item": 8}[tier]))

rows = sheet("EventData", ["task_id", "reward_ids"])
rows.append(("event_launch_gift", "rw_gem_100,rw_box_epic"))
rows.append(("event_weekend_race", "rw_gold_1000"))
rows = sheet("OtherTaskData", ["task_id", "reward_ids"])
TUTORIAL = ["ingamecontrol", "attendance", "matchmaking", "increaseaccountlevel", "powerups", "runnerupgrade",
            "powerupupgrade", "increasemasterylevel", "createmap"]
for step in TUTORIAL:
    rows.append(("tu_" + step, "rw_gold_200"))
rows.append(("daily_mission_allclear", "rw_box_rare"))
rows.append(("daily_puzzle", "rw_gem_10"))
for n, reward_id in enumerate(["rw_gold_1000", "rw_gem_30", "rw_box_epic"], start=1):
    rows.append(("weekly_mission_%02d" % n, reward_id))

# Rank tiers: five main tiers of three grades each, then the top tier.
rows = sheet("MmrTierData", ["ordinal_min", "name_key", "icon_path", "sub_tier_icon_path", "main_tier_grade",
                             "main_tier_name_key"])
MAIN_TIERS = [("bronze", "Bronze", "브론즈"), ("silver", "Silver", "실버"), ("gold", "Gold", "골드"),
              ("platinum", "Platinum", "플래티넘"), ("diamond", "Diamond", "다이아몬드")]
ordinal = 0
for grade, (key, en, ko) in enumerate(MAIN_TIERS, start=1):
    text("mmr_tier_%s" % key, en, ko)
    for sub in (3, 2, 1):
        name_key = "mmr_tier_%s_%d" % (key, sub)
        text(name_key, "%s %s" % (en, "I" * sub), "%s %d" % (ko, sub))
        rows.append((ordinal, name_key, "IMG_ui_mmrTier_%s" % key, "IMG_ui_mmrTier_sub_%d" % sub, grade,
                     "mmr_tier_%s" % key))
        ordinal += 200
text("mmr_tier_champion", "Champion", "챔피언")
rows.append((ordinal, "mmr_tier_champion", "IMG_ui_mmrTier_champion", "IMG_ui_mmrTier_sub_1", 5, "mmr_tier_champion"))

# ---------------------------------------------------------------------------------------------------------------
# Room tables.
rows = sheet("RoomUpgradeData", ["level", "runner_slot_count", "upgrade_cost", "thumbnail_path", "room_asset_path"])
for level in range(1, 6):
    rows.append((level, 2 + level, 0 if level == 1 else 1000 * (level - 1) * level, "IMG_room_%02d" % level,
                 "Room/room_%02d" % level))
rows = sheet("FactionData", ["id", "faction_name_key", "faction_icon_path", "hero_ids"])
for fid, (en, ko, heroes) in enumerate([("Harbour Crew", "항구 크루", [1, 6, 8]), ("Night Circle", "밤의 모임", [2, 4]),
                                        ("Storm Riders", "폭풍 라이더", [3, 5, 7])], start=1):
    text("faction_%d_name" % fid, en, ko)
    rows.append((fid, "faction_%d_name" % fid, "IMG_faction_%d" % fid, heroes))
rows = sheet("RoomSetOptionData", ["id", "set_option_name_key", "hero_ids", "performance_rates"])
for sid, (en, ko, heroes, rates) in enumerate([("Old Friends", "오랜 친구", [1, 8], [5.0]),
                                                ("Spooky Pair", "으스스한 짝", [2, 4], [5.0]),
                                                ("Speedsters", "스피드광", [3, 5, 6], [4.0, 10.0])], start=1):
    text("room_set_%d_name" % sid, en, ko)
    rows.append((sid, "room_set_%d_name" % sid, heroes, rates))
rows = sheet("SponsorshipRewardData", ["id", "target_performance", "reward_ids"])
for tid, (target, rewards) in enumerate([(20, [900101]), (40, [900102, 900103]), (60, [900104]), (40, [900105]),
                                         (80, [900106]), (120, [900107, 900108])], start=1):
    rows.append((tid, target, rewards))
rows = sheet("SponsorshipData", ["id", "sponsorship_name_key", "sponsorship_icon_path", "unlock_stadium",
                                 "target_performance", "sponsorship_reward_ids"])
for sid, (en, ko, stadium, target, tiers) in enumerate([("Snack Bar", "간식 가게", 1, 60, [1, 2, 3]),
                                                         ("Sport Shop", "스포츠 가게", 2, 120, [4, 5, 6])], start=1):
    text("sponsorship_%d_name" % sid, en, ko)
    rows.append((sid, "sponsorship_%d_name" % sid, "IMG_sponsorship_%d" % sid, stadium, float(target), tiers))

# ---------------------------------------------------------------------------------------------------------------
# Modes and the level editor.
rows = sheet("GameModeSelectionData", ["id", "bg_path", "icon_path", "title_key", "player_count_key", "video_path",
                                       "video_desc_key"])
for mid, (key, en, ko, players, desc_en, desc_ko) in enumerate([
        ("battle_run", "Battle Run", "배틀 런", "2-8 players", "Outrun the dead zone and be the last one standing.",
         "데드존을 피해 마지막까지 살아남으세요."),
        ("time_attack", "Time Attack", "타임 어택", "1 player", "Reach the goal as fast as you can.",
         "최대한 빨리 결승점에 도착하세요."),
        ("crown_chaser", "Crown Chaser", "왕관 쟁탈전", "2-8 players", "Hold the crown for as long as you can.",
         "왕관을 최대한 오래 지키세요."),
        ("floor_is_lava", "Falling Sky", "무너지는 하늘", "2-8 players", "Keep running while the floor falls away.",
         "바닥이 무너지는 동안 계속 달리세요.")], start=1):
    text("mode_select_%s_title" % key, en, ko)
    text("mode_select_%s_players" % key, players, players.replace("players", "인").replace("player", "인"))
    text("mode_select_%s_video" % key, desc_en, desc_ko)
    rows.append((mid, "IMG_mode_bg_%s" % key, "IMG_mode_icon_%s" % key, "mode_select_%s_title" % key,
                 "mode_select_%s_players" % key, "video/mode_%s" % key, "mode_select_%s_video" % key))

INTERACTIONS = [("SpawnPoint", "Spawn Point", "시작 지점"), ("CheckPoint", "Checkpoint", "체크포인트"),
                ("InstantBoost", "Boost Ring", "부스트 링"), ("BoxObstacle", "Box Obstacle", "상자 장애물"),
                ("ItemBox", "Item Box", "아이템 상자"), ("DeathBlock", "Death Block", "죽음의 블록"),
                ("TimingDropBlock", "Timed Drop Block", "시간 낙하 블록"), ("TouchDropBlock", "Touch Drop Block", "터치 낙하 블록"),
                ("PathBlocker", "Path Blocker", "길막이"), ("Switch", "Switch", "스위치"),
                ("MovingPlatform", "Moving Platform", "움직이는 발판"), ("BoostArea", "Boost Area", "부스트 구역"),
                ("ProjectileShooter", "Projectile Shooter", "발사대"), ("WirePoint", "Wire Point", "와이어 포인트"),
                ("GoalArea", "Goal", "결승점"), ("TeleportArea", "Teleport", "순간이동"),
                ("SmallBoostPad", "Boost Pad", "부스트 패드"), ("Button", "Button", "버튼"),
                ("BlinkingBlock", "Blinking Block", "깜빡이 블록"), ("Windmill", "Windmill", "풍차"),
                ("TriggerArea", "Trigger Area", "트리거 구역"), ("ConveyorBelt", "Conveyor Belt", "컨베이어 벨트"),
                ("JumpSpring", "Jump Spring", "점프 스프링"), ("Rail", "Rail", "레일"), ("BotTrigger", "Bot Trigger", "봇 트리거"),
                ("PressurePlate", "Pressure Plate", "압력판"), ("PushingBlock", "Pushing Block", "미는 블록"),
                ("SoundBlock", "Sound Block", "소리 블록"), ("OneWayPlatform", "One-way Platform", "일방통행 발판"),
                ("ManaOrb", "Mana Orb", "마나 구슬"), ("LifeOrb", "Life Orb", "생명 구슬"),
                ("TutorialTrigger", "Tutorial Trigger", "튜토리얼 트리거"), ("Laser", "Laser", "레이저")]
rows = sheet("InteractionInfoData", ["interaction_type", "name_key", "desc_key", "video_path"])
for kind, en, ko in INTERACTIONS:
    key = "interaction_%s" % kind.lower()
    text(key + "_name", en, ko)
    text(key + "_desc", "Places a %s." % en.lower(), "%s을(를) 놓습니다." % ko)
    hidden = kind in ("SpawnPoint", "CheckPoint", "BotTrigger", "TutorialTrigger")
    rows.append((kind, key + "_name", key + "_desc", "" if hidden else "video/interaction_%s" % kind.lower()))
rows = sheet("TileInfoData", ["tile_type", "name_key"])
for kind, en, ko in [("Block", "Block", "블록"), ("Ramp", "Ramp", "경사로"), ("Climb", "Climbing Wall", "등반 벽"),
                     ("Wire", "Wire Tile", "와이어 타일"), ("Eave", "Eave", "처마")]:
    text("tile_%s_name" % kind.lower(), en, ko)
    rows.append((kind, "tile_%s_name" % kind.lower()))
rows = sheet("ThemeData", ["id", "name", "theme_data_path"])
for tid, name in enumerate(["Meadow", "Harbour", "Sky", "Volcano"], start=1):
    rows.append((tid, name, "Theme/%s" % name))
rows = sheet("Maps", ["id", "mode", "map_creator_id", "map_name"])
for mid, (mode, name) in enumerate([("Main", "meadow_dash"), ("Main", "harbour_hop"), ("TimeAttack", "sky_sprint"),
                                    ("CrownChaser", "crown_court"), ("FallingSky", "falling_isles"),
                                    ("Main", "tutorial_course")], start=1):
    rows.append((mid, mode, "Vantrel", name))

# ---------------------------------------------------------------------------------------------------------------
# Game configuration.
rows = sheet("GameConfigData", ["key", "value"])
rows.extend([
    ("open_regions", "asia,europe,usa"), ("outgame_closed_contents", ""),
    ("runner_switching_reset_count", "1"), ("runner_switching_battle_pass_reset_count", "3"),
    ("result_renner_ui_show_delay_time", "2"), ("match_tip_amount", "5"), ("daily_puzzle_task_id", "daily_puzzle"),
    ("gallery_rotation_modifier", "0.3"), ("runner_toggle_anim_key", "Toggle"), ("box_ticket_refill_count", "3"),
    ("daily_mission_change_cost", "100"), ("daily_mission_task_id_prefix", "daily_mission_slot_"),
    ("pass_mission_task_id_prefix", "pass_mission_slot_"), ("expected_daily_mission_reward_points", "10"),
    ("expected_pass_mission_reward_points", "20"), ("battle_pass_mission_reroll_limit", "3"),
    ("weekly_mission_milestones", "30,60,100"), ("weekly_mission_task_id_01", "weekly_mission_01"),
    ("weekly_mission_task_id_02", "weekly_mission_02"), ("weekly_mission_task_id_03", "weekly_mission_03"),
    ("weekly_mission_reward_ids_01", "rw_gold_1000"), ("weekly_mission_reward_ids_02", "rw_gem_30"),
    ("weekly_mission_reward_ids_03", "rw_box_epic"), ("battle_pass_refill_stock_limit", "5"),
    ("battle_pass_refill_stock_recovery", "1"), ("battle_pass_skip_product_id", "battle_pass_skip"),
    ("daily_mission_allclear_task_id", "daily_mission_allclear"), ("daily_mission_allclear_reward_id", "rw_box_rare"),
    ("level_editor_block_limit", "2000"), ("level_editor_interaction_limit", "200"),
    ("level_editor_decoration_limit", "300"), ("level_editor_map_width_limit", "100"),
    ("level_editor_map_height_limit", "40"), ("level_editor_theme_id", "1"), ("interaction_group_id_min", "1"),
    ("interaction_group_id_max", "10"), ("bot_trigger_cooldown_min", "0.5"), ("bot_trigger_cooldown_max", "10"),
    ("bot_trigger_cooldown_modifier", "0.5"), ("bot_trigger_delay_min", "0"), ("bot_trigger_delay_max", "5"),
    ("bot_trigger_delay_modifier", "0.1"), ("bot_trigger_delay_randomizer_min", "0"),
    ("bot_trigger_delay_randomizer_max", "2"), ("bot_trigger_delay_randomizer_modifier", "0.1"),
    ("tutorial_trigger_number_min", "1"), ("tutorial_trigger_number_max", "20"),
    ("tutorial_trigger_number_modifier", "1"), ("laser_max_length", "20"), ("laser_max_start_time", "10"),
    ("laser_launch_delay", "1"), ("laser_launch_time", "2"), ("laser_after_launch_delay", "1"),
    ("privacy_policy_url", "https://vantrel.game/legal/privacy"), ("support_url", "https://vantrel.game/community"),
    ("survey_url", "https://vantrel.game/survey")])
for n, (en, ko) in enumerate([("Items can be used on the runner ahead of you.", "앞의 러너에게 아이템을 쓸 수 있습니다."),
                              ("Slide down slopes to pick up speed.", "경사로를 미끄러져 내려가면 빨라집니다."),
                              ("Stay inside the safe zone or you will lose hit points.",
                               "안전 구역 안에 있지 않으면 체력을 잃습니다."),
                              ("Parry right before a hit to shrug it off.", "공격 직전에 패리하면 막아 낼 수 있습니다."),
                              ("Jump against a wall to wall-jump.", "벽에 대고 점프하면 벽 점프를 합니다.")], start=1):
    text("match_making_random_tips_%03d" % n, en, ko)
for region, en, ko in [("asia", "Asia", "아시아"), ("europe", "Europe", "유럽"), ("usa", "America", "미국")]:
    text("region_" + region, en, ko)

# ---------------------------------------------------------------------------------------------------------------
# Fixed texts of the game code.
FIXED = {
    "advertisement_get_reward": ("Watch a video to get the reward.", "영상을 보고 보상을 받으세요."),
    "advertisement_ui_ads": ("Watch", "시청"),
    "advertisement_ui_claimed": ("Claimed", "받음"),
    "attendance_ui_expiration": ("Ends in {0}", "{0} 후 종료"),
    "daily_puzzle_remaining_time": ("Next puzzle in {0}", "다음 퍼즐까지 {0}"),
    "battle_pass_ui_weekly_points_remaining_time": ("Resets in {0}", "{0} 후 초기화"),
    "deckui_slot_not_owned": ("Not owned", "미보유"),
    "deckui_slot_locked": ("Unlocks at level {0}", "레벨 {0}에 해제"),
    "dialog_delete_custom_level": ("Delete this level?", "이 레벨을 삭제할까요?"),
    "dialog_sign_out": ("Sign out?", "로그아웃할까요?"),
    "dialog_delete_account": ("Delete your account? This cannot be undone.", "계정을 삭제할까요? 되돌릴 수 없습니다."),
    "error_msg_claim_reward": ("The reward could not be claimed.", "보상을 받지 못했습니다."),
    "error_msg_failed_to_init_lobby": ("The lobby could not be prepared.", "로비를 준비하지 못했습니다."),
    "error_msg_failed_to_sync_user_data": ("Your data could not be synchronised.", "데이터를 동기화하지 못했습니다."),
    "error_msg_failed_to_get_catalog": ("The shop could not be loaded.", "상점을 불러오지 못했습니다."),
    "error_msg_failed_to_get_layout": ("The shop layout could not be loaded.", "상점 구성을 불러오지 못했습니다."),
    "error_msg_find_match": ("No match could be found.", "경기를 찾지 못했습니다."),
    "error_msg_join_match": ("The match could not be joined.", "경기에 참가하지 못했습니다."),
    "error_msg_play_timeattack": ("Time attack could not be started.", "타임 어택을 시작하지 못했습니다."),
    "error_msg_failed_to_get_match_loot_box": ("The match loot box could not be opened.", "경기 보상 상자를 열지 못했습니다."),
    "error_msg_failed_to_delete_account": ("The account could not be deleted.", "계정을 삭제하지 못했습니다."),
    "error_kalyx_world_levels": ("The levels could not be loaded.", "레벨을 불러오지 못했습니다."),
    "error_msg_not_enough_ranking_req": ("Your rank is too low for this.", "순위가 부족합니다."),
    "error_msg_failed_to_connect": ("Could not connect to the server.", "서버에 연결하지 못했습니다."),
    "error_msg_failed_to_sign_in": ("Sign-in failed.", "로그인에 실패했습니다."),
    "error_msg_already_connected": ("This account is signed in elsewhere.", "다른 곳에서 로그인된 계정입니다."),
    "equip_button": ("Equip", "장착"),
    "equip_button_equipped": ("Equipped", "장착됨"),
    "equip_button_locked": ("Locked", "잠김"),
    "failed_to_save_level_error": ("The level could not be saved.", "레벨을 저장하지 못했습니다."),
    "ingame_setting_ingame_desc": ("Leave the match? You will lose this match's rewards.",
                                   "경기를 나갈까요? 이번 경기의 보상을 잃습니다."),
    "ingame_setting_returntolobby": ("Return to Lobby", "로비로 돌아가기"),
    "ingame_setting_quitgame": ("Quit Game", "게임 종료"),
    "ingame_setting_outgame_desc": ("Quit the game?", "게임을 종료할까요?"),
    "lobbyui_play_button": ("Play", "플레이"),
    "lobbyui_play_button_waiting": ("Waiting...", "대기 중..."),
    "mission_ui_change_daily_mission": ("Change this mission for {0} gold?", "골드 {0}로 미션을 바꿀까요?"),
    "error_msg_block_shop_game_ready": ("You cannot buy while in a lobby session.", "로비 세션 중에는 구매할 수 없습니다."),
    "select_button": ("Select", "선택"),
    "select_button_selected": ("Selected", "선택됨"),
    "server_announcement": ("Announcement", "공지"),
    "shopui_move_to_buying_gem": ("Not enough gems. Go to the gem shop?", "젬이 부족합니다. 젬 상점으로 갈까요?"),
    "shopui_move_to_buying_gold": ("Not enough gold. Go to the gold shop?", "골드가 부족합니다. 골드 상점으로 갈까요?"),
    "shopui_not_enough_gem_product": ("Not enough gems.", "젬이 부족합니다."),
    "shopui_not_enough_gold_product": ("Not enough gold.", "골드가 부족합니다."),
    "shopui_purchase_product": ("Buy {0}?", "{0}을(를) 구매할까요?"),
    "skin_preview_toggle_in_game": ("In race", "경기 중"),
    "skin_preview_toggle_in_lobby": ("In lobby", "로비"),
    "skin_preview_coming_soon": ("Coming soon", "곧 출시"),
    "battle_pass_ui_require_vip_tier": ("Needs the VIP pass.", "VIP 패스가 필요합니다."),
    "battle_pass_ui_require_vvip_tier": ("Needs the VVIP pass.", "VVIP 패스가 필요합니다."),
    "battle_pass_ui_move_to_buying_battle_pass": ("Get the battle pass?", "배틀 패스를 구매할까요?"),
    "battle_pass_ui_mission_type_normal": ("Daily", "일일"),
    "battle_pass_ui_mission_type_pass": ("Pass", "패스"),
    "battle_pass_reroll_dialog": ("Change this mission for {0} gems?", "젬 {0}로 미션을 바꿀까요?"),
    "battle_pass_reroll_reached_limit": ("No more changes today.", "오늘은 더 바꿀 수 없습니다."),
    "battle_pass_ui_season_remaining_time_header": ("Season ends in", "시즌 종료까지"),
    "battle_pass_ui_season_remaining_time": ("{0}", "{0}"),
    "battle_pass_ui_mission_remaining_time_header": ("Missions reset in", "미션 초기화까지"),
    "battle_pass_ui_mission_remaining_time": ("{0}", "{0}"),
    "battle_pass_ui_claim_weekly_rewards": ("Claim weekly rewards", "주간 보상 받기"),
    "ui_available_for_unlock": ("Ready to unlock", "해제 가능"),
    "ui_progress_max": ("MAX", "최대"),
    "ui_restart": ("Restart", "다시 시작"),
    "ui_stadium_header": ("Stadium", "경기장"),
    "ui_upgrade_button": ("Upgrade", "업그레이드"),
    "publish_status_created": ("Draft", "작성 중"),
    "publish_status_submitted": ("Submitted", "제출됨"),
    "publish_status_approved": ("Approved", "승인됨"),
    "publish_status_rejected": ("Rejected", "거절됨"),
    "publish_status_published": ("Published", "공개됨"),
    "publish_status_featured": ("Featured", "추천됨"),
    "error_msg_already_published": ("This level is already published.", "이미 공개된 레벨입니다."),
    "error_msg_already_approved": ("This level is already approved.", "이미 승인된 레벨입니다."),
    "error_msg_already_submitted": ("This level is already submitted.", "이미 제출된 레벨입니다."),
    "error_msg_submit_map": ("The level could not be submitted.", "레벨을 제출하지 못했습니다."),
    "success_msg_submit_map": ("The level was submitted.", "레벨을 제출했습니다."),
    "error_msg_delete_map": ("The level could not be deleted.", "레벨을 삭제하지 못했습니다."),
    "success_msg_delete_map": ("The level was deleted.", "레벨을 삭제했습니다."),
    "error_msg_copy_map": ("The level could not be copied.", "레벨을 복사하지 못했습니다."),
    "success_msg_copy_map": ("The level was copied.", "레벨을 복사했습니다."),
    "setting_connect_with_google": ("Connect with Google", "Google 계정 연결"),
    "race_result_ui_button_open_loot_box": ("Open Box", "상자 열기"),
    "error_network_connection": ("Please check your network connection.", "네트워크 연결을 확인해 주세요."),
    "social_ui_error_player_count": ("The party is full.", "파티가 가득 찼습니다."),
    "failed_to_upload_agreement": ("Your agreement could not be saved.", "동의 내용을 저장하지 못했습니다."),
    "ui_mmr_unranked": ("Unranked", "배치 전"),
    "mode_desc_battle_run": ("Outrun the dead zone and be the last one standing.", "데드존을 피해 마지막까지 살아남으세요."),
    "mode_desc_puzzle": ("Solve today's puzzle level.", "오늘의 퍼즐 레벨을 풀어 보세요."),
    "mode_desc_floor_is_lava": ("Keep running while the floor falls away.", "바닥이 무너지는 동안 계속 달리세요."),
    "mode_main": ("Battle Run", "배틀 런"),
    "mode_timeattack": ("Time Attack", "타임 어택"),
    "mode_goal": ("Goal Race", "골 레이스"),
    "mode_crownchaser": ("Crown Chaser", "왕관 쟁탈전"),
    "mode_fallingsky": ("Falling Sky", "무너지는 하늘"),
    "mode_all": ("All Modes", "모든 모드"),
    "custom_level_limit_block_key": ("Blocks {0}/{1}", "블록 {0}/{1}"),
    "custom_level_limit_interaction_key": ("Objects {0}/{1}", "오브젝트 {0}/{1}"),
    "custom_level_limit_decoration_key": ("Decorations {0}/{1}", "장식 {0}/{1}"),
    "level_editor_save_message": ("Save your changes before leaving?", "나가기 전에 변경 사항을 저장할까요?"),
    "custom_level_daily_key": ("Daily Puzzle", "오늘의 퍼즐"),
    "group_invite_message_key": ("{0} invites you to a party.", "{0}님이 파티에 초대했습니다."),
    "group_request_message_key": ("{0} wants to be your friend.", "{0}님이 친구 요청을 보냈습니다."),
    "group_remove_message_key": ("Remove {0} from your friends?", "{0}님을 친구에서 삭제할까요?"),
    "group_party_time_key": ("Invite {0} again in {1} s", "{1}초 후 {0}님을 다시 초대할 수 있습니다"),
    "cosmetic_msg_purchase_fail_key": ("This skin cannot be bought.", "이 스킨은 구매할 수 없습니다."),
    "ask_buying_runner": ("You do not own {0} yet. Buy the runner?", "아직 {0}을(를) 보유하지 않았습니다. 구매할까요?"),
    "buy_runner": ("Buy", "구매"),
    "runner_ui_locked": ("Locked", "잠김"),
    "runner_ui_upgrade_max_level": ("Max level", "최대 레벨"),
    "runner_ui_upgrade_not_enough": ("Not enough materials", "재료가 부족합니다"),
    "shop_battlepass_required": ("Only for battle pass holders.", "배틀 패스 보유자 전용입니다."),
    "shop_todayoffer_already_received": ("Already received today.", "오늘 이미 받았습니다."),
    "shopui_buy_limit_count": ("{0} left", "{0}회 남음"),
    "shopui_buy_limit_count_exceeded": ("Sold out", "품절"),
    "ui_purchase_not_available": ("Not for sale", "판매하지 않음"),
    "lobby_box_ticket": ("Box Tickets", "상자 티켓"),
}
for key, (en, ko) in FIXED.items():
    text(key, en, ko)
for rarity, ko in [("common", "일반"), ("rare", "희귀"), ("epic", "영웅"), ("legendary", "전설"), ("mythic", "신화")]:
    text("skin_ui_tier_" + rarity, rarity.capitalize(), ko)

# The lobby tutorials' dialog lines (content/tutorial/).
TUTORIAL_TEXTS = {
    "tutorial_attendance_1": ('Welcome to Vantrel! A daily gift is waiting for you.', 'Vantrel에 오신 것을 환영합니다! 매일 선물이 기다리고 있어요.'),
    "tutorial_attendance_2": ("Open Tasks to collect today's attendance reward.", '과제를 열어 오늘의 출석 보상을 받으세요.'),
    "tutorial_createmap_1": ('You can build levels of your own!', '나만의 레벨을 만들 수 있어요!'),
    "tutorial_createmap_2": ('Open the level world and create your first map.', '레벨 월드를 열어 첫 맵을 만들어 보세요.'),
    "tutorial_increaseaccountlevel_1": ('Your account levelled up!', '계정 레벨이 올랐어요!'),
    "tutorial_increaseaccountlevel_2": ('Tap here to claim your level reward.', '여기를 눌러 레벨 보상을 받으세요.'),
    "tutorial_increasemasterylevel_1": ("A runner's mastery has grown.", '러너의 숙련도가 올랐어요.'),
    "tutorial_increasemasterylevel_2": ('Open Runners to claim the mastery reward.', '러너를 열어 숙련도 보상을 받으세요.'),
    "tutorial_matchmaking_1": ('Ready to race? Press Play to find a match.', '달릴 준비가 되었나요? 플레이를 눌러 매치를 찾으세요.'),
    "tutorial_powerups_1": ('Power-ups help you in every race.', '파워업은 모든 레이스에서 도움이 돼요.'),
    "tutorial_powerups_2": ('Open Power-Ups to build your deck.', '파워업을 열어 덱을 구성하세요.'),
    "tutorial_powerupupgrade_1": ('A power-up can be upgraded.', '파워업을 강화할 수 있어요.'),
    "tutorial_powerupupgrade_2": ('Open Power-Ups to upgrade it.', '파워업을 열어 강화하세요.'),
    "tutorial_runnerupgrade_1": ('One of your runners can be upgraded.', '러너 중 하나를 강화할 수 있어요.'),
    "tutorial_runnerupgrade_2": ('Open Runners to upgrade it.', '러너를 열어 강화하세요.'),
}
for key, (en, ko) in TUTORIAL_TEXTS.items():
    text(key, en, ko)

# The lobby's top frame and web view labels.
for key, en, ko in [("topframe_settings", "Settings", "설정"), ("topframe_home", "Home", "홈"),
                    ("webview_close", "Close", "닫기")]:
    text(key, en, ko)

# ---------------------------------------------------------------------------------------------------------------
os.makedirs(TABLES, exist_ok=True)
os.makedirs(TEXTS, exist_ok=True)
for name, (columns, rows) in sorted(sheets.items()):
    with open(os.path.join(TABLES, name + ".csv"), "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(columns)
        for row in rows:
            writer.writerow([fmt(v) for v in row])
with open(os.path.join(TEXTS, "LocalizationData.csv"), "w", newline="", encoding="utf-8") as out:
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["key", "en_us", "ko_kr"])
    for key in sorted(texts):
        writer.writerow([key] + list(texts[key]))
print("%d sheets, %d texts" % (len(sheets), len(texts)))
