"""Hands layouts, skeletons, particle files, tables and fonts to the game."""

import json
import shutil
import xml.etree.ElementTree as ET
from string import Template

from manifest import BakeError, Job, read_text

SYNTAX_CHECKS = {".json": json.loads, ".plist": ET.fromstring}


def text(row):
    """The source with the row's values filled in, checked for syntax."""
    source = row.folder / row.source
    content = Template(read_text(source)).safe_substitute(row.values)
    try:
        SYNTAX_CHECKS.get(source.suffix, str)(content)
    except (ValueError, ET.ParseError) as error:
        raise BakeError(f"{source}: {error}") from error
    return Job(content, lambda path: path.write_text(content, encoding="utf-8"))


def copy(row):
    source = row.folder / row.source
    if not source.is_file():
        raise BakeError(f"{source}: no such file; see packages.txt")
    return Job(f"{source} {source.stat().st_size}", lambda path: shutil.copyfile(source, path))
