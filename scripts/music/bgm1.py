"""BGM1, the station at dusk: the score, and how it is played.

A composer changes the music here, not in synth.py. The piece is in F major,
4/4 at 72 beats a minute, 48 bars (2 min 40 s), then it starts over:

    theme      bars  1-12  piano melody over pad and bass
    variation  bars 13-24  the melody higher, a soft broken-chord left hand
    bridge     bars 25-36  quieter, in D minor: few notes, low, lots of air
    return     bars 37-48  the theme again; its last bar leads back to bar 1

A bar is a chord name (two names share the bar) and a melody written as
"NOTE:BEATS" tokens ("r" is a rest) that fill its four beats.
"""

from . import synth
from .synth import RATE, freq, samples

BPM = 72
BEATS_PER_BAR = 4

# name: (pad voicing, bass note)
CHORDS = {
    "F": (("F3", "A3", "C4"), "F2"),
    "C/E": (("E3", "G3", "C4"), "E2"),
    "Dm": (("D3", "F3", "A3"), "D2"),
    "Am": (("E3", "A3", "C4"), "A1"),
    "Bb": (("D3", "F3", "Bb3"), "Bb1"),
    "Bbmaj7": (("D3", "F3", "A3"), "Bb1"),
    "F/A": (("F3", "A3", "C4"), "A1"),
    "Gm": (("D3", "G3", "Bb3"), "G1"),
    "Gm7": (("F3", "Bb3", "D4"), "G1"),
    "Csus": (("F3", "G3", "C4"), "C2"),
    "C": (("E3", "G3", "C4"), "C2"),
    "C7sus": (("F3", "Bb3", "C4"), "C2"),
    "Eb": (("Eb3", "G3", "Bb3"), "Eb2"),
    "A": (("E3", "A3", "C#4"), "A1"),
}

# Each section: its bars as (chords, melody), and how it is played.
THEME = (
    ("F", "A4:2 C5:2"),
    ("C/E", "G4:3 E4:1"),
    ("Dm", "F4:2 A4:1.5 G4:0.5"),
    ("Am", "E4:4"),
    ("Bb", "D4:1 F4:1 Bb4:2"),
    ("F/A", "A4:3 G4:1"),
    ("Gm7", "F4:2 D4:2"),
    ("Csus C", "G4:2 E4:2"),
    ("F", "A4:2 C5:1 F5:1"),
    ("Dm", "E5:2 D5:2"),
    ("Bb", "D5:1 C5:1 A4:2"),
    ("Csus C", "G4:4"),
)

VARIATION = (
    ("F", "r:0.5 A4:0.5 C5:1 F5:2"),
    ("C/E", "E5:1.5 D5:0.5 C5:2"),
    ("Dm", "D5:2 A4:2"),
    ("Am", "C5:3 r:1"),
    ("Bb", "r:1 D5:1 F5:1 D5:1"),
    ("Gm", "D5:2 Bb4:2"),
    ("Eb", "G4:2 Bb4:1 Eb5:1"),
    ("Csus C", "D5:2 E5:2"),
    ("Dm", "F5:3 E5:1"),
    ("Bb", "D5:3 C5:1"),
    ("Gm7", "Bb4:2 A4:1 G4:1"),
    ("Csus C", "F4:2 E4:2"),
)

BRIDGE = (
    ("Dm", "A4:4"),
    ("Bbmaj7", "r:2 F4:2"),
    ("Gm", "Bb4:4"),
    ("A", "r:1 E4:1 A4:2"),
    ("Dm", "F4:4"),
    ("Bbmaj7", "r:2 A4:1 F4:1"),
    ("Gm7", "D4:4"),
    ("Csus C", "r:2 E4:2"),
    ("Bb", "F4:2 D4:2"),
    ("Am", "E4:4"),
    ("Gm7", "r:2 D4:1 F4:1"),
    ("C7sus", "G4:4"),
)

RETURN = THEME[:9] + (
    ("Dm", "E5:2 D5:2"),
    ("Gm7", "D5:1 C5:1 Bb4:1 A4:1"),
    ("Csus C", "G4:3 r:1"),
)

