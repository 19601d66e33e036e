"""Turns assets/ into the files that the game loads, making only what has changed."""

import argparse
import hashlib
import inspect
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import documents
import pictures
import sounds
from manifest import BakeError, read_rows, read_text

TOOL = Path(__file__).resolve().parent
PROJECT = TOOL.parents[1]
RECIPES = {
    ".png": pictures.picture,
    ".jpg": pictures.picture,
    ".mp3": sounds.sound,
    ".csb": documents.text,
    ".ExportJson": documents.text,
    ".plist": documents.text,
    ".csv": documents.text,
    ".json": documents.text,
    ".ttf": documents.copy,
}


def digest(*texts):
    return hashlib.sha1("\0".join(texts).encode()).hexdigest()


def survey(*folders):
    """Changes whenever a file below one of the folders is added, removed or touched."""
    files = sorted(os.path.join(root, name) for folder in folders for root, _, names in os.walk(folder)
                   for name in names if not name.endswith(".pyc"))
    return digest(*(f"{file} {os.stat(file).st_mtime_ns}" for file in files))


class Bake:
    """One run. What earlier runs made is remembered in a file beside the output folder."""

    def __init__(self, assets, out):
        self.assets, self.out = assets, out
        self._record_path = out.with_suffix(".json")
        try:
            record = json.loads(self._record_path.read_text())
            self._survey, self._made = record["survey"], record["made"]
        except (OSError, ValueError, KeyError):
            self._survey, self._made = "", {}

    def run(self, only, jobs):
        """Returns what went wrong, a message each."""
        if survey(self.assets, TOOL, self.out) == self._survey:
            return []
        rows = read_rows(self.assets)
        self._remove_all_but({row.target for row in rows})
        rows = [row for row in rows if only in row.origin or only in row.target]
        errors = []
        with ThreadPoolExecutor(jobs) as pool:
            for done, error in enumerate(pool.map(self._make, rows), 1):
                errors += [error] if error else []
                show_progress(done, len(rows))
        complete = "" if errors or only else survey(self.assets, TOOL, self.out)
        self._record_path.write_text(json.dumps({"survey": complete, "made": self._made}))
        return list(dict.fromkeys(errors))

    def _remove_all_but(self, targets):
        """The game counts the files of a folder, so a leftover would show up as an item."""
        self.out.mkdir(parents=True, exist_ok=True)
        for target in set(self._made) - targets:
            (self.out / target).unlink(missing_ok=True)
            del self._made[target]

    def _make(self, row):
        path = self.out / row.target
        try:
            if path.suffix not in RECIPES:
                raise BakeError(f"no recipe makes {row.target}")
            recipe = RECIPES[path.suffix]
            job = recipe(row)
            fingerprint = digest(read_text(Path(inspect.getfile(recipe))), job.fingerprint)
            if self._made.get(row.target) != fingerprint or not path.exists():
                self._made[row.target] = ""
                path.parent.mkdir(parents=True, exist_ok=True)
                job.make(path)
                self._made[row.target] = fingerprint
        except (BakeError, OSError, ValueError) as error:
            return f"{row.origin}: {error}"
        return None


def show_progress(done, total):
    if sys.stdout.isatty():
        print(f"\rBaking {done}/{total}", end="\n" if done == total else "", flush=True)
    elif done == total or done % 500 == 0:
        print(f"Baking {done}/{total}", flush=True)


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--assets", type=Path, default=PROJECT / "assets", help="the sources")
    parser.add_argument("--out", type=Path, default=PROJECT / "build" / "assets", help="the folder to fill")
    parser.add_argument("--only", default="", help="only rows whose list or target has this in its path")
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count())
    options = parser.parse_args()
    try:
        errors = Bake(options.assets, options.out).run(options.only, options.jobs)
    except BakeError as error:
        errors = [str(error)]
    for error in errors:
        print(f"bake: {error}", file=sys.stderr)
    return 1 if errors else 0


sys.exit(main())
