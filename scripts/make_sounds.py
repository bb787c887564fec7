#!/usr/bin/env python3
"""Synthesises every sound of the game into assets/Sounds. Needs oggenc.

Everything is in C major, and the effects keep to its pentatonic notes, so that any effect sits well on any
bar of the music. Each sound is built in a circular buffer: the music's last notes ring on into its first
bar, which is why the loop has no seam. Effects are simply given room to die away.
"""

import math
import random
import struct
import subprocess
import sys
from pathlib import Path

RATE = 44100
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "Sounds"

# An instrument is its partials: (multiple of the pitch, level, share of the note's decay time).
KALIMBA = [(1, 1.0, 1.0), (2, 0.14, 0.5), (3, 0.04, 0.3), (5.9, 0.035, 0.08)]
MARIMBA = [(1, 1.0, 1.0), (3.98, 0.16, 0.25), (9.2, 0.015, 0.08)]
BELL = [(1, 1.0, 1.0), (2.0, 0.22, 0.6), (3.01, 0.06, 0.35), (4.2, 0.02, 0.2)]
WOOD = [(1, 1.0, 1.0), (2.32, 0.25, 0.5), (4.1, 0.07, 0.3)]
ROUND = [(1, 1.0, 1.0), (2, 0.25, 0.7), (3, 0.05, 0.5)]


def hertz(note):
    semitone = "C D EF G A B".index(note[0]) + 12 * int(note[1:])
    return 440 * 2 ** ((semitone - 57) / 12)


def ease(x):
    return 0.5 - 0.5 * math.cos(math.pi * min(max(x, 0), 1))


def strike(instrument, note, decay, attack=0.004, bend=0):
    """A struck note. `decay` is its time constant in seconds; it slides in from `bend` semitones away."""
    count = int(decay * 8 * RATE)
    samples = [0.0] * count
    for multiple, level, share in instrument:
        step = math.tau * hertz(note) * multiple / RATE
        phase = 0.0
        for i in range(int(count * share)):
            t = i / RATE
            phase += step * 2 ** (bend * math.exp(-t / 0.018) / 12) if bend else step
            samples[i] += level * math.sin(phase) * math.exp(-t / (decay * share))
    for i in range(int(attack * RATE)):
        samples[i] *= ease(i / (attack * RATE))
    return samples


def swell(note, seconds, detune):
    """A pad note that fades in and out."""
    step = math.tau * hertz(note) * 2 ** (detune / 1200) / RATE
    count = int(seconds * RATE)
    return [
        (math.sin(step * i) + 0.18 * math.sin(2 * step * i)) * ease(min(i, count - i) / (0.35 * count))
        for i in range(count)
    ]


class Track:
    def __init__(self, seconds, channels=1):
        self.channels = [[0.0] * round(seconds * RATE) for _ in range(channels)]

    def add(self, samples, at=0.0, level=1.0, pan=0.0):
        angle = (pan + 1) * math.pi / 4
        for channel, side in zip(self.channels, (math.cos(angle), math.sin(angle))):
            start, size = round(at * RATE), len(channel)
            for i, sample in enumerate(samples):
                channel[(start + i) % size] += sample * level * side
        return self

    def room(self, seconds, wet, looped=False):
        """Damped comb filters, then all-passes. A loop is run through twice, so its tail wraps round."""
        for side, dry in enumerate(self.channels):
            source = dry + dry if looped else dry
            echo = [0.0] * len(source)
            for delay in (1116, 1277, 1422, 1557, 1733, 1949):
                delay += 23 * side
                feedback = 0.001 ** (delay / RATE / seconds)
                line, low = [0.0] * delay, 0.0
                for i, sample in enumerate(source):
                    out = line[i % delay]
                    low += 0.55 * (out - low)
                    line[i % delay] = sample + low * feedback
                    echo[i] += out / 6
            for delay in (556, 341, 225):
                line = [0.0] * delay
                for i, sample in enumerate(echo):
                    held = line[i % delay]
                    line[i % delay] = sample + 0.5 * held
                    echo[i] = held - 0.5 * line[i % delay]
            self.channels[side] = [a + wet * b for a, b in zip(dry, echo[-len(dry):])]
        return self

    def fade_out(self):
        for channel in self.channels:
            count = len(channel) // 4
            for i in range(count):
                channel[-1 - i] *= ease(i / count)
        return self

    def save(self, name, peak_db):
        gain = 10 ** (peak_db / 20) / max(abs(s) for channel in self.channels for s in channel)
        values = [round(s * gain * 32767) for frame in zip(*self.channels) for s in frame]
        command = ["oggenc", "--quiet", "--raw", f"--raw-chan={len(self.channels)}", f"--raw-rate={RATE}"]
        command += ["--quality=6", "--serial=1", "--output", str(FOLDER / f"{name}.ogg"), "-"]
        subprocess.run(command, input=struct.pack(f"<{len(values)}h", *values), check=True)


