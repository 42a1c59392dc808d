#!/usr/bin/env python3
"""Makes the game's Ogg files from the scores and recipes in content/audio.

    tools/audio/render.py                     everything
    tools/audio/render.py westward click      only these

The same sources and the same tools give the same bytes. effects.recipes explains its own format.

A score is ABC, written on C D E G A and transposed to its key, with two kinds of comment that are read here:

    %master loudness=-21 reverb=55     once: the piece's level in dB, and the room from 0 to 100
    %mix flute level=-2 pan=0.3        once per voice: dB against the other voices, and left (-1) to right (1)

Every voice is measured and set to its level, so changing an instrument keeps the balance. General MIDI has no
opera gongs: the voice named "opera" plays recipes instead (OPERA_KIT).
"""

import functools
import math
import operator
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

AUDIO = Path(__file__).resolve().parents[2] / "content" / "audio"
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
PACKAGES = {"abc2midi": "abcmidi", "fluidsynth": "fluidsynth", "sox": "sox"}

RATE = 44100
CEILING = 0.79  # -2 dB, because Vorbis overshoots a little
WORKING_PEAK = 0.25  # sox clips at 1, and its filters can add gain
OGG_QUALITY = 4

OPERA_KIT = {
    60: "big_gong",  # C
    62: "small_gong",  # D
    64: "cymbals",  # E
    65: "choked_cymbals",  # F
    67: "hand_bell",  # G
    69: "clapper_drum",  # A
    71: "wooden_fish",  # B
}


class RenderError(Exception):
    pass


# ---- The tools


def check_tools():
    missing = [package for tool, package in PACKAGES.items() if not shutil.which(tool)]
    if not SOUND_FONT.exists():
        missing.append("fluid-soundfont-gm")
    if missing:
        raise RenderError("these Debian packages are needed: apt install " + " ".join(missing))


def run(*command, data=None):
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if result.returncode or b"clipped" in result.stderr:
        raise RenderError(f"{command[0]}: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


def raw(channels):
    return ["-t", "f32", "-r", RATE, "-c", channels, "-"]


def sox(samples, effects, channels=1):
    data = array("f", samples).tobytes()
    return array("f", run("sox", "-R", "-D", *raw(channels), *raw(channels), *effects.split(), data=data))


def write_ogg(path, samples, channels):
    path.parent.mkdir(exist_ok=True)
    # -R also fixes the stream's serial number.
    run("sox", "-R", "-D", *raw(channels), "-C", OGG_QUALITY, "--comment", "", path, data=array("f", samples).tobytes())
    print(f"{path.relative_to(AUDIO)}  {len(samples) / channels / RATE:.2f} s")


def synthesise(tracks, ticks_per_beat):
    """Plays MIDI tracks on the sound font, dry and in mono."""
    with tempfile.TemporaryDirectory() as folder:
        midi, sound = Path(folder, "in.mid"), Path(folder, "out.raw")
        chunks = b"".join(b"MTrk" + struct.pack(">I", len(track)) + track for track in tracks)
        midi.write_bytes(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), ticks_per_beat) + chunks)
        run("fluidsynth", "-niq", "-R0", "-C0", "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-T", "raw", "-O", "float", "-F", sound, SOUND_FONT, midi)
        stereo = array("f", sound.read_bytes())
    return list(map(operator.add, stereo[0::2], stereo[1::2]))


# ---- Samples


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def scaled(samples, factor):
    return [sample * factor for sample in samples]


def peak(samples):
    return max(map(abs, samples))


def with_peak(samples, level):
    return scaled(samples, level / peak(samples))


def add(mix, samples, start=0):
    end = start + len(samples)
    mix.extend([0.0] * (end - len(mix)))
    mix[start:end] = map(operator.add, mix[start:end], samples)


