"""The Tiled maps of the areas: new fields are grown from a seed; the hand-drawn town and first
two fields keep their ground and only get their teleports, look and markers set here."""
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "maps")

# Tile ids of the shared tile set (see the map art).
GRASS, MEADOW, PATH, COBBLE, WATER, SAND, ROCK, HOUSE, SHORE, FLOWERS, WALL, BUSH, FOREST, \
    CLIFF, POND, BRIDGE = range(1, 17)

# look -> (main ground, second ground, obstacle tile, obstacle share)
LOOKS = {
    "forest": (FOREST, MEADOW, BUSH, 0.10),
    "hills": (GRASS, SAND, ROCK, 0.07),
    "caves": (SAND, PATH, CLIFF, 0.08),
    "snow": (GRASS, MEADOW, ROCK, 0.08),
    "ruins": (COBBLE, GRASS, CLIFF, 0.09),
}


def load(name):
    with open(os.path.join(ROOT, name + ".tmj"), encoding="utf-8") as f:
        return json.load(f)


def save(name, d):
    """Writes like Tiled does: one line per row of tiles, objects spelt out."""
    rows = {}
    for l in d["layers"]:
        if l["type"] == "tilelayer":
            w, data = l["width"], l["data"]
            key = "@@%d@@" % len(rows)
            rows[key] = ",\n".join(",".join(str(v) for v in data[i:i + w])
                                   for i in range(0, len(data), w))
            l["data"] = key
    text = json.dumps(d, ensure_ascii=False, indent=1)
    for key, body in rows.items():
        text = text.replace('"%s"' % key, "[\n" + body + "]")
    for l in d["layers"]:
        if l["type"] == "tilelayer":
            l["data"] = [int(v) for v in rows[l["data"]].replace("\n", "").split(",")]
    with open(os.path.join(ROOT, name + ".tmj"), "w", encoding="utf-8") as f:
        f.write(text + "\n")


def prop(name, type_, value):
    return {"name": name, "type": type_, "value": value}


class Ids:
    def __init__(self, start=1):
        self.n = start

    def next(self):
        self.n += 1
        return self.n - 1


def point(ids, x, y, kind, idv=0):
    return {"id": ids.next(), "name": "", "type": "ChuaXinDian", "x": float(x), "y": float(y),
            "width": 0, "height": 0, "rotation": 0, "visible": True, "point": True,
            "properties": [prop("leiXing", "string", kind), prop("ID", "int", idv)]}


def teleport(ids, cx, cy, to, spawn, level, quest):
    return {"id": ids.next(), "name": "", "type": "ChuanSongDian", "x": float(cx - 24),
            "y": float(cy - 24), "width": 48, "height": 48, "rotation": 0, "visible": True,
            "properties": [prop("jinRuMapName", "string", to), prop("jinRuWeiZhiID", "int", spawn),
                           prop("needLevel", "int", level), prop("needRenWuID", "int", quest)]}


def npc(ids, x, y, nid):
    return {"id": ids.next(), "name": "", "type": "NPC", "x": float(x), "y": float(y), "width": 0,
            "height": 0, "rotation": 0, "visible": True, "point": True,
            "properties": [prop("id", "int", nid)]}


def set_props(d, mp, level, look):
    d["properties"] = [prop("ChangJingID", "string", mp), prop("changJingLevel", "int", level),
                       prop("DiMao", "string", look)]


def layer(d, name):
    return next(l for l in d["layers"] if l["name"] == name)


