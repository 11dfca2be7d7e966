"""Finding and reading source files, and reporting what is wrong with them."""

import json
import os
import re
from contextlib import contextmanager
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[1]
NOT_SOURCES = {"node_modules", "tools"}

_STRING = r'"(?:\\.|[^"\\])*"'
_COMMENT = re.compile(rf"({_STRING})|//[^\n]*")
_TRAILING_COMMA = re.compile(rf"({_STRING})|,(?=\s*[\]}}])")


class ArtError(Exception):
    """A fault in the sources, worded for whoever wrote them."""


@contextmanager
def within(place):
    """Prefixes errors with the place where they arose."""
    try:
        yield
    except ArtError as error:
        raise ArtError(f"{place}: {error}") from None


class Text(str):
    """A string that remembers its file, so a path stays relative to where it was written."""

    def __new__(cls, value, file):
        text = super().__new__(cls, value)
        text.file = file
        return text


class Sources:
    """The files under the art folder, by their paths relative to it."""

    def __init__(self, root):
        self.root = Path(root)
        self.files = set()
        self._documents = {}
        for folder, folders, files in os.walk(root):
            folders[:] = [name for name in folders if name not in NOT_SOURCES]
            self.files.update(os.path.relpath(os.path.join(folder, name), root) for name in files)

    def of_kind(self, kind):
        """The files called KIND.json or ANYTHING.KIND.json."""
        return sorted(file for file in self.files
                      if f".{os.path.basename(file)}".endswith(f".{kind}.json"))

    def find(self, path, beside, suffixes=("",)):
        """Looks for a path beside the file that mentions it, then from the root."""
        for folder in (os.path.dirname(beside), ""):
            for suffix in suffixes:
                candidate = os.path.normpath(os.path.join(folder, path + suffix))
                if candidate in self.files:
                    return candidate
        raise ArtError(f'there is no file "{path}"')

    def text(self, file):
        return (self.root / file).read_text(encoding="utf-8")

    def json(self, file):
        if file not in self._documents:
            plain = _TRAILING_COMMA.sub(r"\1", _COMMENT.sub(r"\1", self.text(file)))
            try:
                document = json.loads(plain, object_pairs_hook=_without_repeats)
            except json.JSONDecodeError as error:
                raise ArtError(f"line {error.lineno} of {file}: {error.msg}") from None
            self._documents[file] = _with_origin(document, file)
        return self._documents[file]


def _without_repeats(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise ArtError(f'the key "{key}" is given twice')
        result[key] = value
    return result


def _with_origin(value, file):
    if isinstance(value, str):
        return Text(value, file)
    if isinstance(value, list):
        return [_with_origin(item, file) for item in value]
    if isinstance(value, dict):
        return {key: _with_origin(item, file) for key, item in value.items()}
    return value
