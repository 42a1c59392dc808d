#!/usr/bin/env python3
"""Writes the frozen poses of 雪僵尸 (content/puppets/chapter3/snow_zombie_still_N.svg).

Each pose is the puppet's own parts, repeated from its sheet and turned at its joints by hand-set
angles, with a shell of ice, a crust of frost and a drift of snow laid over it. Run it again after
changing the sheet's cells or a pose here."""
import os

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), '../../content/puppets/chapter3')
# The pivots of the sheet's cells, as in the biped rig.
PIVOTS = {'head': (140, 220), 'torso': (450, 220), 'skirt': (750, 80), 'arm': (75, 360),
          'forearm': (225, 360), 'hand': (375, 400), 'thigh': (525, 360), 'shin': (675, 360),
          'foot': (810, 400), 'cape': (340, 660)}


def part(name):
    x, y = PIVOTS[name]
    return f'<use href="snow_zombie.svg#{name}" transform="translate({-x} {-y})"/>'


# Three bones down from a joint: upper, lower and end, each turned from its parent.
def chain(at, angles, names, lengths):
    opened = f'<g transform="translate({at[0]} {at[1]}) rotate({angles[0]})">{part(names[0])}'
    opened += f'<g transform="translate(0 {lengths[0]}) rotate({angles[1]})">{part(names[1])}'
    opened += f'<g transform="translate(0 {lengths[1]}) rotate({angles[2]})">{part(names[2])}'
    return opened + '</g></g></g>'


def leg(at, angles):
    return chain(at, angles, ('thigh', 'shin', 'foot'), (62, 58))


def arm(at, angles):
    return chain(at, angles, ('arm', 'forearm', 'hand'), (50, 52))


def figure(hip, torso, head, near_arm, far_arm, near_leg, far_leg, cape):
    turn = f'<g transform="translate(0 -6) rotate({torso})">'
    return '\n '.join([
        f'<g transform="translate({hip[0]} {hip[1]})">',
        f'{turn}<g transform="translate(-12 -72) rotate({cape})">{part("cape")}</g>{arm((14, -60), far_arm)}</g>',
        leg((7, 0), far_leg),
        leg((-7, 0), near_leg),
        f'{turn}{part("torso")}<g transform="translate(4 -78) rotate({head})">{part("head")}</g></g>',
        f'<g transform="translate(0 -8)">{part("skirt")}</g>',
        f'{turn}{arm((-13, -60), near_arm)}</g>',
        '</g>'])


POSES = {
    1: ('It froze reaching out for help, both claws before it.',
        dict(hip=(0, -132), torso=12, head=-6, near_arm=(-70, -14, 84), far_arm=(-80, -8, 88),
             near_leg=(8, -6, -2), far_leg=(-10, 8, 2), cape=-12),
        'M-58 0Q-66 -60 -42 -96L-26 -70L-10 -110L8 -74L24 -102L34 -66L50 -84Q62 -40 56 0Z',
        'M-24 -216Q0 -232 30 -214Q18 -206 4 -210Q-10 -204 -24 -216Z'
        'M46 -182Q80 -192 118 -176Q100 -170 84 -174Q66 -168 46 -182Z',
        'M-96 2Q-84 -26 -50 -22Q-30 -44 0 -30Q30 -46 56 -22Q88 -26 100 2Z'),
    2: ('It froze bowed against the wind, one hand holding its hat on.',
        dict(hip=(0, -124), torso=24, head=14, near_arm=(-150, -30, 60), far_arm=(-20, -30, 70),
             near_leg=(16, -22, 6), far_leg=(-18, 10, 8), cape=-20),
        'M-60 0Q-70 -50 -50 -90L-34 -64L-18 -98L2 -70L20 -96L32 -60L52 -80Q64 -40 58 0Z',
        'M-30 -200Q-2 -222 34 -196Q20 -190 6 -194Q-12 -186 -30 -200Z'
        'M-70 -150Q-54 -168 -34 -160Q-44 -150 -54 -152Q-62 -144 -70 -150Z',
        'M-100 2Q-88 -30 -54 -26Q-30 -50 2 -34Q32 -52 60 -26Q92 -30 104 2Z'),
    3: ('It froze crying to the sky, one claw raised before it and the other at its beads.',
        dict(hip=(0, -132), torso=-6, head=-22, near_arm=(-30, -70, 60), far_arm=(-165, -12, 0),
             near_leg=(4, -4, 0), far_leg=(-6, 6, 0), cape=4),
        'M-56 0Q-64 -56 -44 -92L-28 -68L-12 -104L6 -72L22 -98L32 -64L48 -82Q60 -40 54 0Z',
        'M-26 -222Q0 -240 28 -222Q16 -214 2 -218Q-12 -212 -26 -222Z'
        'M-30 -196Q-14 -210 4 -198Q-6 -192 -14 -194Q-22 -188 -30 -196Z',
        'M-94 2Q-82 -26 -48 -22Q-28 -44 2 -30Q30 -46 54 -22Q86 -26 98 2Z'),
}

for number, (note, pose, shell, frost, drift) in POSES.items():
    with open(os.path.join(HERE, f'snow_zombie_still_{number}.svg'), 'w') as out:
        out.write(f'''<!-- 雪僵尸 as a statue of frost: {note} Pivot at its feet.
     Written by tools/puppets/snow_zombie_still.py from the puppet's own parts. -->
<svg xmlns="http://www.w3.org/2000/svg" viewBox="-150 -400 300 410">
<ellipse cx="0" cy="0" rx="104" ry="10" fill="#2a3440" fill-opacity="0.2"/>
<g stroke="#1f2430" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round">
 {figure(**pose)}
</g>
<path fill="#dff4ff" fill-opacity="0.42" stroke="#8fc4da" stroke-width="4" d="{shell}"/>
<path fill="#f4f9fc" stroke="#8fc4da" stroke-width="3" d="{frost}"/>
<path fill="#f4f9fc" stroke="#9cc4d8" stroke-width="4" d="{drift}"/>
</svg>
''')
