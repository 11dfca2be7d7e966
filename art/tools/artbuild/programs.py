"""Running the programs that do the real work."""

import subprocess

from .sources import ArtError


def run(*command, stdin=b"", cwd=None):
    """Returns what the command writes to its standard output."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, cwd=cwd,
                                capture_output=True, check=False)
    except FileNotFoundError:
        raise ArtError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        message = (result.stderr or result.stdout).decode(errors="replace").strip()
        raise ArtError(f"{command[0]} failed: {message}")
    return result.stdout
