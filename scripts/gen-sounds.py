#!/usr/bin/env python3
"""Synthesise every sound of Time Parcel into assets/Sounds/.

Standard library only; the output is deterministic (fixed random seeds, no
timestamps), so running the script twice writes identical files.

    python3 scripts/gen-sounds.py [output-dir]

All files are 16-bit mono WAV at 22050 Hz. Two of them are played in a loop by
the game (Noize, BGM1): they are rendered so that the last sample leads
straight into the first one.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- helpers

def n_samples(seconds):
    return int(round(seconds * RATE))


def note_freq(name):
    """'A4' -> 440.0; sharps as '#', flats as 'b' (e.g. 'Bb3', 'F#5')."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semitone = names[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    midi = 12 * (octave + 1) + semitone
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def edge_fade(samples, fade_in, fade_out):
    """Raised-cosine fades on the first/last seconds of a buffer (in place)."""
    n = len(samples)
    a = min(n, n_samples(fade_in))
    for i in range(a):
        samples[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    b = min(n, n_samples(fade_out))
    for i in range(b):
        samples[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return samples


def normalise(samples, peak_db):
    peak = max(abs(s) for s in samples)
    if peak <= 0.0:
        return samples
    gain = db_to_gain(peak_db) / peak
    return [s * gain for s in samples]


def add_into(dest, src, start):
    """Mix src into dest beginning at sample index start (clipped at the end)."""
    end = min(len(dest), start + len(src))
    for i in range(max(0, start), end):
        dest[i] += src[i - start]


def add_wrapped(dest, src, start):
    """Mix src into a looped buffer: whatever runs past the end wraps round."""
    n = len(dest)
    for i, s in enumerate(src):
        dest[(start + i) % n] += s


def one_pole_lowpass(samples, cutoff, state=0.0):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    out = []
    y = state
    for x in samples:
        y += a * (x - y)
        out.append(y)
    return out


def biquad_bandpass(samples, centre, q):
    """RBJ band-pass (constant 0 dB peak gain)."""
    w0 = TAU * centre / RATE
    alpha = math.sin(w0) / (2.0 * q)
    cosw = math.cos(w0)
    b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1.0 + alpha, -2.0 * cosw, 1.0 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def write_wav(path, samples):
    frames = bytearray()
    for s in samples:
        v = int(round(s * 32767.0))
        v = max(-32768, min(32767, v))
        frames += struct.pack("<h", v)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


# ---------------------------------------------------------------- voices

def bell(freq, seconds, decay=1.0, brightness=1.0, attack=0.004):
    """A soft music-box / bell tone: a sine with a few quickly fading partials."""
    n = n_samples(seconds)
    partials = (
        (1.0, 1.0, 1.0),
        (2.0, 0.30 * brightness, 2.2),
        (3.01, 0.10 * brightness, 3.5),
        (4.17, 0.05 * brightness, 5.0),
    )
    out = [0.0] * n
    att = max(1, n_samples(attack))
    for ratio, amp, faster in partials:
        f = freq * ratio
        if f >= RATE * 0.45:
            continue
        k = faster / decay
        w = TAU * f / RATE
        for i in range(n):
            out[i] += amp * math.exp(-k * i / RATE) * math.sin(w * i)
    for i in range(min(att, n)):
        out[i] *= i / att
    return edge_fade(out, 0.0, min(0.02, seconds / 4))


def pad_note(freq, seconds, attack, release, detune_cents=6.0):
    """A warm pad voice: three slightly detuned soft-triangle oscillators."""
    n = n_samples(seconds + release)
    hold_end = n_samples(seconds)
    att = n_samples(attack)
    rel = n_samples(release)
    env = [0.0] * n
    for i in range(n):
        if i < att:
            e = 0.5 - 0.5 * math.cos(math.pi * i / att)
        else:
            e = 1.0
        if i >= hold_end:
            e *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, (i - hold_end) / rel))
        env[i] = e
    out = [0.0] * n
    for j, cents in enumerate((-detune_cents, 0.0, detune_cents)):
        f = freq * 2.0 ** (cents / 1200.0)
        w = TAU * f / RATE
        phase = j * 1.7
        for i in range(n):
            p = w * i + phase
            # sine plus a little of the 3rd harmonic: a rounded triangle
            out[i] += env[i] * (math.sin(p) - 0.08 * math.sin(3.0 * p))
    return [s / 3.0 for s in out]


def sine_bass(freq, seconds, attack, release):
    n = n_samples(seconds + release)
    hold_end = n_samples(seconds)
    att = n_samples(attack)
    rel = n_samples(release)
    w = TAU * freq / RATE
    out = [0.0] * n
    for i in range(n):
        e = 0.5 - 0.5 * math.cos(math.pi * i / att) if i < att else 1.0
        if i >= hold_end:
            e *= 0.5 + 0.5 * math.cos(math.pi * min(1.0, (i - hold_end) / rel))
        out[i] = e * (math.sin(w * i) + 0.15 * math.sin(2.0 * w * i))
    return out


