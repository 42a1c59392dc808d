#!/usr/bin/env python3
"""Draws the wall of storm cloud that closes the sky over 云海 while the bats hold it.

One tall bank of billows: round arcs up the left side and down the right, each a half circle, their
sizes taken in turn from a short list so the two sides never line up; an inner arc inside each billow,
curls cut in pale lines, a rim of lamp-gold on the lit side and a few bolts of lightning.
It writes content/scenery/sky_sea/storm_wall.svg, 3.8 x 18.6, pivot at its foot in the middle.
Run it from anywhere; it writes the same file every time.
"""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "scenery",
                   "sky_sea", "storm_wall.svg")

H = 1860                                          # the height, in picture units
SIZES = [170, 200, 150, 190, 210, 160, 195, 175, 205]
CURL = "q30 -34 66 -10q18 22 -6 34q-22 6 -24 -14"
CURLS = [(-120, -100), (50, -330), (-130, -560), (60, -760), (-120, -980), (40, -1180), (-120, -1400),
         (60, -1590), (-90, -1780)]
BOLTS = [(-10, -420, 1), (40, -880, 0.9), (-30, -1280, 1.1), (30, -1680, 0.85), (50, -150, 0.7)]


def billows(sign):
    """The billows of one side, bottom to top: (foot, top, index)."""
    out, y, i = [], 0, 0
    while y > -H + 60:
        s = min(SIZES[(i * (2 if sign > 0 else 1) + (3 if sign > 0 else 0)) % len(SIZES)], y + H - 60)
        out.append((y, y - s, i))
        y -= s
        i += 1
    return out


def base_x(sign, i):
    return sign * (78 + (i % 2) * 10)


def main():
    left, right = billows(-1), billows(1)
    d = ["M-40 0", "L-78 0"]
    for (y0, y1, i) in left:
        x, r = base_x(-1, i), (y0 - y1) / 2
        d.append(f"L{x} {y0:.0f}A{r:.0f} {r:.0f} 0 0 1 {x} {y1:.0f}")
    d.append(f"L-78 {-H+60}A80 80 0 0 1 0 {-H+5}A78 78 0 0 1 78 {-H+60}")
    for (y0, y1, i) in reversed(right):
        x, r = base_x(1, i), (y0 - y1) / 2
        d.append(f"L{x} {y1:.0f}A{r:.0f} {r:.0f} 0 0 1 {x} {y0:.0f}")
    d.append("L78 0Z")
    outline = "".join(d)
    curls = "".join(f'<path d="M{x} {y}{CURL}"/>' for x, y in CURLS)
    inner = []
    for (y0, y1, i) in left:
        x, r, m = base_x(-1, i), (y0 - y1) / 2 * 0.72, (y0 + y1) / 2
        inner.append(f'<path d="M{x+14} {m+r:.0f}A{r:.0f} {r:.0f} 0 0 1 {x+14} {m-r:.0f}"/>')
    for (y0, y1, i) in right:
        x, r, m = base_x(1, i), (y0 - y1) / 2 * 0.72, (y0 + y1) / 2
        inner.append(f'<path d="M{x-14} {m-r:.0f}A{r:.0f} {r:.0f} 0 0 1 {x-14} {m+r:.0f}"/>')
    bolts = "".join(f'<path transform="translate({x} {y}) scale({s})" d="M0 0l-40 100l36 -6l-46 126l84 -136l-38 6l38 -90Z"/>'
                    for x, y, s in BOLTS)
    svg = f'''<!-- The wall of storm cloud that closes the sky while the bats hold it: one towering bank of ink-dark
     billows, round as cut paper, lit gold at the rim by the lamp and shot through with lightning.
     It goes when the battle is over. Pivot at its foot, in the middle; 3.8 x 18.6. -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="-190 -1860 380 1860">
<linearGradient id="storm" gradientUnits="userSpaceOnUse" x1="-190" y1="0" x2="190" y2="0"><stop offset="0" stop-color="#463a58"/><stop offset="0.45" stop-color="#5e5074"/><stop offset="1" stop-color="#2c2438"/></linearGradient>
<linearGradient id="rim" gradientUnits="userSpaceOnUse" x1="-190" y1="0" x2="190" y2="0"><stop offset="0" stop-color="#f0c070" stop-opacity="0.85"/><stop offset="0.3" stop-color="#f0c070" stop-opacity="0"/></linearGradient>
<g stroke-linejoin="round" stroke-linecap="round">
 <path fill="url(#storm)" stroke="#1e1a28" stroke-width="6" d="{outline}"/>
 <path fill="url(#rim)" stroke="none" d="{outline}"/>
 <g fill="none" stroke="#9a8cb8" stroke-width="4" stroke-opacity="0.7">{"".join(inner)}</g>
 <g fill="none" stroke="#f0d9a8" stroke-width="4.5" stroke-opacity="0.8">{curls}</g>
 <g fill="#f6d46a" stroke="#8a5a16" stroke-width="3.5">{bolts}</g>
</g>
</svg>
'''
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
