"""The instruments and the mixing desk for the game's music (stereo, 44.1 kHz).

Pure Python has to render millions of samples here, so the inner loops avoid
per-sample function calls: a sine (damped or not) is the running product of
one complex number (itertools.accumulate), long sustained tones are tiled
from a buffer that holds a whole number of cycles, and buses are arrays.
Everything is deterministic: no random numbers, no clocks.
"""

import cmath
import math
import operator
from array import array
from itertools import accumulate, repeat

RATE = 44100
TAU = 2.0 * math.pi

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def midi(name):
    """'A4' -> 69; sharps '#', flats 'b' ('Bb3', 'C#5')."""
    semitone = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semitone


def freq(note):
    return 440.0 * 2.0 ** ((midi(note) - 69) / 12.0)


def samples(seconds):
    return int(round(seconds * RATE))


def spiral(amplitude, hz, decay_per_second, n):
    """n samples of amplitude * e^(-decay t) * e^(i 2 pi hz t), as complex numbers."""
    step = cmath.exp(complex(-decay_per_second, TAU * hz) / RATE)
    return accumulate(repeat(step, n - 1), operator.mul, initial=complex(amplitude))


def raised_cosine(n):
    """0 -> 1 over n samples, smooth at both ends."""
    return [0.5 - 0.5 * math.cos(math.pi * i / n) for i in range(n)]


# ---------------------------------------------------------------- instruments

# (ratio to the fundamental, level, extra decay per second). Two strings on the
# fundamental, a hair apart, give the slow beat and the two-stage decay of a
# real piano; the upper partials fade quickly, so the tone mellows as it rings.
PIANO_PARTIALS = (
    (1.0, 0.55, 2.2),
    (1.0006, 0.45, 0.55),
    (2.001, 0.30, 3.0),
    (3.004, 0.09, 5.0),
    (4.009, 0.03, 8.0),
)
PIANO_ATTACK = samples(0.006)
PIANO_RELEASE = samples(0.45)
PIANO_RING = 4.5  # seconds: the longest a note is left sounding


class Piano:
    """A soft felt piano: quick but not clicking attack, decay, damper at note-off."""

    def __init__(self):
        self._cache = {}
        self._attack = raised_cosine(PIANO_ATTACK)
        self._damper = [1.0 - x for x in raised_cosine(PIANO_RELEASE)]

    def note(self, hz, held_seconds):
        key = (round(hz, 4), samples(held_seconds))
        if key not in self._cache:
            self._cache[key] = self._render(hz, held_seconds)
        return self._cache[key]

    def _render(self, hz, held_seconds):
        held = min(samples(held_seconds), samples(PIANO_RING) - PIANO_RELEASE)
        n = held + PIANO_RELEASE
        # higher notes die sooner, as on a real string
        register = (hz / 261.63) ** 0.5
        parts = [
            spiral(level, hz * ratio, decay * register, n)
            for ratio, level, decay in PIANO_PARTIALS
            if hz * ratio < 5000.0  # nothing harsh up high
        ]
        wave = [sum(z).imag for z in zip(*parts)]
        a = PIANO_ATTACK
        wave[:a] = [x * e for x, e in zip(wave[:a], self._attack)]
        wave[held:] = [x * e for x, e in zip(wave[held:], self._damper)]
        return array("d", wave)


PAD_LOOP = 4 * RATE  # a pad tone repeats exactly every four seconds
# (harmonic, level): a rounded tone, nearly a sine, with a little body
PAD_HARMONICS = ((1, 1.0), (2, 0.16), (3, 0.05))
PAD_CHORUS = 0.4  # the level of the neighbour oscillator that beats against each note


