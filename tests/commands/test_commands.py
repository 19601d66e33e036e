"""Runs ./play and ./check in a copy of the project, where every program that they call only notes the call."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
REAL_PROGRAMS = ["rm", "bash", "cat", "comm", "dirname", "env", "paste", "readlink", "sed", "sort"]
GAME = "build/release/pearl-and-ribbon"


class Commands(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="with space ")))
        for folder in ("bin", "tools", "build/release"):
            (self.root / folder).mkdir(parents=True)
        for script in ("play", "check", "tools/setup.sh"):
            shutil.copy(PROJECT / script, self.root / script)
        (self.root / "packages.txt").write_text("# Tools\ncmake\n\nsox  # sounds\ng++\n")
        for program in REAL_PROGRAMS:
            (self.root / "bin" / program).symlink_to(shutil.which(program))
        for program in ("bin/apt-get", "bin/cmake", "bin/ctest", "bin/python3", GAME):
            self.fake(program)
        self.fake("bin/sudo", '"$@"')
        self.fake("bin/id", "echo 0")
        self.fake("bin/dpkg-query", "printf 'installed %s\\n' cmake g++ sox")

    def fake(self, program, then=""):
        path = self.root / program
        path.write_text(f'#!/bin/sh\necho "{path.name} $*" >> "{self.root}/calls"\n{then}\n')
        path.chmod(0o755)

    def command(self, name, *arguments, display=":0"):
        (self.root / "calls").write_text("")
        environment = {"PATH": str(self.root / "bin"), "DISPLAY": display, "PEARL_JOBS": "3"}
        return subprocess.run([self.root / name, *arguments], cwd="/", env=environment, capture_output=True,
                              text=True, check=False, timeout=30)

    def calls(self, program=""):
        return [call for call in (self.root / "calls").read_text().splitlines() if call.startswith(program)]

    def test_help_and_bad_options_get_the_usage_and_nothing_else_happens(self):
        for words, status in [("play --help", 0), ("check --help", 0), ("play --fast", 2), ("play --size", 2),
                              ("play --size 640", 2), ("play --size 0x960", 2), ("play --size 99x960", 2), ("play --size 640x960x", 2),
                              ("check --fast", 2), ("check engine shell", 2), ("check .*", 2),
                              ("check --monkey", 2), ("check --monkey 0", 2), ("check --monkey 9 1 2", 2)]:
            with self.subTest(words):
                result = self.command(*words.split())
                self.assertEqual(result.returncode, status)
                self.assertIn("Usage:", result.stderr if status else result.stdout)
                self.assertEqual(self.calls(), [])

    def test_play_hands_its_options_to_the_game_and_ends_with_its_status(self):
        self.fake(GAME, "exit 7")
        self.assertEqual(self.command("play", "--size", "720x960", "--verbose").returncode, 7)
        self.assertEqual(self.calls()[-2:],
                         ["python3 tools/bake --jobs 3", "pearl-and-ribbon --size 720x960 --verbose"])
        self.assertEqual(self.calls("apt-get"), [])

    def test_play_takes_the_tour_when_asked_and_instead_of_an_invisible_game(self):
        for arguments, display in [(["--tour"], ":0"), ([], ""), (["--size", "720x960", "--verbose"], ""),
                                   (["--verbose", "--tour"], ":0")]:
            with self.subTest(arguments):
                (self.root / "build/tour").mkdir(exist_ok=True)
                (self.root / "build/tour/last.png").write_text("")
                result = self.command("play", *arguments, display=display)
                self.assertFalse((self.root / "build/tour/last.png").exists(), "the last tour's pictures are gone")
                self.assertEqual("no display" in result.stderr, not display)
                window_options = [word for word in arguments if word != "--tour"]
                self.assertEqual(f"leaves {' '.join(window_options)} aside" in result.stderr, bool(window_options))
                self.assertIn("build/tour", result.stdout)
                self.assertEqual((result.returncode, self.calls("pearl")), (0, []))
                self.assertIn("Tour", self.calls("ctest")[0])

    def test_play_makes_the_plans_of_the_scenes_again_and_bakes_them(self):
        making = "python3 tools/plans --jobs 3 build/release/round_plans assets/shell/scene_plans.json"
        result = self.command("play", "--plans", display="")
        self.assertEqual(result.returncode, 0)
        self.assertIn("--target round_plans", self.calls("cmake")[-1])
        self.assertEqual(self.calls()[-2:], [making, "python3 tools/bake --jobs 3"])
        self.assertEqual(self.calls("pearl") + self.calls("ctest"), [])

        self.fake("bin/python3", '[ "$1" != tools/plans ]')
        self.assertEqual(self.command("play", "--plans").returncode, 1)
        self.assertEqual(self.calls()[-1], making)

    def test_nothing_runs_after_a_failed_build_or_bake(self):
        for broken in ("bin/cmake", "bin/python3"):
            self.fake(broken, "exit 1")
            for name in ("play", "check"):
                with self.subTest(broken=broken, command=name):
                    self.assertEqual(self.command(name).returncode, 1)
                    self.assertEqual(self.calls("pearl") + self.calls("ctest"), [])
            self.fake(broken)

    def test_only_missing_packages_are_installed_and_by_sudo_when_not_root(self):
        self.fake("bin/dpkg-query", "printf 'installed cmake\\nconfig-files sox\\n'")
        # One unreachable source fails the update, and the others may still have everything.
        self.fake("bin/apt-get", '[ "$1" != update ]')
        self.command("check")
        self.assertRegex(self.calls("apt-get")[-1], r"^apt-get install( -\S+)* g\+\+ sox$")
        self.assertEqual(self.calls("sudo"), [])

        self.fake("bin/id", "echo 1000")
        self.command("check")
        self.assertIn("apt-get install", self.calls("sudo")[-1])

        (self.root / "bin/sudo").unlink()
        result = self.command("check")
        self.assertIn("apt-get install g++ sox", result.stderr)
        self.assertEqual((result.returncode, self.calls("cmake")), (1, []))

    def test_a_fresh_tree_is_configured_once_and_every_step_keeps_to_pearl_jobs(self):
        for words, preset in [("check shell", "release"), ("check --sanitize", "sanitize"),
                              ("check --monkey 5 1", "sanitize"), ("play", "release")]:
            with self.subTest(words):
                shutil.rmtree(self.root / "build", ignore_errors=True)
                (self.root / "build/release").mkdir(parents=True)
                self.fake(GAME)
                for fresh in True, False:
                    self.assertEqual(self.command(*words.split()).returncode, 0)
                    self.assertEqual(self.calls("cmake --preset"), [f"cmake --preset {preset}"] if fresh else [])
                    (self.root / f"build/{preset}").mkdir(exist_ok=True)
                    (self.root / f"build/{preset}/build.ninja").write_text("")
                    steps = self.calls("cmake --build") + self.calls("ctest") + self.calls("python3 tools/monkey")
                    self.assertTrue(steps)
                    for step in steps:
                        self.assertIn(f"build/{preset}", step)
                        self.assertRegex(step, r"--(parallel|jobs) 3 ")

    def test_another_system_is_told_what_to_install(self):
        (self.root / "bin/apt-get").unlink()
        (self.root / GAME).unlink()
        self.assertIn("cmake g++ sox", self.command("check").stderr)

    def test_check_runs_the_chosen_tests_of_the_chosen_build(self):
        (self.root / "bin/ctest").unlink()
        (self.root / "bin/ctest").symlink_to(shutil.which("ctest"))
        (self.root / "build/sanitize").mkdir()
        (self.root / "build/sanitize/CTestTestfile.cmake").write_text(
            'add_test(good bash -c "exit 0")\nset_tests_properties(good PROPERTIES LABELS shop)\n'
            'add_test(bad bash -c "exit 1")\nset_tests_properties(bad PROPERTIES LABELS shopfloor)\n')
        for words, passes in [("--sanitize shop", True), ("shopfloor --sanitize", False), ("--sanitize", False),
                              ("--sanitize nothing", False), ("shop", False)]:
            with self.subTest(words):
                self.assertEqual(self.command("check", *words.split()).returncode == 0, passes)
