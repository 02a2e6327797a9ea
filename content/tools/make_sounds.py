#!/usr/bin/env python3
"""Makes the game's sounds in content/resources/Audio/ with sox.

Background tracks are little tunes: a lead melody over a bass line, a soft chord pad and simple
drums, sixteen bars in four sections (A A' B A) so the ear hears a theme come back. Each track
fades in over a few milliseconds and out over its last beat, so the loop point lands on silence
and never clicks. Tracks are brought to about -16 LUFS with ffmpeg's loudnorm filter and checked
after encoding: the decoded file must peak at -1 dBFS or below, else it is turned down and encoded
again. The effects are short synthesised sounds, peak-normalised below the music. Run it from
anywhere:

    content/tools/make_sounds.py            # writes every clip
    content/tools/make_sounds.py Coin Jump  # only these

Output is mono OGG Vorbis at 44100 Hz.
"""

import hashlib
import pathlib
import re
import subprocess
import sys
import tempfile

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "Audio"
RATE = "44100"
LOUDNESS = -16.0  # LUFS, integrated, as ffmpeg's ebur128 measures it
PEAK = -1.0  # dBFS, the most a decoded track may reach

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def sox(*args):
    subprocess.run(["sox", "-V1", *map(str, args)], check=True)


def ffmpeg(*args):
    """Runs ffmpeg quietly; its log (where the filters report) is returned."""
    done = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-y", *map(str, args)],
                          check=True, capture_output=True, text=True)
    return done.stderr


def measure(path):
    """(integrated loudness in LUFS, sample peak in dBFS) of the decoded file."""
    log = ffmpeg("-i", path, "-af", "ebur128=peak=sample", "-f", "null", "-")
    summary = log[log.rfind("Summary:"):]
    loudness = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    peak = float(re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1))
    return loudness, peak


def master(mix, out, seconds, fade):
    """Loudness-normalises `mix`, encodes it to `out` and turns it down until the decoded file
    peaks at PEAK or below (encoding adds its own overshoot, so the check is on what plays)."""
    level = mix.with_suffix(".level.wav")
    ffmpeg("-i", mix, "-af", f"loudnorm=I={LOUDNESS}:TP={PEAK - 1.5}:LRA=11", "-ar", RATE,
           "-ac", "1", level)
    trim = 0.0
    while True:
        sox(level, "-C", "2", out, "gain", f"{trim:.2f}", "trim", "0", f"{seconds:.5f}",
            "fade", "0.01", f"{seconds:.5f}", f"{fade:.5f}")
        loudness, peak = measure(out)
        if peak <= PEAK:
            return loudness, peak
        trim -= peak - PEAK + 0.1


