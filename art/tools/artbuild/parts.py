"""Reuse in layouts: turns nodes with use, with, set, each and if into plain trees."""

import re

from . import values
from .sources import ArtError, Text, within

PARAMETER = re.compile(r"\$(?:([A-Za-z_]\w*)|\{(\w+)\})")
PART_SUFFIXES = (".json", ".parts.json", ".layout.json", "")
DEEPEST_USE = 24
# Keys that steer the expansion, and are not passed on as they stand.
STEERING = ("use", "with", "set", "each", "if", "unless", "params", "parts", "children")


def expand(sources, node, scope=None, depth=0):
    """The plain nodes that a source node stands for: none, one or several."""
    scope = scope or {}
    node = values.mapping(_substituted(node, scope) if isinstance(node, str) else node)
    scope = {**_substituted(values.mapping(node.get("params", {})), scope), **scope}
    scopes = [scope]
    if "each" in node:
        scopes = [{**scope, **(item if isinstance(item, dict) else {"it": item})}
                  for item in values.sequence(_substituted(node["each"], scope))]
    return [_expand_one(sources, node, each, depth) for each in scopes if _is_wanted(node, each)]


def _is_wanted(node, scope):
    return _substituted(node.get("if", True), scope) and not _substituted(node.get("unless"), scope)


def _expand_one(sources, node, scope, depth):
    result = {"children": []}
    if "use" in node:
        reference = values.string(_substituted(node["use"], scope))
        arguments = values.mapping(_substituted(node.get("with", {}), scope))
        with within(f"use {reference}"):
            result = _take(sources, reference, arguments, depth + 1)
    elif "with" in node:
        raise ArtError('"with" needs "use"')
    _override(sources, result, node, scope, depth)
    for path, changes in values.mapping(node.get("set", {})).items():
        _override(sources, _descendant(result, path), values.mapping(changes), scope, depth)
    return result


def _override(sources, target, node, scope, depth):
    own = {key: _substituted(value, scope) for key, value in node.items() if key not in STEERING}
    if "at" in own or "offset" in own:
        target.pop("at", None)
        target.pop("offset", None)
    target.update(own)
    children = node.get("children", [])
    if isinstance(children, str):
        children = _substituted(children, scope) or []
    for child in values.sequence(children):
        target["children"] += expand(sources, child, scope, depth)


def _take(sources, reference, arguments, depth):
    if depth > DEEPEST_USE:
        raise ArtError("a part uses itself")
    path, _, name = reference.partition("#")
    file = sources.find(path, reference.file, PART_SUFFIXES) if path else reference.file
    part, inner_path = _locate(sources.json(file), file, name)
    for parameter in arguments:
        if parameter not in values.mapping(part).get("params", {}):
            raise ArtError(f'the part has no parameter "{parameter}"')
    nodes = expand(sources, part, arguments, depth)
    return _descendant(nodes[0] if len(nodes) == 1 else {"children": nodes}, inner_path)


def _locate(document, file, name):
    """The source node that holds a part, and the path from it to the part."""
    first, _, rest = name.partition("/")
    if not file.endswith("layout.json"):
        if first not in values.mapping(document):
            raise ArtError(f'there is no part "{first}" in {file}')
        return document[first], rest
    layouts = [values.mapping(layout) for layout in values.listed(document)]
    for layout in layouts:
        if first in layout.get("parts", {}):
            return layout["parts"][first], rest
    for layout in layouts:
        if first in values.listed(layout.get("name")):
            return {**layout, "name": None}, rest
    return {**layouts[0], "name": None}, name


def _descendant(node, path):
    for name in filter(None, path.split("/")):
        node = next((child for child in node["children"] if child.get("name") == name), None)
        if node is None:
            raise ArtError(f'there is no node "{path}"')
    return node


def _substituted(value, scope):
    def lookup(match):
        name = match[1] or match[2]
        if name not in scope:
            raise ArtError(f'there is no parameter "${name}"')
        return scope[name]

    if isinstance(value, list):
        return [_substituted(item, scope) for item in value]
    if isinstance(value, dict):
        return {key: _substituted(item, scope) for key, item in value.items()}
    if not isinstance(value, str) or "$" not in value:
        return value
    if whole := PARAMETER.fullmatch(value):
        return lookup(whole)
    return Text(PARAMETER.sub(lambda match: str(lookup(match)), value), value.file)
