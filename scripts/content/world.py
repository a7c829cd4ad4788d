#!/usr/bin/env python3
"""Writes the world of Velmorra into content/: monsters, maps, items, affixes, quests, recipes,
the experience curve and their texts, from the numbers below and the words in names.py.

Hand-made rows of the tables (the first fields and items, the basic affixes, the first twelve
quests and their texts) stay as they are; every row this script owns is written anew, so it can
run any number of times. Run from the repository root: python3 scripts/content/world.py
"""
import csv
import io
import json
import math
import os
import random

import names

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
T = os.path.join(ROOT, "tables")


def js(v):
    return json.dumps(v, ensure_ascii=False, separators=(",", ":"))


def read(path):
    with open(os.path.join(T, path), encoding="utf-8", newline="") as f:
        return list(csv.reader(f))


def write(path, rows):
    out = io.StringIO()
    csv.writer(out, lineterminator="\n").writerows(rows)
    with open(os.path.join(T, path), "w", encoding="utf-8", newline="") as f:
        f.write(out.getvalue())


def replace_rows(path, new_rows, owned):
    """Keeps the header and the rows whose key `owned` does not claim, then appends new_rows."""
    rows = read(path)
    kept = [rows[0]] + [r for r in rows[1:] if not owned(r[0])]
    write(path, kept + new_rows)


# ---- areas -----------------------------------------------------------------------------------
# (map, look, level band low, high, previous map, gate level, gate quest)
AREAS = [
    ("Map1", "meadow", 1, 5, "Map0", 0, 0),
    ("Map3", "forest", 5, 9, "Map1", 5, 0),
    ("Map2", "marsh", 9, 13, "Map3", 9, 0),
    ("Map4", "hills", 13, 17, "Map2", 13, 7),
    ("Map5", "caves", 17, 21, "Map4", 17, 0),
    ("Map6", "snow", 21, 25, "Map5", 21, 26),
    ("Map7", "ruins", 25, 30, "Map6", 25, 0),
]

# ---- monsters ----------------------------------------------------------------------------------
# Per area: normals (id, level offset, ranged, element, resist), elite id, boss id.
# element: None, "fire", "cold", "lightning", "poison" (the resistance they carry).
MONSTER_PLAN = {
    "Map1": ([(1, 0, False, None), (2, 0, False, None), (3, 1, True, None), (4, 1, False, None),
              (5, 2, True, None)], 13, 14),
    "Map3": ([(15, 0, False, "poison"), (16, 1, True, None), (17, 2, False, None),
              (18, 3, False, None)], 19, 20),
    "Map2": ([(7, 0, False, "cold"), (21, 1, False, "poison"), (9, 2, True, "poison"),
              (8, 3, False, None)], 6, 22),
    "Map4": ([(23, 0, True, "lightning"), (24, 1, False, None), (11, 2, True, "fire"),
              (25, 3, False, "fire")], 10, 26),
    "Map5": ([(27, 0, False, None), (28, 1, False, None), (29, 2, True, "poison"),
              (30, 3, False, "cold")], 31, 12),
    "Map6": ([(32, 0, False, "cold"), (33, 1, True, "cold"), (34, 2, False, "cold"),
              (35, 3, True, "cold")], 36, 37),
    "Map7": ([(38, 0, False, None), (39, 1, False, "fire"), (40, 2, True, "lightning"),
              (41, 3, False, None), (42, 4, True, "fire")], 43, 44),
}


# Pictures for the kinds whose English name does not already say what they are.
LOOKS = {
    14: "boar brown big", 16: "elemental forest small", 19: "ghost forest big",
    20: "spider shadow big", 21: "snake swamp", 22: "ghoul water", 23: "bird storm",
    24: "troll stone", 25: "drake stone small", 26: "bird storm big", 30: "ghoul deep",
    31: "goblin iron big", 36: "wolf frost big", 37: "troll frost big", 38: "golem sand",
    39: "bandit shadow sword", 41: "golem grey", 42: "imp blood staff", 43: "skeleton gold sword",
    44: "lich gold",
}


def monster_exp(lv):
    return int(round(9 + 4.0 * lv + 0.22 * lv * lv))


