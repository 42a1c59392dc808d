#!/usr/bin/env python3
"""Draws the fireworks over the new year's threshing floor.

A big firework is three pictures laid one over another and opened one after another: a bright heart,
a burst of rays with a star at each tip, and an outer ring of stars that trail as they fall. Three
colourings give content/scenery/new_year/firework_<a|b|c>_<1|2|3>.svg. A small firework is one
picture (small_firework_1..3.svg) and a sparkle one cluster of twinkling stars (sparkle_1..2.svg).
All are centred, 100 units to a world unit. Run it from anywhere; it writes the same files every time.
"""
import math
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "scenery",
                   "new_year")

# heart, rays, outer stars, and the pale middle
COLOURINGS = {
    "a": ("#ffe08a", "#ff8a3a", "#ff4a3a", "#fff6d8"),   # gold into red
    "b": ("#d8f4ff", "#6ad0ff", "#b890ff", "#ffffff"),   # ice into violet
    "c": ("#fff0a0", "#7ae87a", "#ff7ab8", "#fffbe0"),   # jade and peach
}
SMALL = [("#ffd060", "#ff6040"), ("#a0e8ff", "#ffffff"), ("#ff90c8", "#ffe080")]


def svg(comment, half, body):
    size = 2 * half
    return (f"<!-- {comment} Centred. -->\n"
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-half} {-half} {size} {size}">\n'
            f"{body}</svg>\n")


def point(r, a):
    return f"{r * math.cos(a):.1f} {r * math.sin(a):.1f}"


def heart(c, mid):
    rays = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        r = 105 if i % 2 else 70
        rays.append(f"M{point(22, a)}L{point(r, a)}")
    return (f'<circle r="58" fill="{c}" fill-opacity="0.35"/>\n'
            f'<path fill="none" stroke="{c}" stroke-width="14" stroke-linecap="round" d="{"".join(rays)}"/>\n'
            f'<circle r="30" fill="{c}"/>\n<circle r="16" fill="{mid}"/>\n')


def rays(c, tip, count, inner, outer, rng):
    lines, stars = [], []
    for i in range(count):
        a = 2 * math.pi * (i + 0.5 * (i % 2)) / count
        r = outer * (0.86 if i % 2 else 1) + rng.uniform(-8, 8)
        lines.append(f"M{point(inner, a)}L{point(r - 12, a)}")
        x, y = r * math.cos(a), r * math.sin(a)
        stars.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{14 if i % 2 else 17}"/>')
    return (f'<path fill="none" stroke="{c}" stroke-width="11" stroke-linecap="round" stroke-opacity="0.9" d="{"".join(lines)}"/>\n'
            f'<g fill="{tip}">{"".join(stars)}</g>\n')


def falling_stars(c, count, r, rng):
    tails, stars = [], []
    for i in range(count):
        a = 2 * math.pi * i / count + rng.uniform(-0.04, 0.04)
        x, y = r * math.cos(a), r * math.sin(a)
        # SVG's y runs down: the tails droop below each star.
        drop = 40 + 30 * (1 + math.sin(a)) / 2
        tails.append(f"M{x:.1f} {y:.1f}q{-x * 0.06:.1f} {drop * 0.5:.1f} {-x * 0.1:.1f} {drop:.1f}")
        stars.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rng.choice((10, 12, 14))}"/>')
    return (f'<path fill="none" stroke="{c}" stroke-width="8" stroke-linecap="round" stroke-opacity="0.7" d="{"".join(tails)}"/>\n'
            f'<g fill="{c}">{"".join(stars)}</g>\n')


def twinkle(x, y, r, c):
    s = r * 0.22
    return (f'<path fill="{c}" d="M{x} {y - r}Q{x + s} {y - s} {x + r} {y}Q{x + s} {y + s} {x} {y + r}'
            f'Q{x - s} {y + s} {x - r} {y}Q{x - s} {y - s} {x} {y - r}Z"/>\n')


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    rng = random.Random(2027)
    for key, (core, ray, outer, mid) in COLOURINGS.items():
        write(f"firework_{key}_1", svg("A big firework's heart, first to open.", 120, heart(core, mid)))
        count = 20 if key == "b" else 24
        body = rays(ray, core, count, 60, 250, rng)
        if key == "b":
            body += rays(outer, mid, count, 40, 150, rng)
        write(f"firework_{key}_2", svg("A big firework's rays, each with a star at its tip.", 280, body))
        body = falling_stars(outer, 36, 310, rng)
        if key == "c":
            body += falling_stars(ray, 24, 220, rng)
        write(f"firework_{key}_3", svg("A big firework's outer stars, trailing as they fall.", 400, body))
    for i, (ray, tip) in enumerate(SMALL, 1):
        body = heart(tip, "#ffffff").replace('r="58"', 'r="40"') + rays(ray, tip, 16, 40, 140, rng)
        write(f"small_firework_{i}", svg("A small firework, opened all at once.", 160, body))
    for i in (1, 2):
        body = "".join(
            twinkle(rng.randint(-120, 120), rng.randint(-80, 80), rng.choice((18, 24, 30, 40)),
                    rng.choice(("#fff6c0", "#ffe080", "#ffffff"))) for _ in range(7 + 2 * i))
        write(f"sparkle_{i}", svg("Stars that twinkle where a firework has faded.", 160, body))


if __name__ == "__main__":
    main()
