#!/usr/bin/env python3
"""Draws 二姐's great web, strung across the back of her terrace.

An orb web too wide to draw from the small motif (its strands would thicken with the scale): spokes from
the hub to anchor points on a wobbling oval, a spiral that sags between the spokes, a few rings broken
where something struggled through, dew on the threads and a faint shadow that lifts them off the sky.
It writes content/scenery/silk_forest/great_web.svg, centred on the hub, 100 units to a world unit.
Run it from anywhere; it writes the same file every time.
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "scenery",
                   "silk_forest", "great_web.svg")

RX, RY = 1000, 560    # half width and half height of the outline
POST = 1020           # where the terrace's pillars stand, to either side of the hub
SPOKES = 17
RINGS = 15
SAG = 0.9             # how far a ring's thread dips towards the hub between two spokes


def main():
    rng = random.Random(4031)
    angles = [2 * math.pi * (i + rng.uniform(-0.25, 0.25)) / SPOKES for i in range(SPOKES)]
    reach = [rng.uniform(0.86, 1.0) for _ in angles]
    ends = [(RX * r * math.cos(a), RY * r * math.sin(a)) for a, r in zip(angles, reach)]

    spokes = " ".join(f"M0 0L{x:.0f} {y:.0f}" for x, y in ends)
    # the frame: the outer spokes are tied off to the pillars, the upper ones to each other
    frame = []
    for x, y in ends:
        if abs(x) > 0.55 * RX:
            frame.append(f"M{x:.0f} {y:.0f}L{math.copysign(POST, x):.0f} {y * 1.15 - 40:.0f}")
    spokes += " " + " ".join(frame)
    rings = []
    torn = {(3, 4), (4, 4), (4, 5), (10, 11), (11, 11), (11, 12), (12, 12)}
    for k in range(1, RINGS + 1):
        f = (k + rng.uniform(-0.15, 0.15)) / (RINGS + 0.6)
        pts = [(x * f, y * f) for x, y in ends]
        d = []
        for i in range(SPOKES):
            if (i, k) in torn:
                continue
            (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % SPOKES]
            cx, cy = (x0 + x1) / 2 * SAG, (y0 + y1) / 2 * SAG
            d.append(f"M{x0:.0f} {y0:.0f}Q{cx:.0f} {cy:.0f} {x1:.0f} {y1:.0f}")
        rings.append("".join(d))
    # loose ends of the torn threads, hanging down
    loose = []
    for i, k in sorted(torn):
        f = k / (RINGS + 0.6)
        x, y = ends[i][0] * f, ends[i][1] * f
        loose.append(f"M{x:.0f} {y:.0f}q{rng.uniform(-12, 12):.0f} {rng.uniform(40, 70):.0f} "
                     f"{rng.uniform(-20, 20):.0f} {rng.uniform(90, 140):.0f}")
    dew = []
    for _ in range(60):
        i = rng.randrange(SPOKES)
        f = rng.uniform(0.2, 0.95)
        dew.append(f'<circle cx="{ends[i][0] * f:.0f}" cy="{ends[i][1] * f:.0f}" '
                   f'r="{rng.uniform(3, 6):.1f}"/>')

    web = (f'  <path stroke-width="6" d="{spokes}"/>\n'
           f'  <path stroke-width="4.4" d="{"".join(rings)}"/>\n'
           f'  <path stroke-width="3.6" d="{"".join(loose)}"/>\n')
    body = (
        '<!-- the shadow -->\n'
        '<g fill="none" stroke="#4a2c38" stroke-opacity="0.3" stroke-linecap="round" '
        'transform="translate(6 8)">\n' + web + '</g>\n'
        '<!-- the threads, then the hub where she sits -->\n'
        '<g fill="none" stroke="#fbf2e0" stroke-opacity="0.92" stroke-linecap="round">\n' + web + '</g>\n'
        '<g fill="#fbf2e0" fill-opacity="0.85">\n ' + "".join(dew) + '\n</g>\n'
        '<ellipse rx="46" ry="30" fill="#f1e6d0" fill-opacity="0.9" stroke="#c8b49a" stroke-width="4"/>\n'
        '<path fill="none" stroke="#c8b49a" stroke-width="3" d="M-40 -8Q0 6 40 -8M-34 12Q0 22 34 10"/>\n')
    w, h = RX + 40, RY + 160
    svg = ("<!-- 二姐's great web, strung across the back of her terrace: spokes, a sagging spiral torn in "
           "two places,\n     dew on the threads. Centred on the hub. Made by tools/scenery/great_web.py. -->\n"
           f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-w} {-RY - 100} {2 * w} {RY + 100 + h}">\n'
           + body + "</svg>\n")
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