def monster_row(mid, lv, kind, ranged, element, aggressive):
    """kind: 0 normal, 1 elite, 2 boss. Four difficulty columns, each a step harder."""
    hp_k, dmg_k, exp_k = [(1.0, 1.0, 1.0), (1.8, 1.1, 4.0), (2.8, 1.2, 9.0)][kind]
    cols = {k: [] for k in ("Level", "EXP", "HP", "Melee", "ARM", "Ranged", "ARR", "Def", "Dmg",
                            "Mag", "Fire", "Cold", "Light", "Poison")}
    for d in range(4):
        L = lv + 4 * d
        f = 1.0 + 0.35 * d
        hp = (6 + 3.0 * L + 0.05 * L * L) * hp_k * f
        if mid == 1 and d == 0:
            hp = 10.0  # the first prey falls even to bare hands
        # past the first bands the blows grow faster than the level, so a deep field stays a threat
        dmg = (1.0 + 0.5 * L) * (1.0 + 0.04 * max(0, L - 10)) * dmg_k * f
        cols["Level"].append(L)
        cols["EXP"].append(int(monster_exp(L) * exp_k))
        cols["HP"].append({"min": int(hp * 0.85), "max": int(hp * 1.15)})
        if ranged:
            cols["Melee"].append({"min": max(1, int(dmg * 0.3)), "max": max(1, int(dmg * 0.5))})
            cols["Ranged"].append({"min": max(1, int(dmg * 0.7)), "max": max(2, int(dmg * 1.1))})
        else:
            cols["Melee"].append({"min": max(1, int(dmg * 0.75)), "max": max(2, int(dmg * 1.25))})
            cols["Ranged"].append({"min": 0, "max": 0})
        ar = int(12 + 6 * L * (1.2 if kind else 1.0))
        cols["ARM"].append(ar)
        cols["ARR"].append(ar if ranged else 0)
        cols["Def"].append(int(4 + 2.6 * L * (1.3 if kind else 1.0)))
        res = {"fire": 0, "cold": 0, "lightning": 0, "poison": 0}
        if element:
            res[element] = min(75, 20 + 3 * L // 2)
        cols["Dmg"].append(min(30, (5 * kind + L // 6)) if kind else 0)
        cols["Mag"].append(0)
        cols["Fire"].append(res["fire"])
        cols["Cold"].append(res["cold"])
        cols["Light"].append(res["lightning"])
        cols["Poison"].append(res["poison"])
    block = [0, 10, 20][kind] + (5 if lv > 12 else 0)
    return [mid, 1 if ranged else 0, 1 if aggressive else 0, kind, js(cols["Level"]),
            js(cols["EXP"]), js(cols["HP"]), js(cols["Melee"]), js(cols["ARM"]),
            js(cols["Ranged"]), js(cols["ARR"]), js(cols["Def"]), block, js(cols["Dmg"]),
            js(cols["Mag"]), js(cols["Fire"]), js(cols["Cold"]), js(cols["Light"]),
            js(cols["Poison"])]


def build_monsters():
    rows = []
    weights = {}
    for (mp, look, lo, hi, *_rest) in AREAS:
        normals, elite, boss = MONSTER_PLAN[mp]
        g = []
        for i, (mid, off, ranged, element) in enumerate(normals):
            # the first kinds of an area are peaceful so a newcomer can pick fights
            # the fields near town leave a newcomer be, except the archers at their edge
            calm = 4 if mp == "Map1" else 2
            rows.append(monster_row(mid, lo + off, 0, ranged, element, aggressive=i >= calm))
            g.append({"id": mid, "q": 8 if i < 2 else 6})
        top = lo + normals[-1][1]  # the first field's elite and boss stay near its weaklings
        rows.append(monster_row(elite, min(hi, top + 1), 1, False, normals[0][3], True))
        rows.append(monster_row(boss, min(hi, top + 1) + 1, 2, mp in ("Map5", "Map7"),
                                normals[-1][3], True))
        g += [{"id": elite, "q": 2}]
        weights[mp] = (g, [{"id": elite, "q": 1}], [{"id": boss, "q": 1}], boss)
    rows.sort(key=lambda r: r[0])
    header = read("VelmorraDate/MonstersDate.csv")[0]
    if "Look" not in header:
        header = header + ["Look"]
    for r in rows:
        r.append(LOOKS.get(r[0], ""))
    write("VelmorraDate/MonstersDate.csv", [header] + rows)
    return weights


# ---- gathering ---------------------------------------------------------------------------------
GATHERING = {  # map -> herbs, ore spots, fishing spots
    "Map1": ([3101, 3102], [1, 2], [11]),
    "Map3": ([3103, 3101], [2, 3], [13]),
    "Map2": ([3104, 3102], [3, 4], [12]),
    "Map4": ([3105, 3104], [5, 4], [14]),
    "Map5": ([3106, 3105], [5, 6], [15]),
    "Map6": ([3107, 3106], [6, 7], [16]),
    "Map7": ([3108, 3107], [7, 6], [17]),
}


def build_map_table(weights):
    rows = [["Map0", 1, "[]", "[]", "[]", "[]", "[]", "[]"]]
    for (mp, look, lo, hi, *_r) in AREAS:
        g, elites, bosses, boss = weights[mp]
        # The boss walks among the rest now and then: the spawner draws only from the first list.
        g = g + [{"id": boss, "q": 1}] if mp != "Map1" else g + [{"id": boss, "q": 1}]
        herbs, ores, fish = GATHERING[mp]
        rows.append([mp, lo, js(g), js(elites), js(bosses),
                     js([{"id": h, "q": 2 - i} for i, h in enumerate(herbs)]),
                     js([{"id": o, "q": 2 - i} for i, o in enumerate(ores)]),
                     js([{"id": f, "q": 1} for f in fish])])
    order = {"Map0": 0, "Map1": 1, "Map2": 2, "Map3": 3, "Map4": 4, "Map5": 5, "Map6": 6, "Map7": 7}
    rows.sort(key=lambda r: order[r[0]])
    write("MapData/Map.csv", [read("MapData/Map.csv")[0]] + rows)


# ---- experience --------------------------------------------------------------------------------
def kills_for(level):
    # steep at first, then ever more kills a level: the first ten levels come within the first
    # hour, the last ones take an hour or more, so the higher bands are played and not crossed
    if level <= 11:
        return 7 + 3.2 * level
    return (45 + 0.6 * (level - 12)) * (1 + 0.12 * (level - 11))


def build_classes():
    """Every class gains more life per level than the first draft gave, so a character of the
    band's level outlasts two or three fights between potions."""
    rows = read("VelmorraDate/PlayerData.csv")
    base = {r[0]: r for r in HAND_CLASSES}
    for r in rows[1:]:
        b = base[r[0]]
        r[7] = str(int(b[7]) + 25)  # HP at level 1
        r[9] = str(float(b[9]) + 7)  # LevelUpAddHP
    write("VelmorraDate/PlayerData.csv", rows)


HAND_CLASSES = [
    ["1", "20", "30", "20", "25", "10", "5", "55", "10", "2", "1", "3", "1.5"],
    ["2", "15", "10", "25", "10", "35", "2", "40", "35", "1", "2", "2", "2"],
    ["3", "25", "20", "25", "20", "15", "4", "50", "15", "2", "1.5", "3", "1.5"],
    ["4", "20", "25", "25", "20", "15", "4", "50", "15", "2", "1.25", "3", "1.75"],
    ["5", "20", "25", "20", "25", "15", "8", "55", "15", "2", "1.5", "3", "1.5"],
    ["6", "15", "15", "20", "25", "20", "3", "55", "20", "1.5", "2", "2", "2"],
    ["7", "15", "20", "25", "20", "25", "4", "50", "25", "1.75", "1.5", "2.5", "1.75"],
]


def build_levels():
    rows = [["ID", "NeedEXP"]]
    for L in range(1, 30):
        rows.append([L, int(round(kills_for(L) * monster_exp(L) / 10.0) * 10)])
    write("VelmorraDate/LevelUpNeedEXP.csv", rows)


# ---- items -------------------------------------------------------------------------------------
NONE_RANGE = js({"min": 0, "max": 0})
DURABILITY = 6  # equipment outlasts a few deaths between repairs
# The durability the hand-made equipment rows were drawn with, which DURABILITY scales.
HAND_NAIJIU = {1001: 30, 1002: 24, 1003: 28, 1004: 28, 1005: 40, 1006: 50, 1007: 30, 1008: 45,
    1009: 20, 1010: 26, 1011: 32, 1012: 32, 1013: 44, 1014: 60, 1015: 38, 1016: 48, 1017: 30,
    1018: 40, 1019: 28, 1020: 42, 1021: 25, 1022: 36, 1023: 18, 1024: 24, 1025: 20, 1026: 26,
    1027: 24, 1028: 34, 1029: 36, 1030: 30, 1031: 40, 1032: 30, 1033: 44, 1034: 36, 1035: 30,
    1036: 38, 1037: 44, 1038: 55, 1039: 34, 1040: 50, 2001: 20, 2002: 30, 2003: 12, 2004: 30,
    2005: 40, 2006: 20, 2007: 24, 2008: 36, 2009: 48, 2010: 38, 2011: 50, 2012: 14, 2013: 20,
    2014: 28, 2015: 14, 2016: 20, 2017: 28, 2018: 16, 2019: 24, 2020: 20, 2021: 26, 2022: 30,
    2023: 42, 2024: 26, 2025: 36, 2026: 40, 2027: 54, 2028: 24, 2029: 34, 2030: 60}



def item_row(iid, lei, q, cmax=1, nlevel=0, nstr=0, ndex=0, effect="[]", two=0, dmg=(0, 0),
             rdmg=(0, 0), reach=0, speed=-100, weight=0, gezi=0, defense=(0, 0), block=0,
             naijiu=0, kong=0, fuhua=0, buy=0, price=0, zhuanshu=0):
    return [iid, lei, zhuanshu, q, q, cmax, nlevel, nstr, ndex, effect, two, dmg[0], dmg[1],
            rdmg[0], rdmg[1], reach, speed, weight, gezi, js({"min": defense[0], "max": defense[1]}),
            block, NONE_RANGE, NONE_RANGE, naijiu, kong, fuhua, buy, price]


WEAPON_SHAPE = {  # kind -> (two-handed, damage factor, speed, reach, ranged)
    0: (0, 1.05, 1.1, 2.2, False), 1: (1, 1.1, 1.0, 4.8, True), 2: (1, 1.25, 1.2, 5.0, True),
    3: (0, 0.8, 0.8, 1.6, False), 4: (0, 1.0, 1.0, 2.0, False), 5: (1, 1.45, 1.3, 3.0, False),
    7: (1, 1.35, 1.15, 3.2, False), 9: (0, 1.0, 1.0, 2.2, False),
}


def build_items(texts):
    rows = []
    iid = 1041
    for L, mat in names.MATERIALS.items():
        kinds = [0, 9, 1] if L == 29 else list(names.WEAPON_NOUNS)
        for kind in kinds:
            two, fac, speed, reach, ranged = WEAPON_SHAPE[kind]
            avg = (3.0 + 1.7 * L) * fac
            lo, hi = max(1, int(avg * 0.7)), int(avg * 1.3) + 1
            nstr = 0 if ranged else int(6 + 2.0 * L)
            ndex = int(10 + 2.2 * L) if ranged else 0
            buy = int(40 + 24 * L * fac)  # flat: repairing the newest tier costs what a few drops sell for
            rows.append(item_row(iid, kind, L, nlevel=L, nstr=nstr, ndex=ndex, two=two,
                                 dmg=(0, 0) if ranged else (lo, hi),
                                 rdmg=(lo, hi) if ranged else (0, 0), reach=reach, speed=speed,
                                 weight=4, naijiu=int(30 + L) * DURABILITY, kong=2 + L // 10,
                                 buy=buy,
                                 price=buy // 4))
            noun = names.WEAPON_NOUNS[kind]
            texts["ItemName_%d" % iid] = compose(mat, noun)
            iid += 1
    iid = 2031
    for L, mat in names.ARMOUR_MATERIALS.items():
        for lei, noun in names.ARMOUR_NOUNS.items():
            base = {100: (3, 1.0), 101: (7, 2.2), 102: (4, 1.3), 103: (2, 0.7), 104: (2, 0.7),
                    105: (2, 0.6)}[lei]
            d = base[0] + base[1] * L
            buy = int(35 + 18 * L * base[1])
            rows.append(item_row(iid, lei, L, nlevel=L, nstr=int(5 + 1.8 * L), weight=3,
                                 gezi=(2 + L // 10) if lei == 105 else 0,
                                 defense=(int(d * 0.8), int(d * 1.2) + 1),
                                 block=(15 + L // 2) if lei == 102 else 0,
                                 naijiu=int(25 + L) * DURABILITY,
                                 kong=(1 + L // 12) if lei in (100, 101, 102) else 0, buy=buy,
                                 price=buy // 4))
            texts["ItemName_%d" % iid] = compose(mat, noun)
            iid += 1
    potions = {3007: ([{"id": 0, "c": 320}], 260), 3008: ([{"id": 1, "c": 120}], 200),
               3009: ([{"id": 0, "c": 500}], 420), 3010: ([{"id": 0, "c": 300}, {"id": 1, "c": 150}], 500)}
    for pid, (eff, buy) in potions.items():
        rows.append(item_row(pid, 1000, 0, cmax=10, effect=js(eff), buy=buy, price=buy // 4))
    for hid in range(3103, 3109):
        rows.append(item_row(hid, 2001, 0, cmax=20, buy=10 + 4 * (hid - 3102), price=3 + hid - 3102))
    for oid in names.ORE_ITEMS:
        rows.append(item_row(oid, 2001, 0, cmax=20, buy=20 + 10 * (oid - 199904),
                             price=5 + 3 * (oid - 199904)))
    for rid, L in {4004: 8, 4005: 16, 4006: 26}.items():
        rows.append(item_row(rid, 201, L, nlevel=L, buy=300 + 60 * L, price=75 + 15 * L))
    for aid, L in {4103: 10, 4104: 20, 4105: 28}.items():
        rows.append(item_row(aid, 200, L, nlevel=L, buy=400 + 70 * L, price=100 + 18 * L))
    for pid, hatch in {5002: 900, 5003: 1200}.items():
        rows.append(item_row(pid, 111, 0, naijiu=100, fuhua=hatch, buy=800, price=200))
    for mid, L in {5101: 12, 5102: 24}.items():
        rows.append(item_row(mid, 112, 0, nlevel=L, defense=(L // 2, L), naijiu=100,
                             buy=1500 * (L // 12), price=300 * (L // 12)))
    for gid, L in {6001: 1, 6002: 12, 6003: 1, 6004: 12, 6005: 1, 6006: 24}.items():
        rows.append(item_row(gid, 600, L, nlevel=L, buy=100 + 40 * L, price=25 + 10 * L))
    for rid in range(7001, 7007):
        L = 5 * (rid - 7000)
        rows.append(item_row(rid, 700, L, nlevel=L, buy=150 + 50 * L, price=40 + 12 * L))
    for jid, L in {8001: 8, 8002: 16, 8003: 26}.items():
        rows.append(item_row(jid, 300, L, nlevel=L, buy=300 + 60 * L, price=75 + 15 * L))
    for iid2, n in names.OTHER_ITEMS.items():
        texts["ItemName_%d" % iid2] = n
    for iid2, n in names.PET_KITS.items():
        texts["ItemName_%d_1" % iid2] = n
    for gid, n in names.GATHER.items():
        if gid > 3000:
            texts["ItemName_%d" % gid] = n
    for oid, n in names.ORE_ITEMS.items():
        texts["ItemName_%d" % oid] = n
    owned = {str(r[0]) for r in rows}
    rows.sort(key=lambda r: r[0])
    base = read("ItemsData/Items.csv")
    kept = [r for r in base[1:] if r[0] not in owned and not (1041 <= int(r[0]) <= 1099)
            and not (2031 <= int(r[0]) <= 2099)]
    for r in kept:  # hand-made equipment lasts as long as the generated tiers
        if int(r[0]) in HAND_NAIJIU:
            r[23] = str(HAND_NAIJIU[int(r[0])] * DURABILITY)
    allrows = kept + rows
    allrows.sort(key=lambda r: int(r[0]) if int(r[0]) >= 1000 else -1000 + int(r[0]))
    write("ItemsData/Items.csv", [base[0]] + allrows)
    return len(allrows)


def compose(mat, noun):
    zh = mat[0] + noun[0]
    tw = mat[1] + noun[1]
    en = mat[2] + " " + noun[2]
    ja = mat[3] + noun[3]
    ko = mat[4] + " " + noun[4]
    return (zh, tw, en, ja, ko)


# ---- affixes -----------------------------------------------------------------------------------
W = list(range(0, 18))
A = list(range(100, 111))
J = [200, 201]
SHIELDS = [102, 109, 110]
CASTER = [6, 8, 10, 13, 100, 106, 107, 108, 110]
HEAD_J = [100, 106, 107, 108, 110, 200, 201]
LIFE = [101, 102, 105, 109, 110, 200, 201]
BODY = [101, 102, 109, 110]


def p(kind, lo, hi):
    op = "Rtake" if kind.startswith("Rtake") else ("Take" if kind.startswith("Take") else "Add")
    return {"LeiXing": kind, "L01": op, "L02": "LV" if kind.endswith("_Level") else "AB",
            "min": lo, "max": hi}


RES4 = ["TakeFireResistances", "TakeColdResistances", "TakeLightingResistances",
        "TakePoisonResistances"]

# Existing rows whose property nothing in the game reads get one that it does (the name stays).
RETARGET = {
    116: [p("TakeDamage_Level", 1, 1)], 117: [p("AddMana_Level", 1, 1)],
    118: [p("TakeAttackRating", 10, 20), p("AddLightRadius", 1, 1)],
    119: [p("TakeDamage", 15, 25)], 120: [p("AddMaxDamage_Level", 1, 1)],
    122: [p("AddStr", 3, 6)], 123: [p("AddEne", 3, 6)], 124: [p("AddDex", 3, 6)],
    140: [p(k, 5, 12) for k in RES4], 141: [p(k, 13, 20) for k in RES4],
    146: [p("AddEXP", 2, 5)], 147: [p("TakeAttackRating", 5, 15)],
    155: [p("TakeMana_Level", 1, 1)], 156: [p("TakeJiangZhiTime", 10, 20)],
    513: [p("TakeHP_Level", 1, 1)], 514: [p("TakeHP_Level", 2, 2)],
    517: [p("TakeJiangZhiTime", 10, 20)], 518: [p("TakeJiangZhiTime", 21, 30)],
    521: [p("AddMinDamage", 1, 3)], 522: [p("AddMinDamage_Level", 1, 1)],
    523: [p("AddMana", 5, 12)], 524: [p("AddMana_Level", 1, 1)],
    526: [p("AddBlock", 5, 10)], 527: [p("AddDefense", 5, 12)], 528: [p(k, 5, 10) for k in RES4],
    530: [p("TakeNaiJiu", 20, 40)],
    531: [p("TakeCaiJi_K", 10, 30), p("TakeCaiJi_C", 10, 30), p("TakeCaiJi_Y", 10, 30)],
    532: [p("DamageReflect", 2, 4)], 533: [p("AddMaxDamage", 2, 4)],
    534: [p("TakeColdResistances", 15, 30)], 535: [p("TakePoisonResistances", 15, 30)],
    536: [p("TakeNaiJiu", 30, 60)], 537: [p("AddStackSize", 10, 20)],
    538: [p("TakeNaiJiu", 80, 120)], 539: [p("TakeDamage", 15, 30), p("AddAttackRating", 20, 40)],
    540: [p("AddLightRadius", 2, 3), p("AddAttackRating", 10, 20)],
    541: [p("TakeDamage_Level", 1, 1)], 542: [p("AddPoisonDamage", 6, 12)],
    545: [p("TakeHP_Level", 1, 1)],
}

NEW_AFFIXES = {  # id -> (position, properties, categories, minimum level)
    160: (0, [p("AddFireDamage", 10, 16)], W, 28), 161: (0, [p("AddColdDamage", 9, 14)], W, 28),
    162: (0, [p("AddLightingDamage", 3, 6)], W, 16),
    163: (0, [p("AddLightingDamage", 7, 12)], W, 26),
    164: (0, [p("AddPoisonDamage", 2, 4)], W, 4), 165: (0, [p("AddPoisonDamage", 10, 16)], W, 24),
    166: (0, [p("AddFireDamage", 3, 6)], W, 12), 167: (0, [p("AddColdDamage", 3, 5)], W, 14),
    168: (0, [p("TakeDamage_Level", 1, 1)], W, 14),
    169: (0, [p("TakeDamage", 66, 85), p("RtakeNaiJiu", 10, 20)], W, 29),
    170: (0, [p("AddMinDamage", 2, 4)], W, 8), 171: (0, [p("AddMinDamage", 5, 8)], W, 20),
    172: (0, [p("AddMaxDamage", 9, 14)], W, 22), 173: (0, [p("AddAttackRating", 111, 160)], W, 28),
    174: (0, [p("TakeAttackSpeed", 5, 10)], W, 3), 175: (0, [p("TakeAttackSpeed", 21, 30)], W, 25),
    176: (0, [p("TakeAttackRating", 10, 20)], W, 6),
    177: (0, [p("TakeAttackRating", 21, 35)], W, 20),
    178: (0, [p("TakeDefense", 71, 90)], A, 29), 179: (0, [p("AddDefense", 19, 30)], A, 20),
    180: (0, [p("AddDefense", 31, 45)], A, 28), 181: (0, [p("TakeDefense_Level", 1, 1)], A, 12),
    182: (0, [p("AddDefense_Level", 1, 1)], A, 16),
    183: (0, [p("TakeColdResistances", 21, 35)], A, 16),
    184: (0, [p("TakeFireResistances", 21, 35)], A, 16),
    185: (0, [p("TakeLightingResistances", 21, 35)], A, 17),
    186: (0, [p("TakePoisonResistances", 21, 35)], A, 17),
    187: (0, [p("AddHP", 36, 55)], LIFE, 22), 188: (0, [p("AddHP", 56, 80)], LIFE, 29),
    189: (0, [p("AddMana", 31, 50)], CASTER, 22), 190: (0, [p("TakeHP_Level", 1, 1)], A + J, 18),
    191: (0, [p("TakeMana_Level", 1, 1)], CASTER, 16), 192: (0, [p("AddBlock", 11, 16)], SHIELDS, 18),
    193: (0, [p("DamageReflect", 4, 7)], BODY, 20), 194: (0, [p("AddLightRadius", 3, 4)], HEAD_J, 14),
    195: (0, [p("TakeCaiJi_K", 51, 80)], [103], 18), 196: (0, [p("TakeCaiJi_C", 51, 80)], [103], 18),
    197: (0, [p("TakeCaiJi_Y", 51, 80)], [103, 104], 18),
    546: (1, [p("AddStr", 13, 18)], W + A + J, 27), 547: (1, [p("AddDex", 13, 18)], W + A + J, 27),
    548: (1, [p("AddEne", 13, 18)], CASTER + J, 27), 549: (1, [p("AddHP", 51, 70)], A, 29),
    550: (1, [p("TakeColdResistances", 10, 20)], A, 3),
    551: (1, [p("TakeFireResistances", 10, 20)], A, 3),
    552: (1, [p("TakeLightingResistances", 10, 20)], A, 4),
    553: (1, [p("TakePoisonResistances", 10, 20)], A, 4),
    554: (1, [p("TakeColdResistances", 25, 40)], A, 20),
    555: (1, [p("TakeFireResistances", 25, 40)], A, 20),
    556: (1, [p("TakeLightingResistances", 25, 40)], A, 21),
    557: (1, [p("TakePoisonResistances", 25, 40)], A, 21),
    558: (1, [p("AddFireDamage", 2, 5)], W, 6), 559: (1, [p("AddColdDamage", 2, 4)], W, 8),
    560: (1, [p("AddLightingDamage", 1, 4)], W, 8), 561: (1, [p("AddPoisonDamage", 3, 6)], W, 10),
    562: (1, [p("AddFireDamage", 8, 12)], W, 22), 563: (1, [p("AddColdDamage", 7, 11)], W, 23),
    564: (1, [p("AddLightingDamage", 6, 12)], W, 24),
    565: (1, [p("AddPoisonDamage", 9, 15)], W, 25),
    566: (1, [p("AddAttackRating", 10, 25)], W, 1), 567: (1, [p("AddAttackRating", 26, 50)], W, 10),
    568: (1, [p("AddAttackRating", 51, 90)], W, 20), 569: (1, [p("TakeDamage", 10, 20)], W, 5),
    570: (1, [p("TakeDamage", 21, 35)], W, 18), 571: (1, [p("AddMaxDamage", 2, 4)], W, 4),
    572: (1, [p("AddMaxDamage", 5, 9)], W, 16), 573: (1, [p("AddMinDamage", 1, 3)], W, 5),
    574: (1, [p("AddMinDamage_Level", 1, 1)], W, 18), 575: (1, [p("AddDefense", 4, 10)], A, 2),
    576: (1, [p("AddDefense", 11, 22)], A, 14), 577: (1, [p("TakeDefense", 10, 25)], A, 6),
    578: (1, [p("TakeDefense", 26, 45)], A, 22), 579: (1, [p("AddBlock", 4, 8)], SHIELDS, 4),
    580: (1, [p("AddBlock", 9, 14)], SHIELDS, 16), 581: (1, [p("DamageReflect", 2, 4)], BODY, 8),
    582: (1, [p("AddEXP", 2, 4)], HEAD_J, 4), 583: (1, [p("AddEXP", 9, 14)], HEAD_J, 24),
    584: (1, [p("TakeCaiJi_K", 20, 40)], [103, 105], 2),
    585: (1, [p("TakeCaiJi_C", 20, 40)], [103, 105], 2),
    586: (1, [p("TakeCaiJi_Y", 20, 40)], [103, 104, 105], 3),
    587: (1, [p("TakeNaiJiu", 20, 40)], W + A, 3), 588: (1, [p("TakeJiangZhiTime", 21, 35)], A, 18),
    589: (1, [p("AddMana_Level", 1, 1)], CASTER, 14),
}


def build_affixes(texts):
    rows = read("Affixes/AllAffixes.csv")
    header, body = rows[0], rows[1:]
    out = []
    for r in body:
        aid = int(r[0])
        if aid in NEW_AFFIXES:
            continue
        if aid in RETARGET:
            props = RETARGET[aid]
            r = r[:3] + [js(props), js([{"min": 0, "max": 0}] * len(props))] + r[5:]
        out.append(r)
    for aid, (pos, props, cats, lmin) in NEW_AFFIXES.items():
        out.append([aid, pos, 0, js(props), js([{"min": 0, "max": 0}] * len(props)), 0, 0,
                    js(cats), lmin, 5])
        key = ("PrefixesName_" if pos == 0 else "SuffixesName_") + str(aid)
        n = names.AFFIX_NAMES[aid]
        texts[key] = (n[0], n[1], n[2] + " " if pos == 0 else " " + n[2], n[3], n[4] + " ")
    out.sort(key=lambda r: (int(r[0]) < 20000 and 0 or -1, int(r[0])))
    write("Affixes/AllAffixes.csv", [header] + out)
    return (sum(1 for r in out if str(r[1]) == "0"), sum(1 for r in out if str(r[1]) == "1"))


# ---- quests ------------------------------------------------------------------------------------
# id -> (kind, level, needed quest, target, count, giver NPC, reward items)
QUEST_PLAN = {
    13: (0, 5, 2, 15, 10, 6, [(3003, 3), (5001, 1)]), 14: (0, 6, 13, 17, 8, 6, [(2002, 0)]),
    15: (1, 5, 0, 3103, 4, 3, [(3003, 3)]), 16: (0, 8, 14, 19, 1, 6, [(4004, 1)]),
    17: (0, 9, 16, 20, 1, 6, [(5002, 1)]), 18: (0, 10, 17, 21, 10, 5, [(3003, 4)]),
    19: (1, 10, 0, 3104, 4, 3, [(6001, 1), (6003, 1)]), 20: (0, 12, 11, 22, 1, 5, [(5101, 1)]),
    21: (0, 13, 20, 23, 12, 6, [(3005, 3)]), 22: (0, 14, 21, 24, 10, 6, [(7001, 1)]),
    23: (1, 14, 0, 5, 4, 2, [(6005, 1)]), 24: (0, 16, 22, 10, 1, 6, [(4103, 1)]),
    25: (0, 17, 24, 26, 1, 6, [(6002, 1), (7002, 1)]), 26: (0, 17, 20, 28, 12, 1, [(3005, 4)]),
    27: (0, 18, 26, 29, 10, 1, [(7003, 1)]), 28: (0, 19, 27, 31, 1, 1, [(5003, 1)]),
    29: (1, 18, 0, 3106, 4, 3, [(8001, 1)]), 30: (0, 21, 12, 32, 12, 6, [(3007, 3)]),
    31: (0, 22, 30, 34, 10, 6, [(4005, 1)]), 32: (1, 22, 0, 6, 4, 2, [(6004, 1), (7004, 1)]),
    33: (0, 24, 31, 36, 1, 6, [(4104, 1)]), 34: (0, 25, 33, 37, 1, 6, [(5102, 1), (8002, 1)]),
    35: (0, 25, 34, 39, 12, 5, [(3009, 3)]), 36: (0, 27, 35, 41, 12, 5, [(4006, 1), (7005, 1)]),
    37: (1, 26, 0, 3108, 4, 3, [(6006, 1)]), 38: (0, 28, 36, 43, 1, 5, [(4105, 1), (7006, 1)]),
    39: (0, 29, 38, 44, 1, 5, [(8003, 1), (3010, 3)]),
}
QUEST_MAP = {}


def monster_level(mid):
    for (mp, look, lo, hi, *_r) in AREAS:
        normals, elite, boss = MONSTER_PLAN[mp]
        for (m, off, *_x) in normals:
            if m == mid:
                return lo + off, mp
        if mid == elite:
            return min(hi, lo + normals[-1][1] + 1), mp
        if mid == boss:
            return min(hi, lo + normals[-1][1] + 1) + 1, mp
    return 1, "Map1"


def build_quests(qtexts, texts):
    rows = read("QuestData/Quest.csv")
    header, body = rows[0], rows[1:]
    kept = [r for r in body if int(r[0]) <= 12]
    for r in kept:
        if r[0] == "1":  # the first hunt earns a blade: bare hands do not carry anyone far
            rewards = json.loads(r[7])
            if not any(x["id"] == 1001 for x in rewards):
                rewards = rewards + [{"id": 1001, "c": 1}]
            # ...and a sash: without a belt no potion is ever drunk in a fight
            if not any(x["id"] == 2003 for x in rewards):
                rewards = rewards + [{"id": 2003, "c": 1}]
            r[7] = js(rewards)
        if r[0] == "4":  # the elder's welcome: a sash to carry potions in, and the first few
            r[7] = js([{"id": 998, "c": 50}, {"id": 2003, "c": 1}, {"id": 3001, "c": 5}])
        if r[0] == "12":  # the bone lich ends the caverns' chain now
            r[3], r[4], r[5] = "20", "28", "Map5"
    new = []
    for qid, (kind, lv, need, target, count, npc, items) in QUEST_PLAN.items():
        if kind == 0:
            mlv, mp = monster_level(target)
            exp = int(monster_exp(mlv) * count * (1.5 if count > 1 else 12))
            gold = int((8 + 2 * mlv) * count * (1 if count > 1 else 6))
        else:
            mp = next(m for m, g in GATHERING.items() if target in g[0] or target in g[1])
            exp = int(monster_exp(lv) * 6)
            gold = int(20 * lv)
        rewards = [{"id": 999, "c": gold}, {"id": 998, "c": exp}]
        rewards += [{"id": i, "c": c or 1} for i, c in items]
        new.append([qid, kind, 0, lv, need, mp, js([{"id": target, "c": count}]), js(rewards)])
        name, desc = names.QUESTS[qid]
        for i, key in enumerate(("Quest_Name_", "Quest_MiaoShu_")):
            qtexts[key + str(qid)] = (name, desc)[i]
        qtexts["Quest_MuBiao_" + str(qid)] = objective_text(kind, target, count, texts)
    write("QuestData/Quest.csv", [header] + kept + new)
    return len(kept) + len(new)


def objective_text(kind, target, count, texts):
    if kind == 0:
        n = texts.get("GName_%d" % target)
        plural = names.MONSTER_PLURALS.get(target) or names.MONSTERS[target][5]
        if count == 1:
            return ("消灭%s。" % n[0], "消滅%s。" % n[1], "Defeat %s." % (
                n[2] if n[2].startswith("The ") or " the " in n[2] else "the " + n[2]),
                "%sを倒す。" % n[3], "%s 처치" % n[4])
        return ("消灭%d只%s。" % (count, n[0]), "消滅%d隻%s。" % (count, n[1]),
                "Defeat %d %s." % (count, plural), "%sを%d体倒す。" % (n[3], count),
                "%s %d마리 처치" % (n[4], count))
    n = texts.get("CaiJiName_%d" % target)
    ore = target < 100
    if ore:
        return ("在%s采掘%d次。" % (n[0], count), "在%s採掘%d次。" % (n[1], count),
                "Mine a %s %d times." % (n[2], count), "%sで%d回採掘する。" % (n[3], count),
                "%s에서 %d회 채굴" % (n[4], count))
    return ("采集%s%d次。" % (n[0], count), "採集%s%d次。" % (n[1], count),
            "Gather %s %d times." % (n[2], count), "%sを%d回採集する。" % (n[3], count),
            "%s %d회 채집" % (n[4], count))


# Every townsperson's topics (texts "HuaTi_" and "HuaTiNeiRong_" + number).
NPC_TOPICS = {1: [1, 2], 2: [3, 9], 3: [6, 10], 4: [4, 5], 5: [7, 11], 6: [8, 12]}


def build_npcs():
    rows = read("NPCData/NPC.csv")
    header, body = rows[0], [r for r in rows[1:] if r[0] not in ("6",)]
    givers = {}
    for qid, plan in QUEST_PLAN.items():
        givers.setdefault(plan[5], []).append(qid)
    for r in body:
        base = [q for q in json.loads(r[4]) if q <= 12]
        r[4] = js(base + givers.get(int(r[0]), []))
    for r in body:
        if r[0] == "5":  # the warden says farewell too
            r[2] = js({"s": 9, "o": 12})
    body.append(["6", "0", js({"s": 10, "o": 11}), js([8]), js(givers[6])])
    for r in body:
        r[3] = js(NPC_TOPICS[int(r[0])])
    write("NPCData/NPC.csv", [header] + body)


def build_recipes():
    rows = [["ID", "Level", "ItemID", "Needs"]]
    recipes = [
        (1003, 3, [(199902, 4), (200100, 3), (999, 300)]), (2003, 1, [(199901, 6), (200100, 2)]),
        (2002, 5, [(199903, 4), (200100, 4), (999, 500)]),
        # potions: the jeweller brews one from a herb of the band and a little gold
        (3001, 1, [(3101, 1), (999, 1)]), (3003, 4, [(3102, 1), (999, 2)]),
        (3003, 6, [(3103, 1), (999, 2)]), (3005, 10, [(3104, 1), (999, 4)]),
        (3005, 14, [(3105, 1), (999, 4)]), (3007, 18, [(3106, 1), (999, 6)]),
        (3007, 22, [(3107, 1), (999, 6)]), (3009, 26, [(3108, 1), (999, 8)]),
        (3002, 1, [(3102, 2), (999, 12)]), (3004, 8, [(3103, 2), (999, 30)]),
        (6001, 4, [(199901, 3), (200100, 2)]), (6003, 4, [(199902, 3), (200100, 2)]),
        (6005, 8, [(199903, 3), (200100, 3)]), (6002, 14, [(6001, 2), (199905, 2)]),
        (6004, 14, [(6003, 2), (199905, 2)]), (6006, 24, [(6005, 2), (199907, 3)]),
        (7001, 5, [(200100, 5), (3103, 1)]), (7002, 10, [(200100, 6), (199906, 1)]),
        (4004, 8, [(199904, 3), (200100, 4), (999, 400)]),
        (4103, 12, [(199905, 3), (200100, 6), (999, 800)]),
        (8001, 10, [(3106, 2), (200100, 8)]),
        (3006, 12, [(3104, 1), (3102, 2), (999, 60)]), (3008, 16, [(3105, 2), (999, 80)]),
        (4001, 3, [(199901, 4), (200100, 2), (999, 100)]),
        (4003, 20, [(199904, 4), (199905, 2), (200100, 8), (999, 900)]),
        (4101, 5, [(199902, 4), (200100, 3), (999, 200)]),
    ]
    for i, (item, lv, needs) in enumerate(recipes, 1):
        rows.append([i, lv, item, js([{"i": a, "c": c} for a, c in needs])])
    write("NPCData/JiaGongData.csv", rows)
    return len(recipes)


# ---- texts -------------------------------------------------------------------------------------
def merge_texts(path, texts):
    rows = read(path)
    header, body = rows[0], rows[1:]
    have = {r[0]: r for r in body}
    for k, v in texts.items():
        if k in have:
            have[k][1:] = list(v)
        else:
            r = [k] + list(v)
            body.append(r)
            have[k] = r
    write(path, [header] + body)


def gather_texts(texts):
    for mid, n in names.MONSTERS.items():
        texts["GName_%d" % mid] = n[:5]
    for mp, n in names.MAPS.items():
        texts["MapName_" + mp] = n
    for gid, n in names.GATHER.items():
        texts["CaiJiName_%d" % gid] = n


def existing_texts(path):
    return {r[0]: tuple(r[1:]) for r in read(path)[1:]}


# ---- maps --------------------------------------------------------------------------------------
def main():
    random.seed(7)
    texts = {}
    gather_texts(texts)
    all_texts = existing_texts("LanguageData/TextData.csv")
    all_texts.update(texts)
    weights = build_monsters()
    build_map_table(weights)
    build_levels()
    build_classes()
    n_items = build_items(texts)
    pre, suf = build_affixes(texts)
    all_texts.update(texts)
    qtexts = {}
    n_quests = build_quests(qtexts, all_texts)
    build_npcs()
    n_recipes = build_recipes()
    merge_texts("LanguageData/TextData.csv", texts)
    merge_texts("LanguageData/QuestTextData.csv", qtexts)
    merge_texts("LanguageData/NPCTextData.csv", {**names.NPC6, **names.NPC_TOPICS})
    import maps
    maps.build(AREAS, MONSTER_PLAN)
    print("items %d, prefixes %d, suffixes %d, quests %d, recipes %d, monsters %d" % (
        n_items, pre, suf, n_quests, n_recipes, len(read("VelmorraDate/MonstersDate.csv")) - 1))


if __name__ == "__main__":
    main()