def powers(samples, channels=1):
    """The power of every 0.2 s, weighted as the ear does: less for rumble, more for treble."""
    scale = peak(samples) / WORKING_PEAK
    heard = sox(scaled(samples, 1 / scale), "highpass -1 100 treble 4 2000", channels)
    size = frames(0.2) * channels
    blocks = (heard[start:start + size] for start in range(0, len(heard), size // 4))
    return [sum(map(operator.mul, block, block)) / size * scale**2 for block in blocks]


def playing_level(samples, channels=1):
    """The RMS level, leaving out the rests."""
    blocks = powers(samples, channels)
    gate = max(blocks) / 30
    playing = [power for power in blocks if power > gate]
    return math.sqrt(sum(playing) / len(playing))


def limited(samples):
    """Rounds off the few peaks that would pass the ceiling."""
    knee = CEILING * 0.6
    room = CEILING - knee
    return [s if abs(s) <= knee else math.copysign(knee + room * math.tanh((abs(s) - knee) / room), s) for s in samples]


def trimmed(samples, tail_decibels):
    """Drops the silence at both ends and fades what is left of the tail."""
    top = peak(samples)
    onset, tail = top * gain(-40), top * gain(tail_decibels)
    first = next(i for i, sample in enumerate(samples) if abs(sample) > onset)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > tail)
    kept = samples[first:last + 1]
    return [sample * min(1, i / 16, (len(kept) - i) / (len(kept) * 0.1)) for i, sample in enumerate(kept)]


# ---- The sources of a recipe's layers. Noise is seeded, so that it repeats.


def envelope(length, swell):
    count = frames(length)
    rise = max(1, round(count * swell))
    return [math.sin(i / rise * math.pi / 2) for i in range(rise)] + [
        (1 - i / (count - rise)) ** 2.2 for i in range(count - rise)]


def contour(length, pitches):
    count = frames(length)
    points = (*pitches, pitches[-1])
    for i in range(count):
        index, part = divmod(i / count * (len(pitches) - 1), 1)
        here, there = points[int(index)], points[int(index) + 1]
        yield here * (there / here) ** part


def wind(noise, length, swell, q, *pitches):
    low = band = soft = 0.0
    for level, hz in zip(envelope(length, swell), contour(length, pitches)):
        step = 2 * math.sin(math.pi * hz / RATE)
        low += step * band
        band += step * (noise.random() - 0.5 - low - band / q)
        soft += min(1, 2 * step) * (band - soft)  # takes the hiss off the top
        yield level * soft / math.sqrt(hz)


def tone(_noise, length, swell, *pitches):
    phase = 0.0
    for level, hz in zip(envelope(length, swell), contour(length, pitches)):
        phase += math.tau * hz / RATE
        yield level * math.sin(phase)


def voice(noise, length, swell, rough, *pitches):
    phase, speed, strength = 0.0, 1.0, 1.0
    for level, hz in zip(envelope(length, swell), contour(length, pitches)):
        phase += speed * hz / RATE
        if phase >= 1:  # a rough throat makes no two pulses alike
            phase -= 1
            speed = 1 + rough * 0.5 * (noise.random() - 0.5)
            strength = 1 - rough * 0.8 * noise.random()
        yield level**0.6 * strength * sum(math.sin(math.tau * phase * n) / n for n in range(1, 25))


def crackle(noise, length, swell, rate):
    pop = 1.0
    for level in envelope(length, swell):
        pop = max(pop, 0.3 + 0.7 * noise.random()) if noise.random() < rate / RATE else pop * 0.988
        yield level * pop * (noise.random() - 0.5)


def ring(noise, length, bend, *partials):
    count = frames(length)
    mix = []
    for rank, hz in enumerate(partials):
        phase = noise.random() * math.tau
        partial = []
        for i in range(count):
            age = i / count
            phase += math.tau * hz * (bend + (1 - bend) * math.exp(-9 * age)) / RATE
            partial.append(math.sin(phase) * math.exp(-(3.5 + 0.7 * rank) * age) * (1 - age) * min(1, i / 30))
        add(mix, scaled(partial, 1 / (1 + 0.45 * rank)))
    return mix


def notes(program, step, hold, *keys):
    channel, program = (9, 0) if program == "drums" else (0, int(program))
    events = [(0, bytes([0xC0 | channel, program]))]
    for index, key in enumerate(keys):
        start = index * float(step)
        events.append((start, bytes([0x90 | channel, int(key), 100])))
        events.append((start + float(hold), bytes([0x80 | channel, int(key), 0])))
    events.sort(key=operator.itemgetter(0))
    events.append((events[-1][0] + 1.5, b"\xff\x2f\x00"))
    track, now = b"", 0
    for seconds, message in events:
        wait = round(seconds * 1000) - now
        track += bytes([0x80 | wait >> 7, wait & 0x7F]) + message
        now += wait
    return trimmed(synthesise([track], 500), -55)  # a tick is a millisecond at the default tempo


GENERATORS = {source.__name__: source for source in (wind, tone, voice, crackle, ring)}


# ---- Effects


class Recipe:
    def __init__(self, loudness, effects):
        self.loudness = loudness
        self.effects = effects
        self.layers = []  # (line number, words, sox effects)


@functools.cache
def recipes():
    found, recipe = {}, None
    for number, line in enumerate((AUDIO / "effects.recipes").read_text("utf-8").splitlines(), 1):
        text, _, effects = line.partition("#")[0].partition("|")
        heading = re.fullmatch(r"\[(\w+)\]\s*(-\d+(?:\.\d+)?)?", text.strip())
        if heading and heading[1] not in found:
            recipe = found[heading[1]] = Recipe(heading[2] and float(heading[2]), effects)
        elif recipe and len(text.split()) >= 4:
            recipe.layers.append((number, text.split(), effects))
        elif text.strip():
            raise RenderError(f"effects.recipes:{number}: expected a new [name], or START GAIN SOURCE ...")
    return found


def layer(source, arguments, seed):
    if source == "use":
        return cook(*arguments)
    if source == "notes":
        return notes(*arguments)
    return list(GENERATORS[source](random.Random(seed), *map(float, arguments)))


@functools.cache
def cook(name):
    recipe, mix = recipes()[name], []
    for index, (number, (start, level, source, *arguments), effects) in enumerate(recipe.layers):
        try:
            samples = layer(source, arguments, f"{name} {index}")
            if effects:
                samples = sox(with_peak(samples, WORKING_PEAK / 2), effects)
            add(mix, with_peak(samples, gain(float(level))), frames(float(start)))
        except (KeyError, TypeError, ValueError, RenderError) as error:
            raise RenderError(f"effects.recipes:{number}: {error!r}") from error
    return sox(with_peak(mix, WORKING_PEAK), f"pad 0 2 {recipe.effects}") if recipe.effects else mix


def render_effect(name):
    samples = trimmed(sox(with_peak(cook(name), WORKING_PEAK), "highpass 35 lowpass 9000"), -50)
    level = gain(recipes()[name].loudness) / math.sqrt(max(powers(samples)))
    write_ogg(AUDIO / "effects" / f"{name}.ogg", limited(scaled(samples, level)), 1)


# ---- Music


def compile_score(path):
    """Gives the MIDI tracks (the tempo, then one for each voice) and the ticks in a beat."""
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder, "score.mid")
        report = run("abc2midi", path, "-o", midi).decode()
        if re.search("warning|error", report, re.IGNORECASE):  # short bars and unequal voices among them
            raise RenderError(f"{path.name}:\n{report}")
        data = midi.read_bytes()
    tracks, at = [], 14
    while at < len(data):
        size = int.from_bytes(data[at + 4:at + 8], "big")
        tracks.append(data[at + 8:at + 8 + size])
        at += 8 + size
    return tracks, int.from_bytes(data[12:14], "big")