# ---------------------------------------------------------------- sounds

def make_text():
    """The voice blip: 50 ms, a rounded tone gliding slightly down."""
    seconds = 0.050
    n = n_samples(seconds)
    f0, f1 = 780.0, 690.0
    att = n_samples(0.004)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = f0 + (f1 - f0) * t
        phase += TAU * f / RATE
        if i < att:
            e = math.sin(0.5 * math.pi * i / att)
        else:
            e = math.exp(-5.0 * (i - att) / (n - att))
        e *= 0.5 + 0.5 * math.cos(math.pi * t) if t > 0.6 else 1.0
        out.append(e * (math.sin(phase) + 0.12 * math.sin(2.0 * phase)))
    edge_fade(out, 0.0, 0.006)
    return normalise(out, -12.0)


def make_button():
    """A soft tap: a short downward pop with a breath of click."""
    rng = random.Random(2)
    seconds = 0.060
    n = n_samples(seconds)
    phase = 0.0
    out = []
    noise = one_pole_lowpass([rng.uniform(-1.0, 1.0) for _ in range(n)], 3000.0)
    for i in range(n):
        t = i / RATE
        f = 420.0 + 900.0 * math.exp(-t / 0.008)
        phase += TAU * f / RATE
        tone = math.exp(-t / 0.014) * math.sin(phase)
        click = 0.6 * math.exp(-t / 0.002) * noise[i]
        out.append(tone + click)
    edge_fade(out, 0.0015, 0.010)
    return normalise(out, -6.0)


def make_put():
    """Something set down on the platform: a soft thud, a tiny metal ring."""
    rng = random.Random(3)
    seconds = 0.200
    n = n_samples(seconds)
    out = [0.0] * n
    phase = 0.0
    noise = one_pole_lowpass(one_pole_lowpass([rng.uniform(-1.0, 1.0) for _ in range(n)], 500.0), 500.0)
    npeak = max(abs(x) for x in noise) or 1.0
    for i in range(n):
        t = i / RATE
        f = 62.0 + 70.0 * math.exp(-t / 0.02)
        phase += TAU * f / RATE
        thud = math.exp(-t / 0.045) * math.sin(phase)
        dull = 0.7 * math.exp(-t / 0.012) * noise[i] / npeak
        out[i] = thud + dull
    for freq, amp, tau in ((1870.0, 0.060, 0.070), (2790.0, 0.040, 0.050), (4130.0, 0.022, 0.035)):
        w = TAU * freq / RATE
        for i in range(n):
            t = i / RATE
            out[i] += amp * math.exp(-t / tau) * math.sin(w * i + 0.3)
    edge_fade(out, 0.002, 0.030)
    return normalise(out, -6.0)


def make_result():
    """Three warm rising bell notes (F5, A5, C6) and a soft bed under them."""
    seconds = 0.80
    out = [0.0] * n_samples(seconds)
    for k, (start, name) in enumerate(((0.00, "F5"), (0.14, "A5"), (0.28, "C6"))):
        length = seconds - start
        tone = bell(note_freq(name), length, decay=0.35 + 0.15 * k, brightness=0.8)
        add_into(out, [0.8 * s for s in tone], n_samples(start))
    bed = pad_note(note_freq("F4"), 0.45, 0.08, 0.30, detune_cents=4.0)
    add_into(out, [0.25 * s for s in bed], 0)
    edge_fade(out, 0.002, 0.12)
    return normalise(out, -6.0)


def make_opening():
    """The title jingle: a hopeful rising motif over a soft F-major pad."""
    seconds = 2.5
    out = [0.0] * n_samples(seconds)
    for name in ("F3", "C4", "A4"):
        add_into(out, [0.22 * s for s in pad_note(note_freq(name), 1.5, 0.35, 0.95)], 0)
    add_into(out, [0.22 * s for s in sine_bass(note_freq("F2"), 1.5, 0.25, 0.95)], 0)
    motif = (
        (0.00, "C5", 0.9), (0.22, "F5", 0.9), (0.44, "G5", 0.9),
        (0.66, "A5", 1.1), (1.00, "C6", 1.6), (1.00, "F5", 1.4),
    )
    for start, name, decay in motif:
        tone = bell(note_freq(name), seconds - start, decay=decay, brightness=0.7)
        add_into(out, [0.55 * s for s in tone], n_samples(start))
    edge_fade(out, 0.003, 0.35)
    return normalise(out, -6.0)


def crossfade_loop(buffer, length, fade):
    """Fold the tail beyond `length` back over the start with an equal-power fade."""
    x = n_samples(fade)
    out = buffer[:length]
    for i in range(x):
        a = math.sin(0.5 * math.pi * i / x)
        b = math.cos(0.5 * math.pi * i / x)
        out[i] = buffer[i] * a + buffer[length + i] * b
    return out


