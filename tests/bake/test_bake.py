"""Runs the whole bake on a small tree of sources."""

import array
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKE = Path(__file__).resolve().parents[2] / "tools" / "bake"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8">{}</svg>'
SOURCES = {
    "common/gems.svg": SVG.format('<metadata id="swatches">gem=#808080</metadata>'
                                  '<rect id="stone" width="8" height="8" fill="#808080"/>'),
    "shop/ring.svg": SVG.format('<use href="../common/gems.svg#stone"/>'),
    "shop/rings.csv": "n, gem, size\n1, #ff0000, 8x8\n2, #0000ff, 16x16\n",
    "shop/sign.json": '{"text": "$word"}',
    "shop/shop.bake": "ring/$n.png ring.svg each=rings.csv\nsign.csb sign.json word=open\n",
}
TUNE = "X:1\nT:tune\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\n{}\n"


def output_of(*command):
    return subprocess.run(command, capture_output=True, check=True).stdout


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.assets, self.out = Path(folder.name, "assets"), Path(folder.name, "out")
        # A home and a temporary directory of its own, as on a machine where the bake runs for the first time.
        self.temporary = Path(folder.name, "temporary")
        self.environment = os.environ | {"HOME": str(Path(folder.name, "home")), "TMPDIR": str(self.temporary)}
        self.temporary.mkdir()
        self.write(SOURCES)

    def write(self, sources):
        for name, text in sources.items():
            (self.assets / name).parent.mkdir(parents=True, exist_ok=True)
            (self.assets / name).write_text(text)

    def edit(self, name, old, new):
        self.write({name: (self.assets / name).read_text().replace(old, new)})

    def run_bake(self):
        return subprocess.run([sys.executable, BAKE, "--assets", self.assets, "--out", self.out],
                              capture_output=True, text=True, check=False, env=self.environment)

    def files(self):
        return {str(path.relative_to(self.out)): path.stat().st_mtime_ns
                for path in self.out.rglob("*") if path.is_file()}

    def bake(self):
        """The files that this run wrote."""
        before = self.files()
        result = self.run_bake()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(list(self.temporary.iterdir()), [], "left in the temporary directory")
        return {name for name, _ in self.files().items() - before.items()}

    def width_and_colour(self, name):
        return output_of("convert", self.out / name, "-alpha", "off", "-depth", "8",
                         "-format", "%w #%[hex:p{4,4}]", "info:").decode().lower()

    def test_a_table_gives_variants_whose_palettes_reach_into_another_file(self):
        self.assertEqual(self.bake(), {"ring/1.png", "ring/2.png", "sign.csb"})
        self.assertEqual(self.width_and_colour("ring/1.png"), "8 #ff0000")
        self.assertEqual(self.width_and_colour("ring/2.png"), "16 #0000ff")
        self.assertEqual((self.out / "sign.csb").read_text(), '{"text": "open"}')

    def test_a_shade_is_carried_to_the_new_colour_of_its_swatch_to_the_exact_step(self):
        # The lighter pink, carried to the mint, lands on 223.5 in red: floats put it a hair to either side.
        self.write({"shop/shop.bake": "mint.png blush.svg blush=#bdeedd\n"
                                      "own.png blush.svg blush=#bdeedd blush.light=#00ff00\n",
                    "shop/blush.svg": SVG.format('<metadata id="swatches">blush=#ffd3e6 blush.light=#ffeaf3</metadata>'
                                                 '<rect width="8" height="4" fill="#ffd3e6"/>'
                                                 '<rect y="4" width="8" height="4" fill="#ffeaf3"/>')})
        self.bake()
        for name, colours in ("mint.png", "#bdeedd #e0f7ef"), ("own.png", "#bdeedd #00ff00"):
            self.assertEqual(output_of("convert", self.out / name, "-alpha", "off", "-depth", "8",
                                       "-format", "#%[hex:p{4,1}] #%[hex:p{4,6}]", "info:").decode().lower(), colours)

    def test_a_drawing_is_fitted_trimmed_and_padded_into_its_picture_and_a_jpeg_lies_on_white(self):
        # The left half of an 8 by 8 drawing is red, the right half empty.
        self.write({"shop/half.svg": SVG.format('<rect width="4" height="8" fill="#ff0000"/>'),
                    "shop/shop.bake": "wide.png half.svg size=16x8\ntrim.png half.svg trim size=8x16\n"
                                      "pad.png half.svg pad=2\nwhite.jpg half.svg\n"})
        self.bake()
        for name, (x, y), colour in [("wide.png", (5, 4), "red"), ("wide.png", (2, 4), "clear"),
                                     ("trim.png", (6, 14), "red"), ("pad.png", (3, 4), "red"),
                                     ("pad.png", (1, 1), "clear"), ("white.jpg", (6, 4), "white"),
                                     ("white.jpg", (1, 4), "red")]:
            with self.subTest(name=name, at=(x, y)):
                self.assertEqual(self.colour_at(name, x, y), colour)

    def colour_at(self, name, x, y):
        text = output_of("convert", self.out / name, "-alpha", "on", "-depth", "8",
                         "-format", f"%[hex:p{{{x},{y}}}]", "info:").decode()
        red, green, blue, alpha = bytes.fromhex(text)
        if alpha < 128:
            return "clear"
        if min(red, green, blue) > 200:
            return "white"
        return "red" if red > 200 and max(green, blue) < 60 else f"#{text}"

    def test_an_animated_drawing_is_sampled_at_each_frame(self):
        self.write({"shop/shop.bake": "$n.png fade.svg n=1..3 frame=$n rate=2\nend.png fade.svg\nslid.png slide.svg\n",
                    "shop/slide.svg": SVG.format('<rect width="4" height="8" fill="#ff0000" transform="translate(4 0)">'
                                                 '<animateTransform attributeName="transform" type="scale" dur="1s" '
                                                 'values="1;1" additive="sum"/></rect>'),
                    "shop/fade.svg": """<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#0000ff"/>
                        <rect width="8" height="8" fill="#ff0000">
                          <animateTransform attributeName="transform" type="scale" begin="0.25s" dur="0.5s" values="0;0.2;1"/>
                        </rect></svg>"""})
        self.bake()
        self.assertEqual([self.width_and_colour(f"{name}.png") for name in (1, 2, 3, "end")],
                         ["8 #0000ff", "8 #0000ff", "8 #ff0000", "8 #ff0000"])
        self.assertNotEqual((self.out / "1.png").read_bytes(), (self.out / "2.png").read_bytes())
        self.assertEqual([self.colour_at("slid.png", x, 4) for x in (1, 6)], ["clear", "red"],
                         "an added transform keeps the element's own")

    def test_only_what_changed_is_made_again(self):
        self.bake()
        self.assertEqual(self.bake(), set())
        self.edit("shop/rings.csv", "#0000ff", "#00ff00")
        self.assertEqual(self.bake(), {"ring/2.png"})
        self.edit("common/gems.svg", "<rect", '<rect rx="2"')
        self.assertEqual(self.bake(), {"ring/1.png", "ring/2.png"})
        (self.out / "sign.csb").unlink()
        self.assertEqual(self.bake(), {"sign.csb"})

    def test_the_file_of_a_removed_row_goes(self):
        self.bake()
        self.edit("shop/rings.csv", "2, #0000ff, 16x16\n", "")
        self.bake()
        self.assertEqual(set(self.files()), {"ring/1.png", "sign.csb"})

    def test_a_wrong_source_is_named_until_it_is_mended(self):
        self.write({"shop/torn.json": '{"nodes": [', "shop/short.abc": TUNE.format("CDE | FG | ABc | c3 |]"),
                    "shop/noises.sox": "[hush]\nsynth 1 sine 440 vol 0\n\n[drone]\nsynth sine 440\n",
                    "shop/gaps.csv": "n, gem\n1\n"})
        for row, message in [("a.png gone.svg", "gone.svg"),
                             ("a.png ring.svg each=gaps.csv", "gaps.csv: a row has more or fewer cells"),
                             ("a.png ring.svg#clasp", "ring.svg: nothing has the id clasp"),
                             ("a.csb torn.json", "torn.json"),
                             ("a.mp3 short.abc", "short.abc"),
                             ("a.mp3 noises.sox#bang", "nothing is called bang"),
                             ("a.mp3 noises.sox#hush", "wrong.bake:1: the sound is silent"),
                             ("a.mp3 noises.sox#drone", "drone does not end"),
                             ("a.gif ring.svg", "no recipe makes a.gif"),
                             ("sign.csb sign.json", "already made by")]:
            with self.subTest(row):
                self.write({"shop/wrong.bake": row})
                for result in self.run_bake(), self.run_bake():
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(message, result.stderr)
                    self.assertNotIn("Traceback", result.stderr)
        self.write({"shop/wrong.bake": "a.png ring.svg"})
        self.assertEqual(self.bake(), {"a.png"})

    def test_a_loop_decodes_to_its_exact_length_and_starts_with_its_own_tail(self):
        self.write({"shop/tune.abc": TUNE.format("zCE | G3 |]"),
                    "shop/noises.sox": "[hum]\nsynth 1.05 sine 200\n",
                    "shop/shop.bake": "tune.mp3 tune.abc loop\nhum.mp3 noises.sox#hum loop=1\n"})
        self.bake()
        for name, seconds in ("tune.mp3", 3), ("hum.mp3", 1):
            with self.subTest(name):
                samples = array.array("h", output_of("lame", "--decode", "-t", self.out / name, "-"))
                channels = int(output_of("soxi", "-c", self.out / name))
                self.assertEqual(len(samples), seconds * 44100 * channels)
                self.assertGreater(max(samples[:500]), max(samples[-500:]) / 3)