# (bars, melody level, left hand level, pad level, bass level)
SECTIONS = (
    (THEME, 0.30, 0.0, 0.050, 0.20),
    (VARIATION, 0.28, 0.10, 0.050, 0.20),
    (BRIDGE, 0.18, 0.0, 0.034, 0.13),
    (RETURN, 0.30, 0.07, 0.050, 0.20),
)

# The left hand's broken chord: (beat, index into the pad voicing, an octave up)
LEFT_HAND = ((0.0, 0), (1.5, 1), (2.5, 2))
ECHO_BEATS = 0.75  # each melody note answers itself faintly from the other side
ECHO_LEVEL = 0.22
PAD_CROSSFADE = 1.6  # seconds: chords melt into each other


def parse_melody(text):
    """'A4:2 r:1 C5:1' -> [(beat, note or None, beats)]; it must fill the bar."""
    out = []
    beat = 0.0
    for token in text.split():
        note, beats = token.split(":")
        out.append((beat, None if note == "r" else note, float(beats)))
        beat += float(beats)
    if abs(beat - BEATS_PER_BAR) > 1e-9:
        raise ValueError("bar %r lasts %g beats" % (text, beat))
    return out


def octave_up(note):
    return note[:-1] + str(int(note[-1]) + 1)


def length_in_samples():
    bars = sum(len(section[0]) for section in SECTIONS)
    return samples(bars * BEATS_PER_BAR * 60.0 / BPM)


def render():
    """The whole piece: interleaved 16-bit stereo samples at 44.1 kHz."""
    beat = 60.0 / BPM
    length = length_in_samples()
    at = lambda b: samples(b * beat)  # noqa: E731  beat number -> sample

    piano, pad, bass = synth.Piano(), synth.Pad(), synth.Bass()
    # two piano buses on either side: the melody right of centre, its echo and
    # the left hand to the left
    melody_bus, answer_bus = synth.bus(length), synth.bus(length)
    bass_bus = synth.bus(length)
    chords = []
    first_beat = 0.0
    for section, melody_level, left_level, pad_level, bass_level in SECTIONS:
        for chord_names, melody in section:
            names = chord_names.split()
            share = BEATS_PER_BAR / len(names)
            for k, name in enumerate(names):
                start = first_beat + k * share
                voicing, root = CHORDS[name]
                chords.append((at(start), at(start + share), voicing, pad_level))
                held = share * beat * 0.9
                synth.mix(bass_bus, at(start), bass.note(freq(root), held), bass_level)
                if left_level > 0.0 and k == 0:
                    for b, index in LEFT_HAND:
                        note = octave_up(voicing[index])
                        tone = piano.note(freq(note), (BEATS_PER_BAR - b) * beat)
                        synth.mix(answer_bus, at(start + b), tone, left_level)
            for b, note, beats in parse_melody(melody):
                if note is None:
                    continue
                tone = piano.note(freq(note), beats * beat)
                synth.mix(melody_bus, at(first_beat + b), tone, melody_level)
                synth.mix(answer_bus, at(first_beat + b + ECHO_BEATS), tone, melody_level * ECHO_LEVEL)
            first_beat += BEATS_PER_BAR

    pad_left, pad_right = pad.render(chords, samples(PAD_CROSSFADE), length)
    ml, mr = synth.pan_gains(0.3)
    al, ar = synth.pan_gains(-0.4)
    left = [(pad_left, 1.0), (bass_bus, 0.7), (melody_bus, ml), (answer_bus, al)]
    right = [(pad_right, 1.0), (bass_bus, 0.7), (melody_bus, mr), (answer_bus, ar)]
    return synth.stereo_pcm(left, right, MASTER)


# The master level: the piece's average sits about 7 dB under the quietest
# effect, the talk blip, which must stay clear over it (loudest sample -16 dBFS).
MASTER = 0.24
CHANNELS = 2
SAMPLE_RATE = RATE
