#!/usr/bin/env python3
"""Draws the marks on the golden kingdom's sand: ripples of darker sand, dry tufts and a few sunken coins.

Scattered from a fixed seed over one tile, kept clear of its ends so that the tiles meet without a seam;
nearer the front (lower in the picture) everything is drawn a little larger.
It writes content/scenery/golden/sand_scatter.svg, 32 x 8, pivot top left, like the ground it lies on.
Run it from anywhere; it writes the same file every time.
"""
import os
import random

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "scenery",
                   "golden", "sand_scatter.svg")


def main():
    rng = random.Random(211)
    out = []
    for _ in range(50):
        x, y = rng.uniform(60, 3140), rng.uniform(40, 780)
        w = rng.uniform(60, 140) * (0.7 + y / 1600)
        out.append(f'<path d="M{x:.0f} {y:.0f}q{w/2:.0f} {-rng.uniform(4, 9):.0f} {w:.0f} 0"/>')
    ripples = "".join(out)
    out = []
    for _ in range(24):
        x, y = rng.uniform(60, 3140), rng.uniform(60, 790)
        s = 0.8 + y / 800
        blades = []
        for _ in range(rng.choice([3, 4, 5])):
            a, h = rng.uniform(-0.9, 0.9), rng.uniform(20, 36) * s
            blades.append(f'M{x:.0f} {y:.0f}q{a*h*0.3:.0f} {-h*0.5:.0f} {a*h:.0f} {-h:.0f}')
        out.append(f'<path d="{"".join(blades)}"/>')
    tufts = "".join(out)
    out = []
    for _ in range(10):
        x, y = rng.uniform(80, 3120), rng.uniform(80, 760)
        s = 0.8 + y / 1200
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{13*s:.0f}" ry="{6*s:.0f}"/>')
    coins = "".join(out)
    svg = f'''<!-- Tileable over the golden kingdom's sand: ripples of darker sand, dry tufts and a few coins half sunk,
     so that the floor has marks as the screen's ground does. 32 x 8, pivot top left, like the ground. -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3200 800">
<g fill="none" stroke="#a87438" stroke-opacity="0.45" stroke-width="4.5" stroke-linecap="round">{ripples}</g>
<g fill="none" stroke="#7a5228" stroke-opacity="0.8" stroke-width="3.5" stroke-linecap="round">{tufts}</g>
<g fill="#f0bc48" stroke="#6a4418" stroke-width="3">{coins}</g>
</svg>
'''
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