def midi_events(track):
    """Yields (tick, status, data). abc2midi writes every status byte, so there is no running status."""
    stream = iter(track)

    def number(byte):
        value = byte & 0x7F
        while byte & 0x80:
            byte = next(stream)
            value = value << 7 | byte & 0x7F
        return value

    tick = 0
    for byte in stream:
        tick += number(byte)
        status = next(stream)
        if status == 0xFF:
            status = status << 8 | next(stream)
            size = number(next(stream))
        else:
            size = 1 if status >> 4 in (0xC, 0xD) else 2
        yield tick, status, bytes(next(stream) for _ in range(size))


def play_opera_kit(track, seconds_per_tick):
    mix = []
    for tick, status, data in midi_events(track):
        if status >> 4 == 0x9 and data[1]:
            add(mix, scaled(cook(OPERA_KIT[data[0]]), (data[1] / 127) ** 2), frames(tick * seconds_per_tick))
    return mix


def folded(samples, length):
    """Lays whatever rings on past the end of the loop over its start."""
    loop = [0.0] * length
    for start in range(0, len(samples), length):
        add(loop, samples[start:start + length])
    return loop


def render_music(path):
    text = path.read_text("utf-8")
    master = re.search(r"^%master loudness=(\S+) reverb=(\S+)$", text, re.MULTILINE)
    voices = re.findall(r"^%mix (\S+) level=(\S+) pan=(\S+)$", text, re.MULTILINE)
    (tempo_track, *tracks), ticks_per_beat = compile_score(path)
    if not master or len(voices) != len(tracks):
        raise RenderError(f"{path.name}: expected one %master line, and a %mix line for each voice")

    tempo = next(data for _, status, data in midi_events(tempo_track) if status == 0xFF51)
    seconds_per_tick = int.from_bytes(tempo, "big") / 1e6 / ticks_per_beat
    # abc2midi ends each track a few ticks late.
    eighths = {round(list(midi_events(track))[-1][0] * 2 / ticks_per_beat) for track in tracks}
    if len(eighths) != 1:
        raise RenderError(f"{path.name}: the voices differ in length: {sorted(eighths)} eighths")
    length = frames(eighths.pop() * ticks_per_beat / 2 * seconds_per_tick)

    left, right = [], []
    for (name, level, pan), track in zip(voices, tracks):
        if name == "opera":
            stem = play_opera_kit(track, seconds_per_tick)
        else:
            stem = synthesise([tempo_track, track], ticks_per_beat)
        stem = folded(stem, length)
        factor = gain(float(level)) / playing_level(stem)
        angle = (float(pan) + 1) * math.pi / 4
        add(left, scaled(stem, factor * math.cos(angle)))
        add(right, scaled(stem, factor * math.sin(angle)))

    # The room hears the end of the loop first, so that the start carries its reverberation.
    dry = [sample for pair in zip(left, right) for sample in pair]
    lead_in = dry[-2 * frames(8):]
    room = f"highpass 50 treble -2 5000 reverb {master[2]} 55 90 100 15 -3"
    loop = sox(with_peak(lead_in + dry, WORKING_PEAK), room, 2)[len(lead_in):]
    level = gain(float(master[1])) / playing_level(loop, 2)
    write_ogg(AUDIO / "music" / f"{path.stem}.ogg", limited(scaled(loop, level)), 2)


def main(names):
    check_tools()
    scores = {path.stem: path for path in sorted((AUDIO / "scores").glob("*.abc"))}
    effects = [name for name, recipe in recipes().items() if recipe.loudness is not None]
    for name in names or [*effects, *scores]:
        if name in scores:
            render_music(scores[name])
        elif name in effects:
            render_effect(name)
        else:
            raise RenderError(f"no score or effect is called {name}")


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except RenderError as error:
        sys.exit(f"render.py: {error}")
