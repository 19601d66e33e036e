"""Runs the executable that PEARL_GAME names, with no display and on a virtual one."""

import os
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

GAME = os.environ["PEARL_GAME"]
PATIENCE = 120


class Executable(unittest.TestCase):
    def setUp(self):
        temporary = self.enterContext(tempfile.TemporaryDirectory())
        self.environment = {"PATH": os.environ["PATH"], "HOME": self.enterContext(tempfile.TemporaryDirectory()),
                            "TMPDIR": temporary}
        # Runs once every program of the test has ended. There is no sound server here to leave anything for.
        self.addCleanup(lambda: self.assertEqual(os.listdir(temporary), [], "left in the temporary directory"))

    def start(self, *command, **variables):
        process = self.enterContext(subprocess.Popen(command, cwd="/", env=self.environment | variables, text=True,
                                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        self.addCleanup(process.terminate)
        return process

    def finish(self, process):
        try:
            output, errors = process.communicate(timeout=PATIENCE)
        finally:
            process.kill()
        return process.returncode, output, errors

    def open_display(self, height):
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"1280x{height}x24")
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def test_help_and_bad_options_get_the_usage(self):
        for words, expected in [("--help", 0), ("--fast", 2), ("--size", 2), ("--size 640", 2), ("--size 640x", 2),
                                ("--size 640x960x", 2), ("--size -640x960", 2), ("--size 99x960", 2),
                                ("--size 99999999999x960", 2)]:
            with self.subTest(words):
                status, output, errors = self.finish(self.start(GAME, *words.split()))
                self.assertEqual(status, expected)
                self.assertIn("Usage:", errors if expected else output)

    def test_no_display_gets_a_sentence_instead_of_an_invisible_game(self):
        status, _, errors = self.finish(self.start(GAME))
        self.assertEqual(status, 1)
        self.assertIn("There is no display", errors)

    def test_no_gl_gets_one_sentence(self):
        self.open_display(1200)
        status, _, errors = self.finish(self.start(GAME, __EGL_VENDOR_LIBRARY_FILENAMES="/none"))
        self.assertEqual(status, 1)
        self.assertRegex(errors, r"\AThe game cannot open a window with OpenGL ES 2.*\n\Z")

    def test_a_game_without_its_java_side_says_so_and_fails(self):
        alone = os.path.join(self.environment["HOME"], os.path.basename(GAME))
        shutil.copy(GAME, alone)
        self.open_display(1200)
        status, _, errors = self.finish(self.start(alone))
        self.assertEqual(status, 1)
        self.assertIn("The Java side of the host could not be started", errors)

    def test_the_window_fits_the_desktop_and_the_game_quits_with_status_0(self):
        for height, options, size in [(1200, [], "640x960"), (768, [], "480x720"),
                                      (768, ["--size", "900x800"], "900x800")]:
            with self.subTest(height=height, options=options):
                self.open_display(height)
                game = self.start(GAME, *options)
                search = self.start("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pearl & Ribbon$",
                                    "getwindowgeometry")
                self.assertIn(f"Geometry: {size}\n", self.finish(search)[1])
                # The game hears this signal as it does the window's close button.
                game.terminate()
                self.assertEqual(self.finish(game), (0, "", ""))

    def test_the_mouse_leads_from_the_title_to_the_reception_in_a_letterboxed_window(self):
        self.open_display(1200)
        game = self.start(GAME, "--size", "1000x800", "--verbose")
        arrived = threading.Event()
        threading.Thread(daemon=True, target=lambda: [
            arrived.set() for line in game.stderr if "noncore_reception" in line]).start()
        search = self.start("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pearl & Ribbon$")
        window = self.finish(search)[1].strip()

        # The splash and the map take no clicks, so the play button can be tried until it has done its work.
        deadline = time.monotonic() + PATIENCE
        while not arrived.wait(1) and time.monotonic() < deadline:
            self.finish(self.start("xdotool", "mousemove", "--window", window, "500", "712", "click", "1"))
        self.assertTrue(arrived.is_set())
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