def grow(mp, level, look, seed):
    """An 80x60 field: a road from the west gate to the east gate, a pond for fishing in the
    north, clumps of obstacles, and a wall around it all."""
    W, H = 80, 60
    rng = random.Random(seed)
    main, second, obstacle, share = LOOKS[look]
    ground = [main] * (W * H)
    blocked = [0] * (W * H)
    # patches of the second ground
    for _ in range(18):
        cx, cy, r = rng.randrange(W), rng.randrange(H), rng.randrange(3, 8)
        for y in range(max(0, cy - r), min(H, cy + r + 1)):
            for x in range(max(0, cx - r), min(W, cx + r + 1)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    ground[y * W + x] = second
    # the pond (rows counted from the top, as Tiled does)
    px, py = rng.randrange(30, 50), 10
    pond = set()
    for y in range(py - 4, py + 5):
        for x in range(px - 8, px + 9):
            if ((x - px) / 8.0) ** 2 + ((y - py) / 4.0) ** 2 <= 1.0:
                pond.add((x, y))
    for (x, y) in pond:
        ground[y * W + x] = WATER if look != "caves" else POND
        blocked[y * W + x] = 1
    for (x, y) in pond:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            q = (x + dx, y + dy)
            if q not in pond and 0 <= q[0] < W and 0 <= q[1] < H:
                ground[q[1] * W + q[0]] = SHORE
    # the road, wandering a little, rows 29-30
    road = set()
    y0 = 29
    for x in range(W):
        if x % 9 == 0 and 3 < x < W - 4:
            y0 = max(24, min(34, y0 + rng.choice((-1, 0, 1))))
        for y in (y0, y0 + 1):
            road.add((x, y))
            ground[y * W + x] = PATH if look not in ("ruins",) else COBBLE
    # obstacles in clumps, never on the road, the pond shore or near the gates
    target = int(W * H * share)
    placed = 0
    while placed < target:
        cx, cy = rng.randrange(3, W - 3), rng.randrange(3, H - 3)
        for _ in range(rng.randrange(3, 9)):
            x, y = cx + rng.randrange(-2, 3), cy + rng.randrange(-2, 3)
            if not (1 <= x < W - 1 and 1 <= y < H - 1):
                continue
            if any((x + dx, y + dy) in road for dx in (-1, 0, 1) for dy in (-2, -1, 0, 1, 2)):
                continue
            if (x, y) in pond or ground[y * W + x] == SHORE or x < 6 or x > W - 7:
                continue
            if not blocked[y * W + x]:
                blocked[y * W + x] = 1
                ground[y * W + x] = obstacle
                placed += 1
    # Pockets the road cannot reach are filled in, so nothing spawns where no one can walk.
    seen = {(2, y0)}
    todo = [(2, y0)]
    while todo:
        x, y = todo.pop()
        for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if 1 <= q[0] < W - 1 and 1 <= q[1] < H - 1 and q not in seen and \
                    not blocked[q[1] * W + q[0]]:
                seen.add(q)
                todo.append(q)
    for y in range(1, H - 1):
        for x in range(1, W - 1):
            if not blocked[y * W + x] and (x, y) not in seen:
                blocked[y * W + x] = 1
                if ground[y * W + x] not in (WATER, POND, SHORE):
                    ground[y * W + x] = obstacle
    for x in range(W):
        blocked[x] = blocked[(H - 1) * W + x] = 1
        ground[x] = ground[(H - 1) * W + x] = CLIFF
    for y in range(H):
        blocked[y * W] = blocked[y * W + W - 1] = 1
        ground[y * W] = ground[y * W + W - 1] = CLIFF
    return W, H, ground, blocked, pond, road


def free(blocked, W, H, x, y):
    return 0 <= x < W and 0 <= y < H and not blocked[y * W + x]


def near_free(blocked, W, H, x, y, rng):
    for r in range(0, 12):
        cands = [(x + dx, y + dy) for dx in range(-r, r + 1) for dy in range(-r, r + 1)
                 if max(abs(dx), abs(dy)) == r and free(blocked, W, H, x + dx, y + dy)]
        if cands:
            return rng.choice(cands)
    return x, y


def px(c):
    return c * 32 + 16


def build_field(mp, level, look, prev, gate_level, gate_quest, nxt, seed):
    rng = random.Random(seed * 31 + 5)
    W, H, ground, blocked, pond, road = grow(mp, level, look, seed)
    ids = Ids()
    objs_points, objs_tele = [], []
    road_y = min(y for (x, y) in road if x == 2)
    # character spawn points: 0 at the west gate, 1 at the east gate
    objs_points.append(point(ids, px(3), px(road_y), "Player", 0))
    objs_points.append(point(ids, px(W - 4), px(min(y for (x, y) in road if x == W - 3)),
                             "Player", 1))
    # monsters on a loose grid away from the gates
    for gy in range(5):
        for gx in range(5):
            x = 10 + gx * 14 + rng.randrange(-3, 4)
            y = 6 + gy * 11 + rng.randrange(-2, 3)
            x, y = near_free(blocked, W, H, x, y, rng)
            objs_points.append(point(ids, px(x), px(y), "GuaiWu"))
    bx, by = near_free(blocked, W, H, W // 2, H - 12, rng)
    objs_points.append(point(ids, px(bx), px(by), "Boss"))
    for kind, n in (("KuangShi", 4), ("CaoYao", 5)):
        for _ in range(n):
            x, y = near_free(blocked, W, H, rng.randrange(8, W - 8), rng.randrange(5, H - 5), rng)
            objs_points.append(point(ids, px(x), px(y), kind))
    shore = sorted((x, y) for (x, y) in {(x, y + 1) for (x, y) in pond} - pond)
    for i in range(3):
        x, y = shore[(i * len(shore)) // 3 + len(shore) // 6]
        x, y = near_free(blocked, W, H, x, y + 1, rng)
        objs_points.append(point(ids, px(x), px(y), "DiaoYu"))
    # teleports: back the way you came and home in the west, onward in the east
    wy = road_y
    objs_tele.append(teleport(ids, 48, px(wy - 3), prev, 1, 0, 0))
    objs_tele.append(teleport(ids, 48, px(wy + 4), "Map0", 1, 0, 0))
    for y in (wy - 3, wy + 4):
        for x in (1, 2):
            blocked[y * W + x] = 0
            ground[y * W + x] = PATH
    if nxt:
        ey = min(y for (x, y) in road if x == W - 3)
        objs_tele.append(teleport(ids, W * 32 - 48, px(ey), nxt[0], 0, nxt[1], nxt[2]))
    d = {"compressionlevel": -1, "width": W, "height": H, "tilewidth": 32, "tileheight": 32,
         "infinite": False, "orientation": "orthogonal", "renderorder": "right-down",
         "tiledversion": "1.10.2", "type": "map", "version": "1.10", "nextlayerid": 7,
         "tilesets": [{"firstgid": 1, "name": "velmorra", "image": "Tiles/velmorra.png",
                       "imagewidth": 256, "imageheight": 64, "tilewidth": 32, "tileheight": 32,
                       "tilecount": 16, "columns": 8, "margin": 0, "spacing": 0}],
         "layers": [
             {"id": 1, "name": "Ground", "type": "tilelayer", "width": W, "height": H, "x": 0,
              "y": 0, "opacity": 1, "visible": True, "data": ground},
             {"id": 2, "name": "ZuDang", "type": "tilelayer", "width": W, "height": H, "x": 0,
              "y": 0, "opacity": 1, "visible": False,
              "data": [WALL if b else 0 for b in blocked]},
             {"id": 3, "name": "ChuaXinDian", "type": "objectgroup", "x": 0, "y": 0,
              "opacity": 1, "visible": True, "draworder": "topdown", "objects": objs_points},
             {"id": 4, "name": "NPC", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
              "visible": True, "draworder": "topdown", "objects": []},
             {"id": 5, "name": "ChuanSongDian", "type": "objectgroup", "x": 0, "y": 0,
              "opacity": 1, "visible": True, "draworder": "topdown", "objects": objs_tele},
             {"id": 6, "name": "ZhiBei", "type": "objectgroup", "x": 0, "y": 0, "opacity": 1,
              "visible": True, "draworder": "topdown", "objects": []}]}
    d["nextobjectid"] = ids.n
    set_props(d, mp, level, look)
    save(mp, d)


def set_gates(d, gates):
    """Replaces a map's teleports by `gates` (centre x, centre y, target, spawn, level, quest)."""
    ids = Ids(max(o["id"] for l in d["layers"] if l["type"] == "objectgroup"
                  for o in l["objects"] if o["type"] != "ChuanSongDian" and
                  not (o["type"] == "NPC" and o["properties"][0]["value"] == 6)) + 1)
    layer(d, "ChuanSongDian")["objects"] = [teleport(ids, *g) for g in gates]
    d["nextobjectid"] = ids.n
    return ids


def build(areas, plan):
    chain = [a[0] for a in areas]
    info = {a[0]: a for a in areas}
    # the town: a portal to every area along the north wall, the fields' own by the east gate
    town = load("Map0")
    set_props(town, "Map0", 1, "town")
    gates = [(1232, 464, "Map1", 0, 0, 0)]
    spots = [(5, 1), (12, 1), (24, 1), (31, 1), (37, 1), (12, 28)]
    for (mp, look, lo, hi, prev, gl, gq), (tx, ty) in zip(areas[1:], spots):
        gates.append((px(tx), px(ty) + 8, mp, 0, gl, gq))
    ids = set_gates(town, gates)
    npcs = layer(town, "NPC")["objects"]
    npcs[:] = [o for o in npcs if o["properties"][0]["value"] != 6]
    npcs.append(npc(ids, 784.0, 336.0, 6))
    town["nextobjectid"] = ids.n
    save("Map0", town)
    for i, (mp, look, lo, hi, prev, gl, gq) in enumerate(areas):
        nxt = None
        if i + 1 < len(areas):
            n = areas[i + 1]
            nxt = (n[0], n[5], n[6])
        if mp in ("Map1", "Map2"):
            d = load(mp)
            set_props(d, mp, lo, look)
            gates = [(48, 976, prev, 1, 0, 0)]
            if prev != "Map0":
                gates.append((48, 1168, "Map0", 1, 0, 0))
            if nxt:
                gates.append((2512, 976, nxt[0], 0, nxt[1], nxt[2]))
            set_gates(d, gates)
            points = layer(d, "ChuaXinDian")["objects"]
            if not any(o["properties"][0]["value"] == "Boss" for o in points):
                ids = Ids(d["nextobjectid"])
                points.append(point(ids, 1296.0, 976.0, "Boss"))
                d["nextobjectid"] = ids.n
            if not any(o["properties"][0]["value"] == "Player" and o["properties"][1]["value"] == 1
                       for o in points):
                ids = Ids(d["nextobjectid"])
                points.append(point(ids, 2416.0, 944.0, "Player", 1))
                d["nextobjectid"] = ids.n
            if mp == "Map2":
                z = layer(d, "ZuDang")["data"]
                for y in (35, 36):
                    for x in (0, 1, 2):
                        z[y * 80 + x] = 0
            save(mp, d)
        else:
            build_field(mp, lo, look, prev, 0, 0, nxt, seed=chain.index(mp) + 3)
