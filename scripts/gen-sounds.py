#!/usr/bin/env python3
"""Synthesise every sound of Time Parcel into assets/Sounds/.

Standard library only; the output is deterministic (fixed random seeds, no
timestamps), so running the script twice writes identical files.

    python3 scripts/gen-sounds.py [output-dir] [--music-wav]

The effects are 16-bit mono WAV at 22050 Hz. The music, BGM1, is a stereo
piece at 44.1 kHz written as a score in scripts/music/; it ships as Ogg
Vorbis, encoded here with oggenc (Debian's vorbis-tools). --music-wav writes
it as BGM1.wav instead, uncompressed and without encoding: what the tests
compare the shipped Ogg with. Noize and BGM1 play in a loop: they are
rendered so that the last sample leads straight into the first one.
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

sys.dont_write_bytecode = True  # run from the source tree: leave no __pycache__ in it

from music import bgm1  # noqa: E402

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


SOUNDS = (
    ("Text", make_text),
    ("Button", make_button),
    ("Put", make_put),
    ("Result", make_result),
    ("Opening", make_opening),
    ("Noize", make_noize),
)


# Vorbis quality (-1 .. 10): this keeps the piece near one megabyte.
MUSIC_QUALITY = "2"


def write_music(out_dir, as_wav):
    pcm = bgm1.render()
    if sys.byteorder == "big":
        pcm.byteswap()
    wav_path = os.path.join(out_dir, "BGM1.wav")
    with tempfile.TemporaryDirectory() as temp:
        target = wav_path if as_wav else os.path.join(temp, "BGM1.wav")
        with wave.open(target, "wb") as w:
            w.setnchannels(bgm1.CHANNELS)
            w.setsampwidth(2)
            w.setframerate(bgm1.SAMPLE_RATE)
            w.writeframes(pcm.tobytes())
        if as_wav:
            return wav_path
        oggenc = shutil.which("oggenc")
        if oggenc is None:
            sys.exit("gen-sounds: oggenc is missing (Debian's vorbis-tools): bash scripts/install-deps.sh")
        ogg_path = os.path.join(out_dir, "BGM1.ogg")
        # a fixed stream serial number: the same input encodes to the same bytes
        subprocess.run([oggenc, "-Q", "-q", MUSIC_QUALITY, "--serial", "1", "-o", ogg_path, target], check=True)
        return ogg_path


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    as_wav = "--music-wav" in sys.argv[1:]
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = args[0] if args else os.path.join(here, "..", "assets", "Sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS:
        samples = make()
        path = os.path.join(out_dir, name + ".wav")
        write_wav(path, samples)
        print("%-8s %6.3f s  %s" % (name, len(samples) / RATE, os.path.normpath(path)))
    path = write_music(out_dir, as_wav)
    frames = bgm1.length_in_samples()
    print("%-8s %6.3f s  %s" % ("BGM1", frames / bgm1.SAMPLE_RATE, os.path.normpath(path)))


if __name__ == "__main__":
    main()
