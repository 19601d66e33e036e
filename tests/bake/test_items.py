"""Compares the game's own pictures, as the bake left them in build/assets."""

import unittest
from collections import defaultdict
from pathlib import Path

CONTENT = Path(__file__).resolve().parents[2] / "build" / "assets" / "content"


def rivals(path):
    """Names the pictures that this one must differ from: an item all other items, anything else its neighbours."""
    if path.parent.name != "icon" and not (path.parent / "icon").is_dir():
        return path.parent
    # Both designers offer the same paints, patterns and decorations.
    return "the earring designer's items" if path.is_relative_to(CONTENT / "DIYEaring") else "items"


class ItemsTest(unittest.TestCase):
    def test_no_two_items_are_the_same_picture(self):
        self.assertTrue(any(CONTENT.rglob("icon/*.png")), f"{CONTENT} has no items; run python3 tools/bake first")
        names = defaultdict(list)
        for path in sorted(CONTENT.rglob("*.png")):
            names[rivals(path), path.read_bytes()].append(str(path.relative_to(CONTENT)))
        self.assertEqual([twins for twins in names.values() if len(twins) > 1], [])
