"""Layout sources to the flat node trees that the engine loads."""

from . import parts, timelines, values
from .pictures import OPTIONS as PICTURE_OPTIONS
from .sources import ArtError, within

DESIGN_SIZE = [1024, 768]
CENTRE = [0.5, 0.5]
INK = "#4A3040"
FONT_SIZE = 32

PLAIN_VALUES = {
    "name": lambda name: str(name) if type(name) is int else values.string(name),
    "tag": values.integer,
    "scale": values.number_or_pair,
    "rotation": values.number,
    "opacity": values.byte,
    "visible": values.boolean,
    "tint": values.color,
    "z": values.integer,
}
COMMON_KEYS = (*PLAIN_VALUES, "at", "offset", "anchor", "children", "animate")
# The key that makes a node of each kind, and the other keys that the kind allows.
KIND_KEYS = {
    "picture": ("sprite", *PICTURE_OPTIONS),
    "sprite": PICTURE_OPTIONS,
    "text": ("fontSize", "color", "align", "wrap"),
    "bar": ("percent", *PICTURE_OPTIONS),
    "particles": (),
    "node": ("size",),
}


def plan_layouts(sources, plan, pictures):
    builder = _NodeBuilder(plan, pictures)
    for file in sources.of_kind("layout"):
        with plan.attempt(file):
            for layout in values.listed(sources.json(file)):
                names = values.listed(values.mapping(layout).get("name"))
                with plan.attempt(f"{file}: {names[0]}"):
                    built = builder.build(_root(sources, layout), [0, 0])
                    for name in names:
                        values.expect(values.string(name).endswith(".csb"), name, "a .csb name")
                        plan.add_json(name, file, built)


def _root(sources, layout):
    roots = parts.expand(sources, {**layout, "name": None})
    if len(roots) != 1:
        raise ArtError("a layout has one root")
    if any(kind in roots[0] for kind in KIND_KEYS):
        raise ArtError("a layout's root is a plain node; make this one its child")
    return {"size": DESIGN_SIZE, **roots[0]}


class _NodeBuilder:
    def __init__(self, plan, pictures):
        self._plan = plan
        self._pictures = pictures

    def build(self, node, parent_anchor):
        """parent_anchor is the parent's anchor point, in units from its box's corner."""
        node = {key: value for key, value in node.items() if value is not None}
        kind = next((kind for kind in KIND_KEYS if kind in node), "node")
        values.mapping(node, (kind, *KIND_KEYS[kind], *COMMON_KEYS))
        built = {key: read(node[key]) for key, read in PLAIN_VALUES.items() if key in node}
        built.update(self._content(kind, node))
        built["position"] = _position(node, parent_anchor)
        if "animate" in node:
            built["tracks"] = timelines.tracks(
                node["animate"], lambda reference: self._frame(kind, node, reference))
        anchor = [side * part for side, part in zip(built.get("size", [0, 0]), built["anchor"])]
        for index, child in enumerate(node["children"]):
            with within(child.get("name") or f"child {index + 1}"):
                built.setdefault("children", []).append(self.build(child, anchor))
        return built

    def _content(self, kind, node):
        if kind == "picture":
            return {"type": "sprite", **self._picture(node, node["picture"])}
        if kind == "bar":
            return {"type": "bar", "percent": values.number(node.get("percent", 100)),
                    **self._picture(node, node["bar"])}
        if kind == "text":
            return {"type": "text", "anchor": _anchor(node, CENTRE), **_text(node)}
        if kind == "particles":
            if not self._plan.answers(values.string(node["particles"])):
                raise ArtError(f'there is no particle effect "{node["particles"]}"')
            return {"type": "particles", "file": node["particles"], "anchor": [0, 0]}
        return {"type": kind, "size": values.number_or_pair(node.get("size", 0)),
                "anchor": _anchor(node, CENTRE if kind == "sprite" else [0, 0])}

    def _picture(self, node, reference):
        options = {key: node[key] for key in PICTURE_OPTIONS if key in node}
        name, picture = self._pictures.build(reference, options)
        return {"picture": name, "size": picture.size,
                "anchor": _anchor(node, CENTRE, picture.origin)}

    def _frame(self, kind, node, reference):
        if kind not in ("picture", "sprite"):
            raise ArtError("only a sprite can change its picture")
        frame = self._picture(node, reference)
        return {"picture": frame["picture"], "anchor": frame["anchor"]}


def _anchor(node, default, origin=(0, 0)):
    anchor = node.get("anchor", default)
    return list(origin) if anchor == "origin" else values.pair(anchor)


def _position(node, parent_anchor):
    if "at" not in node:
        offset = values.pair(node.get("offset", [0, 0]))
        return [start + step for start, step in zip(parent_anchor, offset)]
    if "offset" in node:
        raise ArtError('give "at" or "offset", not both')
    return values.pair(node["at"])


def _text(node):
    wrap = node.get("wrap", 0)
    return {
        "text": values.string(node["text"]),
        "fontSize": values.number(node.get("fontSize", FONT_SIZE)),
        "color": values.color(node.get("color", INK)),
        "align": values.one_of(node.get("align", "center"), "left", "center", "right"),
        "size": values.pair(wrap if isinstance(wrap, list) else [wrap, 0]),
    }