class Studio:
    """Renders notes once each (cached by their sound) and strings them into layers."""

    def __init__(self, work):
        self.work = pathlib.Path(work)

    def _cached(self, key, render):
        path = self.work / (hashlib.sha1(key.encode()).hexdigest()[:16] + ".wav")
        if not path.exists():
            render(path)
        return path

    def rest(self, seconds):
        return self._cached(f"rest {seconds:.5f}", lambda p: sox(
            "-n", "-r", RATE, "-c", "1", p, "trim", "0", f"{seconds:.5f}"))

    def tone(self, wave, semis, seconds, volume, release=0.08):
        """One note, `semis` semitones from A4; `release` seconds of fade at its end."""
        def render(p):
            fade = min(release, seconds * 0.6)
            sox("-n", "-r", RATE, "-c", "1", p, "synth", f"{seconds:.5f}", wave, f"%{semis}",
                "fade", "0.005", f"{seconds:.5f}", f"{fade:.5f}", "vol", volume)
        return self._cached(f"tone {wave} {semis} {seconds:.5f} {volume} {release}", render)

    def chord(self, semis_list, seconds, volume):
        def render(p):
            synth = []
            for s in semis_list:
                synth += ["sine", f"%{s}"]
            # The input side has one channel per tone; remix folds them into one.
            sox("-r", RATE, "-c", str(len(semis_list)), "-n", p, "synth", f"{seconds:.5f}", *synth,
                "remix", "-", "fade", "0.15", f"{seconds:.5f}", "0.3", "vol", volume)
        return self._cached(f"chord {semis_list} {seconds:.5f} {volume}", render)

    def drum(self, kind, seconds, volume):
        def render(p):
            if kind == "kick":
                body = ["synth", "0.16", "sine", "90-40", "fade", "0", "0.16", "0.12"]
            elif kind == "snare":
                body = ["synth", "0.12", "noise", "bandpass", "1800", "1.2q", "fade", "0", "0.12",
                        "0.1"]
            else:  # hat
                body = ["synth", "0.04", "noise", "highpass", "7000", "fade", "0", "0.04", "0.035"]
            hit = self.work / f"hit-{kind}.wav"
            sox("-n", "-r", RATE, "-c", "1", hit, *body, "vol", volume)
            sox(hit, p, "pad", "0", f"{seconds:.5f}", "trim", "0", f"{seconds:.5f}")
        return self._cached(f"drum {kind} {seconds:.5f} {volume}", render)

    def layer(self, name, parts):
        path = self.work / f"{name}.wav"
        sox(*parts, path)
        return path


class Track:
    """A tune: key, tempo, a four-bar chord progression and two melody bars per section kind.

    Melody bars are eight eighth-note steps, each a scale step above the bar's chord root (0 the
    root, 2 the third, 4 the fifth, 7 the octave; negatives go below), "-" holding the previous
    note and "." a rest.
    """

    def __init__(self, name, bpm, root, scale, progression, theme, answer, bridge, lead, drums):
        self.name, self.bpm, self.root, self.scale = name, bpm, root, scale
        self.progression, self.theme, self.answer, self.bridge = progression, theme, answer, bridge
        self.lead, self.drums = lead, drums

    def pitch(self, degree):
        octave, step = divmod(degree, 7)
        return self.root + 12 * octave + self.scale[step]

    def render(self, studio):
        beat = 60.0 / self.bpm
        eighth = beat / 2
        # Sections: theme, theme with its answer, bridge, theme; the last bar lands on the root.
        sections = [self.theme, self.theme[:2] + self.answer, self.bridge, self.theme[:2] + self.answer]
        melody, bass, pad, drums = [], [], [], []
        for s, bars in enumerate(sections):
            progression = self.progression if s != 2 else self.progression[2:] + self.progression[:2]
            for b, chord_degree in enumerate(progression):
                steps = bars[b % len(bars)].split()
                last_bar = s == len(sections) - 1 and b == len(progression) - 1
                if last_bar:
                    steps = steps[:4] + ["-7", "-", "-", "-"]
                melody += self.melody_bar(studio, chord_degree, steps, eighth)
                bass += self.bass_bar(studio, chord_degree, beat)
                pad.append(studio.chord([self.pitch(chord_degree + k) - 12 for k in (0, 2, 4)],
                                        4 * beat, 0.10))
                drums += self.drum_bar(studio, beat, fill=b == len(progression) - 1)
        layers = [studio.layer(f"{self.name}-{kind}", parts)
                  for kind, parts in (("melody", melody), ("bass", bass), ("pad", pad),
                                      ("drums", drums))]
        mix = studio.work / f"{self.name}-mix.wav"
        sox("-m", "-v", "1.0", layers[0], "-v", "0.9", layers[1], "-v", "0.8", layers[2],
            "-v", "0.7", layers[3], mix)
        wet = studio.work / f"{self.name}-wet.wav"
        sox(mix, wet, "reverb", "25", "50", "60", "norm", "-3")
        out = OUT / f"{self.name}.ogg"
        loudness, peak = master(wet, out, 16 * 4 * beat, beat)
        return f"{out.name}: {loudness:.1f} LUFS, peak {peak:.1f} dBFS"

    def melody_bar(self, studio, chord_degree, steps, eighth):
        notes, i = [], 0
        while i < len(steps):
            length = 1
            while i + length < len(steps) and steps[i + length] == "-":
                length += 1
            token = steps[i]
            if token in (".", "-"):
                notes.append(studio.rest(length * eighth))
            else:
                semis = self.pitch(chord_degree + int(token))
                notes.append(studio.tone(self.lead, semis, length * eighth, 0.55, 0.12))
            i += length
        return notes

    def bass_bar(self, studio, chord_degree, beat):
        root = self.pitch(chord_degree) - 24
        fifth = self.pitch(chord_degree + 4) - 24
        return [studio.tone("pluck", s, beat, 0.9, 0.15) for s in (root, root, fifth, root)]

    def drum_bar(self, studio, beat, fill):
        pattern = self.drums if not fill else self.drums[:-1] + ["snare"]
        half = beat / 2
        hits = []
        for kind in pattern:
            hits += [studio.drum(kind, half, 0.8), studio.drum("hat", half, 0.35)]
        return hits


