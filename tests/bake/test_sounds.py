"""Measures the game's own sounds, as the bake left them in build/assets."""

import array
import hashlib
import re
import subprocess
import unittest
from collections import defaultdict
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
SOUNDS = PROJECT / "build" / "assets" / "sound"
TUNES = ["bg/home.mp3", "bg/reception.mp3", "bg/necklace.mp3", "bg/make.mp3"]
# Where the game finds the sounds that it plays by name.
PLAYERS = ["Classes/**/*.cpp", "Classes/**/*.h", "assets/**/*.csv", "assets/**/*.json"]


@dataclass(frozen=True)
class Measure:
    peak: float
    level: float
    seconds: float
    digest: str


def measure(path):
    decoded = subprocess.run(["sox", path, "-t", "s16", "-", "stats"], capture_output=True, check=True)
    figures = (float(re.search(rf"{name} +(\S+)", decoded.stderr.decode())[1])
               for name in ("Pk lev dB", "RMS lev dB", "Length s"))
    return Measure(*figures, hashlib.sha1(decoded.stdout).hexdigest())


def is_voice(name):
    return Path(name).parent.name in ("model", "")


def milliseconds_before_sound(path, level_db=-40):
    """Decoded as the game decodes it, without the encoder's delay."""
    decoded = subprocess.run(["lame", "--decode", "-t", "--quiet", path, "-"], capture_output=True, check=True)
    threshold = 32768 * 10 ** (level_db / 20)
    samples = array.array("h", decoded.stdout)
    return next(index for index, sample in enumerate(samples) if abs(sample) > threshold) / 44.1


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        paths = sorted(SOUNDS.rglob("*.mp3"))
        if not paths:
            raise AssertionError(f"{SOUNDS} is empty; run python3 tools/bake first")
        with ThreadPoolExecutor() as pool:
            cls.sounds = dict(zip((str(path.relative_to(SOUNDS)) for path in paths), pool.map(measure, paths)))

    def test_nothing_is_silent_or_clipped(self):
        for name, sound in self.sounds.items():
            with self.subTest(name):
                self.assertGreater(sound.level, -35)
                self.assertLess(sound.peak, -1)

    def test_voices_are_level_and_clearly_above_the_music(self):
        voices = [sound.level for name, sound in self.sounds.items() if is_voice(name)]
        self.assertLess(max(voices) - min(voices), 3)
        self.assertGreater(min(voices) - max(self.sounds[tune].level for tune in TUNES), 9)

    def test_tunes_are_long_and_lines_end_before_the_next_begins(self):
        for tune in TUNES:
            self.assertGreater(self.sounds[tune].seconds, 30, tune)
        for pattern, seconds in [("model/map_*", 2.4), ("model/brochure_after_choose.mp3", 2.4),
                                 ("model/tiara_guide.mp3", 4), ("model/cashier_end.mp3", 3.5)]:
            longest = max(sound.seconds for name, sound in self.sounds.items() if Path(name).match(pattern))
            self.assertLess(longest, seconds, pattern)

    def test_no_two_files_are_the_same_sound(self):
        names = defaultdict(list)
        for name, sound in self.sounds.items():
            names[sound.digest].append(name)
        self.assertEqual([twins for twins in names.values() if len(twins) > 1], [])

    def test_voice_lines_rise_from_silence(self):
        voices = [SOUNDS / name for name in self.sounds if is_voice(name)]
        with ThreadPoolExecutor() as pool:
            for path, milliseconds in zip(voices, pool.map(milliseconds_before_sound, voices)):
                with self.subTest(path.name):
                    self.assertGreater(milliseconds, 5)

    def test_every_sound_but_the_voice_lines_is_played_by_name(self):
        # The voice lines' names are made from the tables of what is said.
        named = "".join(path.read_text(errors="replace") for pattern in PLAYERS for path in PROJECT.glob(pattern))
        self.assertEqual([name for name in self.sounds if not is_voice(name) and f"sound/{name}" not in named], [])