def make_noize():
    """The time machine's radio: crackle, band-limited hiss, a hum and a wobble."""
    rng = random.Random(4)
    seconds = 2.5
    length = n_samples(seconds)
    fade = 0.25
    n = length + n_samples(fade)
    white = [rng.uniform(-1.0, 1.0) for _ in range(n)]
    hiss = biquad_bandpass(white, 1800.0, 0.7)
    rumble = one_pole_lowpass(white, 250.0)
    # crackles: sparse, quickly decaying pops of filtered noise
    crackle = [0.0] * n
    t = 0
    while t < n:
        t += int(rng.expovariate(1.0 / (RATE * 0.035)))
        if t >= n:
            break
        amp = rng.uniform(0.2, 1.0) ** 2 * (1 if rng.random() < 0.5 else -1)
        tau = rng.uniform(0.0004, 0.003) * RATE
        for i in range(int(tau * 6)):
            if t + i < n:
                crackle[t + i] += amp * math.exp(-i / tau) * rng.uniform(0.3, 1.0)
    crackle = biquad_bandpass(crackle, 2500.0, 0.9)
    out = []
    whistle_phase = 0.0
    for i in range(n):
        tt = i / RATE
        # slow wobbles with whole cycles over the loop so the level lines up
        wob = 0.65 + 0.35 * math.sin(TAU * 2.0 * tt / seconds) * math.sin(TAU * 3.0 * tt / seconds + 0.5)
        hum = 0.05 * math.sin(TAU * 50.0 * tt) + 0.025 * math.sin(TAU * 100.0 * tt + 0.4) \
            + 0.012 * math.sin(TAU * 150.0 * tt + 1.1)
        wf = 1150.0 + 120.0 * math.sin(TAU * 1.0 * tt / seconds) + 25.0 * math.sin(TAU * 6.0 * tt)
        whistle_phase += TAU * wf / RATE
        whistle = 0.03 * (0.5 + 0.5 * math.sin(TAU * 2.0 * tt / seconds + 1.0)) * math.sin(whistle_phase)
        out.append(wob * (0.55 * hiss[i] + 0.25 * rumble[i]) + 0.9 * crackle[i] + hum + whistle)
    out = crossfade_loop(out, length, fade)
    return normalise(out, -10.0)


def make_bgm():
    """Calm ambient loop in F major: I-vi-IV-V pads, a soft bass, a music box."""
    bpm = 96.0
    beat = 60.0 / bpm
    bar = 4 * beat
    bars = 8
    length = n_samples(bars * bar)            # 20 s
    out = [0.0] * length
    chords = (
        (("F3", "A3", "C4", "F4"), "F2"),
        (("D3", "F3", "A3", "D4"), "D2"),
        (("Bb2", "D3", "F3", "Bb3"), "Bb1"),
        (("C3", "E3", "G3", "C4"), "C2"),
    )
    chord_len = 2 * bar
    for k, (notes, bass) in enumerate(chords):
        start = n_samples(k * chord_len)
        for name in notes:
            voice = pad_note(note_freq(name), chord_len - 0.3, 1.4, 1.8)
            add_wrapped(out, [0.16 * s for s in voice], start)
        low = sine_bass(note_freq(bass), chord_len - 0.4, 0.8, 1.5)
        add_wrapped(out, [0.20 * s for s in low], start)
    # a sparse music-box melody (beat, note); the last phrase leads back to A5
    melody = (
        (0.0, "A5"), (1.5, "C6"), (3.0, "F5"), (5.0, "G5"), (6.0, "A5"),
        (8.0, "F5"), (9.5, "A5"), (11.0, "D6"), (13.0, "C6"),
        (16.0, "D6"), (17.5, "C6"), (19.0, "Bb5"), (21.0, "A5"), (22.0, "F5"),
        (24.0, "G5"), (25.5, "E5"), (27.0, "C5"), (28.0, "E5"), (29.0, "G5"), (30.5, "Bb5"),
    )
    rng = random.Random(5)
    for b, name in melody:
        vel = 0.10 * rng.uniform(0.8, 1.0)
        tone = bell(note_freq(name), 2.6, decay=1.1, brightness=0.6, attack=0.006)
        add_wrapped(out, [vel * s for s in tone], n_samples(b * beat))
        # a faint echo an octave below, a dotted beat later
        echo = bell(note_freq(name) / 2.0, 2.0, decay=0.9, brightness=0.3, attack=0.01)
        add_wrapped(out, [0.3 * vel * s for s in echo], n_samples((b + 0.75) * beat))
    return normalise(out, -14.0)


SOUNDS = (
    ("Text", make_text),
    ("Button", make_button),
    ("Put", make_put),
    ("Result", make_result),
    ("Opening", make_opening),
    ("Noize", make_noize),
    ("BGM1", make_bgm),
)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS:
        samples = make()
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, samples)
        print("%-8s %6.3f s  %s" % (name, len(samples) / RATE, os.path.normpath(path)))


if __name__ == "__main__":
    main()