# Keys are semitones from A4: -9 is C4, -7 D4, -5 E4, -4 F4, -2 G4, 0 A4.
TRACKS = [
    Track("BeiJing0", 112, -9, MAJOR, [0, 5, 3, 4],
          ["0 - 2 4 7 - 4 2", "4 - 2 0 2 - . 4"], ["0 2 4 5 4 - 2 -", "2 - 1 - 0 - - ."],
          ["4 - 5 4 2 - 0 -", "2 4 2 0 -1 - 0 -"], "square", ["kick", "hat", "snare", "hat"]),
    Track("BeiJing2", 104, 0, MINOR, [0, 5, 3, 4],
          ["4 - - 2 0 - - .", "2 - 4 - 2 1 0 -"], ["0 - 2 - -1 - - .", "0 - - - . . . ."],
          ["4 - 5 - 4 - 2 -", "0 - - -1 0 - - ."], "triangle", ["kick", "hat", "hat", "hat"]),
    Track("BeiJing3", 128, -7, MAJOR, [0, 4, 5, 3],
          ["0 2 4 2 7 - 4 -", "5 4 2 0 2 - . ."], ["4 4 5 4 2 - 0 -", "1 2 1 -1 0 - - ."],
          ["7 - 6 4 5 - 4 2", "4 - 2 - 1 - . ."], "square", ["kick", "hat", "snare", "kick"]),
    Track("BeiJing6", 120, -5, MINOR, [0, 3, 6, 4],
          ["0 - 4 - 2 0 -1 0", "2 - - 4 2 - . ."], ["7 - 4 - 2 - 0 -", "-1 0 2 - 0 - - ."],
          ["4 5 4 2 4 - . .", "2 - 0 - -1 - . ."], "sawtooth", ["kick", "hat", "snare", "hat"]),
    Track("BeiJing7", 136, -4, MAJOR, [0, 3, 4, 0],
          ["4 2 0 2 4 4 4 -", "2 2 2 - 4 7 7 -"], ["4 2 0 2 4 4 4 4", "2 2 4 2 0 - - ."],
          ["0 - 4 - 5 - 4 -", "3 - 2 - 1 - . ."], "square", ["kick", "snare", "kick", "snare"]),
    Track("BeiJing8", 100, -2, MAJOR, [0, 2, 3, 4],
          ["0 - - 4 2 - 0 -", "4 - 5 - 4 - . ."], ["7 - 5 4 2 - 0 -", "1 - - 0 - - . ."],
          ["2 - 4 - 5 - 7 -", "5 - 4 - 2 - . ."], "triangle", ["kick", "hat", "snare", "hat"]),
    Track("BeiJing9", 116, -9, MINOR, [0, 6, 5, 4],
          ["0 2 4 - 2 0 - .", "4 - 2 - 0 - -1 -"], ["0 2 4 - 7 - 4 -", "2 1 0 - - - . ."],
          ["4 - 4 5 4 2 0 -", "2 - 4 - 1 - . ."], "sawtooth", ["kick", "hat", "snare", "kick"]),
    Track("BeiJing10", 124, -7, MINOR, [0, 5, 2, 4],
          ["7 - 4 - 2 4 0 -", "2 4 5 4 2 - . ."], ["7 - 4 - 2 4 0 2", "-1 - 0 - - - . ."],
          ["0 0 2 2 4 4 5 -", "4 - 2 - 1 - . ."], "square", ["kick", "hat", "snare", "hat"]),
]


