"""Reads the bake lists: which file of the game is made from which source, with which values."""

import csv
import functools
import itertools
import re
import shlex
from dataclasses import dataclass
from pathlib import Path
from string import Template
from typing import Callable


class BakeError(Exception):
    """A source is wrong; the message says which and why."""


@dataclass(frozen=True)
class Row:
    """One file to make."""

    target: str
    source: str
    values: dict
    folder: Path
    origin: str


@dataclass(frozen=True)
class Job:
    """How to make a row's file. It is made again only when `fingerprint` or the recipe's own module changes."""

    fingerprint: str
    make: Callable[[Path], None]


@functools.cache
def read_text(path):
    try:
        return path.read_text(encoding="utf-8")
    except (OSError, UnicodeError) as error:
        raise BakeError(f"{path}: cannot be read ({error})") from error


def read_table(folder, reference):
    """The records of `table.csv`, or with `table.csv:KEY` the one whose first cell is KEY."""
    name, _, key = reference.partition(":")
    path = folder / name
    records = list(csv.DictReader(read_text(path).splitlines(), skipinitialspace=True))
    if any(None in record or None in record.values() for record in records):
        raise BakeError(f"{path}: a row has more or fewer cells than the header")
    if key:
        records = [record for record in records if next(iter(record.values())) == key]
        if not records:
            raise BakeError(f"{path}: no row {key}")
    return records


def parse_values(words):
    return {name: value for name, _, value in (word.partition("=") for word in words)}


def _choices(value):
    span = re.fullmatch(r"(\d+)\.\.(\d+)", value)
    return [str(n) for n in range(int(span[1]), int(span[2]) + 1)] if span else value.split("|")


def _fill(text, values):
    try:
        return Template(text).substitute(values)
    except (KeyError, ValueError) as error:
        raise BakeError(f"no value for {error} in {text}") from error


def _expand(words, folder):
    """Every combination of the ranges, lists and tables among `words`, taken from left to right."""
    combinations = [{}]
    for word in words:
        name, _, value = word.partition("=")

        def additions(known):
            filled = _fill(value, known)
            return read_table(folder, filled) if name == "each" else [{name: c} for c in _choices(filled)]

        combinations = [known | more for known in combinations for more in additions(known)]
    return combinations


def _read_list(path):
    for number, line in enumerate(read_text(path).splitlines(), 1):
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        origin = f"{path}:{number}"
        try:
            target, source, *words = shlex.split(line)
            for values in _expand(words, path.parent):
                yield Row(_fill(target, values), _fill(source, values), values, path.parent, origin)
        except ValueError as error:
            raise BakeError(f"{origin}: expected a target, a source and values ({error})") from error
        except BakeError as error:
            raise BakeError(f"{origin}: {error}") from error


def read_rows(assets):
    """The rows of every `*.bake` list below `assets`."""
    rows = {}
    for row in itertools.chain.from_iterable(map(_read_list, sorted(assets.rglob("*.bake")))):
        earlier = rows.setdefault(row.target, row)
        if earlier is not row:
            raise BakeError(f"{row.origin}: {row.target} is already made by {earlier.origin}")
    return list(rows.values())
