"""Runs the outside programs that do the bake's real work."""

import os
import subprocess

from manifest import BakeError


def run(*command, feed=b"", report=False, variables=None):
    """The program's output, or with `report` what it wrote to standard error. `feed` is its input, and `variables`
    are added to its environment."""
    environment = os.environ | (variables or {})
    try:
        result = subprocess.run([str(word) for word in command], input=feed, capture_output=True, check=False,
                                env=environment)
    except OSError as error:
        raise BakeError(f"{command[0]} cannot be run ({error.strerror}); see packages.txt") from error
    if result.returncode != 0:
        raise BakeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stderr if report else result.stdout