def effects():
    """Each effect: its name and either the sox synthesis of one sound or a list of notes
    (wave, semitones from A4, seconds) played one after the other."""
    yield "Button", ["synth", "0.05", "sine", "%27", "fade", "0", "0.05", "0.04"]
    yield "Coin", [("square", 14, 0.07), ("square", 19, 0.3)]
    yield "Jump", ["synth", "0.28", "sine", "180-720", "fade", "0.005", "0.28", "0.12"]
    # A soft rumble that loops without a seam (noise has no phase to break); the game sets its
    # volume from the ball's speed.
    yield "Roll", ["synth", "2", "brownnoise", "lowpass", "900", "highpass", "60"]
    # Landing: a low thump with a short scuff of noise.
    yield "Land", ["synth", "0.18", "sine", "110-45", "synth", "0.18", "brownnoise", "mix",
                   "lowpass", "500", "fade", "0", "0.18", "0.14"]
    # Falling into a death zone: a whistle falling away, then a splash.
    yield "Fall", ["synth", "0.9", "sine", "900-140", "synth", "0.9", "pinknoise", "fmod",
                   "fade", "0.01", "0.9", "0.5", "lowpass", "2500"]
    # A speed pad: a rising whoosh.
    yield "Pad", ["synth", "0.4", "pinknoise", "synth", "0.4", "sine", "amod", "3", "highpass",
                  "700", "fade", "0.08", "0.4", "0.25", "synth", "0.4", "sine", "mix", "400-1600"]
    # A teleporter: a shimmer rising and echoing.
    yield "Teleport", ["synth", "0.5", "sine", "500-1800", "synth", "0.5", "sine", "amod", "18",
                       "fade", "0.01", "0.5", "0.2", "echo", "0.8", "0.7", "60", "0.4"]
    # A switch: a click and two notes, up for on.
    yield "Switch", [("square", 15, 0.06), ("square", 22, 0.2)]
    # Winning and losing: a rising major arpeggio, a falling minor one.
    yield "Win", [("square", 3, 0.12), ("square", 7, 0.12), ("square", 10, 0.12),
                  ("square", 15, 0.5)]
    yield "Lose", [("triangle", 3, 0.25), ("triangle", 0, 0.25), ("triangle", -3, 0.25),
                   ("triangle", -9, 0.7)]


def make_effect(studio, name, body):
    """Effects peak at -4 dBFS: loud enough over the music at -16 LUFS, never above it."""
    out = OUT / f"{name}.ogg"
    if isinstance(body[0], tuple):
        notes = [studio.tone(wave, semis, seconds, 0.4, min(0.25, seconds * 0.8))
                 for wave, semis, seconds in body]
        sox(*notes, "-C", "3", out, "norm", "-4")
    else:
        sox("-n", "-r", RATE, "-c", "1", "-C", "3", out, *body, "norm", "-4")
    return out


def main(wanted):
    OUT.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        studio = Studio(work)
        for track in TRACKS:
            if not wanted or track.name in wanted:
                print(track.render(studio))
        for name, body in effects():
            if not wanted or name in wanted:
                print(make_effect(studio, name, body))


if __name__ == "__main__":
    main(set(sys.argv[1:]))
