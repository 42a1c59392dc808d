#!/usr/bin/env python3
"""Draws the dune of 滑沙坡 and lays out its ground: one line of crests and hollows gives both the
chain the hero slides on and the face of sand under it.

Writes content/scenery/slide/face_N.svg (the surface, in columns), content/scenery/slide/body.svg
(the sand below, which repeats) and content/maps/props/sand_slope.json. Run it from anywhere; it
writes the same files every time.
"""
import math
import os
import random

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")

# Crests and hollows, in world units, from the lip of the plateau to the foot. The sand between two
# of them runs as half a wave, so every one is level.
TURNS = [(62.5, 0.3), (102, -19), (114, -16), (140, -27), (152, -24.5), (178, -34), (190, -31.5),
         (216, -40), (228, -38), (300, -53.5), (316, -53.5)]
COLUMN = 16                   # width of one picture of the face
GRID = 16                     # the sand below repeats in squares this size
FIRST_COLUMN, LAST_COLUMN = 60, 316
# The deep sand reaches under the plateau, the face and the floor at the foot, each below the ground
# strip there, so that it never hides a floor.
BODY_LEFT, BODY_RIGHT, BODY_BOTTOM = -4, 396, -96
PLATEAU_BELOW, FOOT_BELOW = -15, -66
PLATEAU_FRONT, FOOT_FRONT = -7.5, -58.5
STEP = 0.5                    # between points of the chain

OUTLINE = "#33201a"
BODY = "#c48a4a"
# The last band is the deep sand itself, so that the face runs into it without a seam.
BANDS = [(0, "#f4dca4"), (1.1, "#e8c07e"), (2.6, "#daa862"), (4.6, BODY)]


def height(x):
    if x <= TURNS[0][0]:
        # The lip rounds over towards the plateau.
        return TURNS[0][1] - 1.3 * ((TURNS[0][0] - x) / 2.7) ** 2
    for (x0, y0), (x1, y1) in zip(TURNS, TURNS[1:]):
        if x <= x1:
            t = (x - x0) / (x1 - x0)
            return y0 + (y1 - y0) * (1 - math.cos(math.pi * t)) / 2
    return TURNS[-1][1]


def fmt(v):
    return f"{v:.1f}".rstrip("0").rstrip(".")


def column_floor(x0):
    """The grid line below the lowest sand of a column, with room for the bands."""
    lowest = min(height(x0 + i * 0.25) for i in range(COLUMN * 4 + 1))
    return GRID * math.floor((lowest - BANDS[-1][0] - 1.5) / GRID)