class Pad:
    """A warm pad: per ear, each note beats slowly (a quarter hertz) against a
    quieter neighbour, a gentle swell rather than a tremolo; the notes swell
    out of step, and the two ears beat on opposite sides, for width.

    Each chord's tone is a four-second buffer holding whole cycles only, so it
    tiles without seams; the pitch is rounded to a quarter hertz, a few cents at most.
    """

    def __init__(self):
        self._voices = {}
        self._tones = {}

    def _voice(self, note, side):
        key = (note, side)
        if key not in self._voices:
            cycles = int(round(freq(note) * PAD_LOOP / RATE))
            other = cycles + (1 if side == 0 else -1)
            offset = 0.9 * midi(note)  # so the notes of a chord do not swell together
            oscillators = [
                spiral(level * gain * cmath.exp(1j * phase), harmonic * k * RATE / PAD_LOOP, 0.0, PAD_LOOP)
                for harmonic, level in PAD_HARMONICS
                for k, gain, phase in ((cycles, 1.0, 0.0), (other, PAD_CHORUS, offset + 1.3 * harmonic))
            ]
            self._voices[key] = [sum(z).imag for z in zip(*oscillators)]
        return self._voices[key]

    def _tone(self, notes, side, gain):
        key = (notes, side, gain)
        if key not in self._tones:
            voices = [self._voice(note, side) for note in notes]
            self._tones[key] = [gain * sum(x) for x in zip(*voices)]
        return self._tones[key]

    def render(self, chords, crossfade, length):
        """Both ears of the pad bed for [(start sample, end sample, notes, gain)].

        Neighbouring chords overlap by `crossfade` samples with complementary
        fades. Every tone is tiled in step with the piece's clock, so a note two
        chords share carries on unbroken through the change. The first chord's
        fade-in wraps round the end: the loop's seam is just another chord
        change (the piece must last a whole number of pad loops for that).
        """
        if length % PAD_LOOP:
            raise ValueError("the piece must last a whole number of %d-sample pad loops" % PAD_LOOP)
        ears = (array("d", bytes(8 * length)), array("d", bytes(8 * length)))
        fade_in = raised_cosine(crossfade)
        fade_out = [1.0 - x for x in fade_in]
        half = crossfade // 2
        for start, end, notes, gain in chords:
            a, b = start - half, end + half
            for side, ear in enumerate(ears):
                tone = self._tone(notes, side, gain)
                span = b - a
                phase = a % PAD_LOOP
                tiled = (tone * (span // PAD_LOOP + 2))[phase:phase + span]
                body = tiled[crossfade:span - crossfade]
                put(ear, a + crossfade, body)
                mix(ear, a, [x * e for x, e in zip(tiled[:crossfade], fade_in)], 1.0)
                mix(ear, b - crossfade, [x * e for x, e in zip(tiled[span - crossfade:], fade_out)], 1.0)
        return ears


BASS_ATTACK = samples(0.08)
BASS_RELEASE = samples(0.5)


class Bass:
    """A gentle round bass: a sine with a touch of octave, slow swell and fall."""

    def __init__(self):
        self._cache = {}
        self._attack = raised_cosine(BASS_ATTACK)
        self._release = [1.0 - x for x in raised_cosine(BASS_RELEASE)]

    def note(self, hz, held_seconds):
        key = (round(hz, 4), samples(held_seconds))
        if key not in self._cache:
            held = max(samples(held_seconds), BASS_ATTACK)
            n = held + BASS_RELEASE
            body = zip(spiral(1.0, hz, 0.35, n), spiral(0.12, 2 * hz, 0.9, n))
            wave = [(z + o).imag for z, o in body]
            a = BASS_ATTACK
            wave[:a] = [x * e for x, e in zip(wave[:a], self._attack)]
            wave[held:] = [x * e for x, e in zip(wave[held:], self._release)]
            self._cache[key] = array("d", wave)
        return self._cache[key]


# ---------------------------------------------------------------- mixing

def bus(length):
    return array("d", bytes(8 * length))


def mix(dest, start, wave, gain):
    """Add gain * wave into dest at start; whatever runs past either end wraps round."""
    n = len(dest)
    offset = 0
    while offset < len(wave):
        at = (start + offset) % n
        count = min(len(wave) - offset, n - at)
        piece = wave[offset:offset + count]
        dest[at:at + count] = array("d", [d + gain * x for d, x in zip(dest[at:at + count], piece)])
        offset += count


def put(dest, start, wave):
    """Write wave into dest at start (wrapping), replacing what is there."""
    n = len(dest)
    offset = 0
    while offset < len(wave):
        at = (start + offset) % n
        count = min(len(wave) - offset, n - at)
        dest[at:at + count] = array("d", wave[offset:offset + count])
        offset += count


def pan_gains(pan):
    """Equal-power gains (left, right) for pan in -1 (left) .. 1 (right)."""
    angle = (pan + 1.0) * math.pi / 4.0
    return math.cos(angle), math.sin(angle)


def stereo_pcm(left, right, gain):
    """Interleaved 16-bit samples of two ears, each (pad, bass, piano a, piano b)
    buses with their levels; `gain` is the master level (1.0 = full scale)."""
    length = len(left[0][0])
    pcm = array("h", bytes(4 * length))
    block = RATE
    for channel, parts in enumerate((left, right)):
        (p, pg), (b, bg), (x, xg), (y, yg) = [(bus, g * gain * 32767.0) for bus, g in parts]
        ear = array("h")
        for start in range(0, length, block):
            end = min(length, start + block)
            cut = zip(p[start:end], b[start:end], x[start:end], y[start:end])
            ear.extend([round(pg * q + bg * r + xg * s + yg * t) for q, r, s, t in cut])
        pcm[channel::2] = ear
    return pcm