def run(track, instrument, notes, spacing, decay, at=0.0):
    for i, note in enumerate(notes.split()):
        track.add(strike(instrument, note, decay), at + i * spacing, 0.94**i)
    return track


def pin_select():
    track = Track(0.36).add(strike(MARIMBA, "G5", 0.04, bend=-7))
    return track.add(strike(ROUND, "G4", 0.03, bend=-7), level=0.4).room(0.3, 0.15).fade_out(), -9


def pin_deselect():
    track = Track(0.36).add(strike(WOOD, "C5", 0.028, attack=0.003, bend=3))
    return track.add(strike(ROUND, "C4", 0.042, bend=5), level=0.8).room(0.3, 0.12).fade_out(), -8


def click_button():
    return Track(0.2).add(strike(WOOD, "E5", 0.018, attack=0.003, bend=-2)).room(0.2, 0.1).fade_out(), -11


def coin_move():
    return run(Track(0.5), BELL, "G5 C6", 0.045, 0.05).room(0.4, 0.2).fade_out(), -14


def rope_clear():
    track = run(Track(1.3), KALIMBA, "C5 E5 G5 C6", 0.055, 0.13)
    return track.add(strike(ROUND, "C4", 0.07, bend=-5), level=0.5).room(0.8, 0.3).fade_out(), -7


def success():
    track = run(Track(2.8), MARIMBA, "G4 C5 E5 G5", 0.1, 0.14)
    run(track, BELL, "C5 G5 C6 E6", 0.022, 0.27, at=0.46)
    return track.add(strike(ROUND, "C4", 0.28), 0.46, 0.7).room(1.2, 0.35).fade_out(), -6


# One row a bar: bass, pad, and the tune in eighth notes ("." rests).
BARS = [
    ("C3", "G3 E4 B4", "E5 . G5 . . D5 C5 ."),
    ("A2", "G3 C4 E4", ". . E5 . C5 . A4 ."),
    ("F2", "A3 C4 E4", "A4 . C5 . . E5 D5 ."),
    ("G2", "G3 D4 A4", "D5 . . . . . G4 A4"),
    ("C3", "G3 E4 B4", "E5 . G5 . . A5 G5 ."),
    ("E3", "G3 B3 D4", "E5 . . D5 . . G4 ."),
    ("F2", "A3 C4 G4", "A4 . C5 . D5 . E5 ."),
    ("G2", "G3 B3 D4", "D5 . . . . . . ."),
    ("A2", "G3 C4 E4", "C5 . E5 . A5 . G5 ."),
    ("F2", "A3 C4 E4", ". . E5 . C5 . D5 ."),
    ("D3", "F3 A3 C4", "A4 . . C5 D5 . . ."),
    ("G2", "G3 C4 D4", "G4 . . . . . C5 D5"),
]


def background():
    eighth = 60 / 72 / 2
    bar = 8 * eighth
    hand = random.Random(1)
    track = Track(bar * len(BARS), channels=2)
    for number, (bass, pad, tune) in enumerate(BARS):
        start, chord = number * bar, pad.split()
        track.add(strike(ROUND, bass, 0.9, attack=0.03), start, 0.42)
        for note in chord:
            for side in (-1, 1):
                track.add(swell(note, 1.35 * bar, 3 * side), start - 0.15 * bar, 0.055, 0.8 * side)
        for beat, note in zip((1, 3, 5), chord):
            track.add(strike(MARIMBA, note, 0.28, attack=0.008), start + beat * eighth, 0.17, -0.4)
        for beat, note in enumerate(tune.split()):
            if note != ".":
                at = start + beat * eighth + hand.uniform(0, 0.012)
                track.add(strike(KALIMBA, note, 0.45, attack=0.006), at, hand.uniform(0.3, 0.38), 0.25)
    return track.room(2.4, 0.55, looped=True), -12


SOUNDS = [pin_select, pin_deselect, click_button, coin_move, rope_clear, success, background]

if __name__ == "__main__":
    for sound in SOUNDS:
        if sound.__name__ in sys.argv[1:] or len(sys.argv) == 1:
            made, peak = sound()
            made.save(sound.__name__, peak)