def face(x0, rng):
    floor = column_floor(x0)
    top = max(height(x0 + i * 0.25) for i in range(COLUMN * 4 + 1)) + 0.6
    # Picture units: 100 to a world unit, y down, origin at the column's top left corner on the grid.
    def px(x, y):
        return f"{fmt((x - x0) * 100)} {fmt(-(y - floor) * 100)}"

    xs = [x0 - 0.2 + i * 0.25 for i in range(int((COLUMN + 0.4) / 0.25) + 1)]
    parts = [f'<!-- The face of the dune of 滑沙坡, {x0} to {x0 + COLUMN} along it. Made by tools/scenery/sand_slope.py. -->',
             f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 {fmt(-(top - floor) * 100)} {COLUMN * 100 + 40} {fmt((top - floor) * 100 + 20)}">']
    for depth, colour in BANDS:
        line = " L".join(px(x, height(x) - depth) for x in xs)
        parts.append(f'<path fill="{colour}" d="M{line} L{px(xs[-1], floor - 0.2)} L{px(xs[0], floor - 0.2)}Z"/>')
    # Wind ripples along the sand, and its crest line.
    for _ in range(10):
        x = x0 + rng.uniform(0.5, COLUMN - 3)
        length = rng.uniform(1.2, 2.6)
        depth = rng.uniform(0.3, 4)
        pts = [(x + i * length / 6, height(x + i * length / 6) - depth - 0.08 * math.sin(i)) for i in range(7)]
        d = " L".join(px(a, b) for a, b in pts)
        shade = "#fff4d0" if depth < 2 else "#9a6030"
        opacity = "0.55" if depth < 2 else "0.3"
        parts.append(f'<path fill="none" stroke="{shade}" stroke-opacity="{opacity}" stroke-width="7" stroke-linecap="round" d="M{d}"/>')
    # Pebbles and scrub caught in the sand.
    for _ in range(4):
        x = x0 + rng.uniform(0.8, COLUMN - 0.8)
        y = height(x) - rng.uniform(1.8, 5)
        r = rng.uniform(6, 14)
        parts.append(f'<ellipse cx="{px(x, y).split()[0]}" cy="{px(x, y).split()[1]}" rx="{fmt(r * 1.5)}" ry="{fmt(r)}" '
                     f'fill="#a86a3a" stroke="{OUTLINE}" stroke-width="3"/>')
    crest = " L".join(px(x, height(x)) for x in xs)
    if x0 == FIRST_COLUMN:
        # The flank that rises from the plateau's floor.
        crest = f"{px(xs[0], PLATEAU_FRONT)} L{crest}"
    if x0 + COLUMN == LAST_COLUMN:
        # And the one that drops to the floor at the foot, too deep to climb.
        crest = f"{crest} L{px(xs[-1], FOOT_FRONT)}"
    parts.append(f'<path fill="none" stroke="{OUTLINE}" stroke-width="5" stroke-linejoin="round" d="M{crest}"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n", floor, top


def body(rng):
    parts = ['<!-- Deep sand under the dune of 滑沙坡; it repeats both ways. Made by tools/scenery/sand_slope.py. -->',
             f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 {-GRID * 100} {GRID * 100} {GRID * 100}">',
             f'<rect x="-10" y="{-GRID * 100 - 10}" width="{GRID * 100 + 20}" height="{GRID * 100 + 20}" fill="{BODY}"/>']
    for _ in range(18):
        x = rng.uniform(100, GRID * 100 - 400)
        y = rng.uniform(-GRID * 100 + 100, -100)
        w = rng.uniform(160, 300)
        parts.append(f'<path fill="none" stroke="#9a6030" stroke-opacity="0.28" stroke-width="7" stroke-linecap="round" '
                     f'd="M{fmt(x)} {fmt(y)}q{fmt(w / 2)} -18 {fmt(w)} 0"/>')
    for _ in range(6):
        x = rng.uniform(80, GRID * 100 - 80)
        y = rng.uniform(-GRID * 100 + 80, -80)
        parts.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rng.uniform(12, 22))}" ry="{fmt(rng.uniform(8, 12))}" '
                     f'fill="#a86a3a" fill-opacity="0.7"/>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main():
    rng = random.Random(206)
    slide = os.path.join(ROOT, "scenery", "slide")
    os.makedirs(slide, exist_ok=True)
    faces, bodies = [], []
    floors = {}
    for i, x0 in enumerate(range(FIRST_COLUMN, LAST_COLUMN, COLUMN)):
        text, floor, _ = face(x0, rng)
        with open(os.path.join(slide, f"face_{i}.svg"), "w") as out:
            out.write(text)
        floors[x0] = floor
        faces.append(f'      {{ "position": [{x0}, {floor}], "Sprite": {{ "picture": "scenery/slide/face_{i}" }} }}')
    with open(os.path.join(slide, "body.svg"), "w") as out:
        out.write(body(rng))
    for x0 in range(BODY_LEFT, BODY_RIGHT, GRID):
        top = floors.get(x0, PLATEAU_BELOW if x0 < FIRST_COLUMN else FOOT_BELOW)
        for y in range(top - GRID, BODY_BOTTOM - 1, -GRID):
            bodies.append(f"[{x0}, {y}]")

    x, points = TURNS[0][0], []
    while x < TURNS[-1][0] + 1e-6:
        points.append(f"[{fmt(x)}, {height(x):.3f}]")
        x += STEP
    rows = [", ".join(points[i:i + 8]) for i in range(0, len(points), 8)]
    chain = ",\n        ".join(rows)
    face_list = ",\n".join(faces)
    body_list = ", ".join(bodies)
    text = f"""// The dune of 滑沙坡: the line the hero slides down, the face of sand over it and the deep sand
// below. Made by tools/scenery/sand_slope.py; change that and run it again.
{{
  "name": "SandSlope",
  "children": [
    {{
      "name": "Ground", "layer": 0,
      "Collider": {{ "shape": "Chain", "friction": 0, "points": [
        {chain}
      ] }}
    }},
    {{ "name": "Body", "draw": "Ground", "Sprite": {{ "picture": "scenery/slide/body" }}, "copies": [{body_list}] }},
    {{ "name": "Face", "draw": "Ground", "children": [
{face_list}
    ] }}
  ]
}}
"""
    with open(os.path.join(ROOT, "maps", "props", "sand_slope.json"), "w") as out:
        out.write(text)
    for probe in (100, 125, 135, 165, 172, 200, 210, 245, 262, 280):
        print(f"surface at {probe}: {height(probe):.2f}")


if __name__ == "__main__":
    main()
