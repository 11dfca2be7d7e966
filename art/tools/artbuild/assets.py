"""Bringing the assets folder up to date with a plan, through a cache that builds may share."""

import fcntl
import json
import os
import shutil
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def job_count():
    """ART_JOBS, else the JOBS that scripts/test limits the whole run by, else every core."""
    return max(1, int(os.environ.get("ART_JOBS") or os.environ.get("JOBS") or os.cpu_count() or 1))


class Cache:
    """Files named after the hash of what they were made from. They appear whole or not at all."""

    def __init__(self, folder):
        self._folder = folder

    def path(self, name, output):
        return self._folder / output.key[:2] / (output.key + os.path.splitext(name)[1])

    def fill(self, name, output):
        path = self.path(name, output)
        if not path.exists():
            path.parent.mkdir(parents=True, exist_ok=True)
            with tempfile.TemporaryDirectory(dir=self._folder) as scratch:
                draft = Path(scratch, path.name)
                output.make(draft)
                draft.replace(path)


def update(plan, folder, cache):
    """Returns the number of files written. What cannot be made is added to the plan's errors."""
    folder.mkdir(parents=True, exist_ok=True)
    with open(f"{folder}.manifest", "a+", encoding="utf-8") as manifest:
        fcntl.flock(manifest, fcntl.LOCK_EX)
        built = _read_manifest(manifest)
        for name in built.keys() - plan.outputs.keys():
            (folder / name).unlink(missing_ok=True)
        due = {name: output for name, output in plan.outputs.items()
               if built.get(name) != output.key or not (folder / name).exists()}
        _make(plan, due, cache)
        # Listed without a key first, so an interrupted build neither trusts nor forgets them.
        keys = {name: None if name in due else output.key for name, output in plan.outputs.items()}
        _write_manifest(manifest, keys)
        for name, output in due.items():
            if cache.path(name, output).exists():
                _install(cache.path(name, output), folder / name)
                keys[name] = output.key
        _write_manifest(manifest, keys)
    return len(due)


def _make(plan, due, cache):
    def make(name):
        with plan.attempt(f"{due[name].source}: {name}"):
            cache.fill(name, due[name])

    distinct = {cache.path(name, output): name for name, output in due.items()}
    with ThreadPoolExecutor(job_count()) as pool:
        list(pool.map(make, distinct.values()))


def _install(cached, target):
    target.parent.mkdir(parents=True, exist_ok=True)
    target.unlink(missing_ok=True)
    try:
        os.link(cached, target)
    except OSError:  # another file system
        shutil.copyfile(cached, target)


def _read_manifest(manifest):
    manifest.seek(0)
    try:
        return json.load(manifest)
    except json.JSONDecodeError:  # the first build
        return {}


def _write_manifest(manifest, keys):
    manifest.truncate(0)
    json.dump(keys, manifest)
    manifest.flush()
