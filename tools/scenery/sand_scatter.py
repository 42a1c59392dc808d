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
    def scatter(count, xs, ys, draw):
        """Draws count marks at random places in the ranges xs and ys, in turn."""
        return "".join(draw(rng.uniform(*xs), rng.uniform(*ys)) for _ in range(count))

    def ripple(x, y):
        w = rng.uniform(60, 140) * (0.7 + y / 1600)
        return f'<path d="M{x:.0f} {y:.0f}q{w/2:.0f} {-rng.uniform(4, 9):.0f} {w:.0f} 0"/>'

    def tuft(x, y):
        s = 0.8 + y / 800
        blades = []
        for _ in range(rng.choice([3, 4, 5])):
            a, h = rng.uniform(-0.9, 0.9), rng.uniform(20, 36) * s
            blades.append(f'M{x:.0f} {y:.0f}q{a*h*0.3:.0f} {-h*0.5:.0f} {a*h:.0f} {-h:.0f}')
        return f'<path d="{"".join(blades)}"/>'

    def coin(x, y):
        s = 0.8 + y / 1200
        return f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{13*s:.0f}" ry="{6*s:.0f}"/>'

    ripples = scatter(50, (60, 3140), (40, 780), ripple)
    tufts = scatter(24, (60, 3140), (60, 790), tuft)
    coins = scatter(10, (80, 3120), (80, 760), coin)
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
