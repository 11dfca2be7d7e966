"""The list of files that a build is to produce."""

import hashlib
import json
from contextlib import contextmanager
from dataclasses import dataclass
from typing import Callable

from . import values
from .sources import ArtError

SEARCH_PATHS = ("", "common/", "sound/", "particle/")


def digest(*parts):
    return hashlib.sha256(json.dumps(parts).encode()).hexdigest()[:32]


@dataclass
class Output:
    source: str
    key: str  # a hash of everything that decides the file's bytes
    make: Callable  # writes the file to the path that it is given


class Plan:
    """Collects outputs and errors, so that one bad source does not hold up the others."""

    def __init__(self):
        self.outputs = {}
        self.errors = []
        self._answers = {}  # what the game may ask for -> the output that it would get

    @contextmanager
    def attempt(self, place):
        try:
            yield
        except ArtError as error:
            self.errors.append(f"{place}: {error}")

    def entries(self, sources, kind):
        """Yields (file, key, value) for the entries of every source of a kind."""
        for file in sources.of_kind(kind):
            document = {}
            with self.attempt(file):
                document = values.mapping(sources.json(file))
            for key, value in document.items():
                yield file, key, value

    def add(self, name, output):
        if {"", ".", ".."} & set(name.split("/")):
            raise ArtError(f'"{name}" is not a plain relative path')
        requests = [name[len(path):] for path in SEARCH_PATHS if name.startswith(path)]
        for request in requests:
            other = self._answers.get(request)
            if other is not None:
                clash = "is also defined" if other == name else f'hides or is hidden by "{other}"'
                raise ArtError(f'"{name}" {clash} in {self.outputs[other].source}')
        self._answers.update(dict.fromkeys(requests, name))
        self.outputs[name] = output

    def add_json(self, name, source, document):
        text = json.dumps(document, ensure_ascii=False, separators=(",", ":"))
        self.add(name, Output(source, digest(text), lambda path: path.write_text(text, "utf-8")))

    def answers(self, request):
        """Whether the game would find a file under this name."""
        return request in self._answers
