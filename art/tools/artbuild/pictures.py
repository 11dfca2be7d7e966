"""Picture references, and the pictures that the code asks for by name."""

import io
import re
from dataclasses import dataclass
from xml.sax.saxutils import quoteattr

from PIL import Image

from . import png, programs, values
from .drawings import Drawings, unique_id
from .plan import Output, digest
from .sources import ArtError

PIXELS_PER_UNIT = 2
LARGEST_SIDE = 8192  # pixels
JPEG_QUALITY = 90
OPTIONS = ("size", "pad", "color", "fill", "recolor", "flip")
EXTENSIONS = (".png", ".jpg")
SERIES_NUMBER = re.compile(r"\{(\d+)\}")


@dataclass
class Picture:
    label: str
    svg: str  # self-contained
    size: list  # design units
    origin: list  # the drawing's (0,0) as an anchor point

    def png(self):
        return programs.run("rsvg-convert", stdin=self.svg.encode())

    def write(self, path):
        image = Image.open(io.BytesIO(self.png())).convert("RGBA")
        if path.suffix == ".png":
            path.write_bytes(png.encode(image))
            return
        paper = Image.new("RGBA", image.size, "white")
        Image.alpha_composite(paper, image).convert("RGB").save(path, quality=JPEG_QUALITY)

    def output(self, source):
        return Output(source, digest(self.svg, png.FORM), self.write)


class Pictures:
    def __init__(self, sources, plan):
        self.drawings = Drawings(sources)
        self._plan = plan
        self._named = {}
        entries = []
        for file, key, value in plan.entries(sources, "pictures"):
            with plan.attempt(f"{file}: {key}"):
                entries += [(file, *entry) for entry in _named_references(key, value)]
        self._named = {name: reference for _, name, reference in entries}
        for file, name, reference in entries:
            with plan.attempt(f"{file}: {name}"):
                values.expect(name.endswith(EXTENSIONS), name, "a .png or .jpg name")
                plan.add(name, self.resolve(reference).output(file))

    def resolve(self, reference, options=None):
        """The picture that a reference means. Of two values for an option, the outer holds."""
        options = dict(options or {})
        followed = set()
        while isinstance(reference, dict) or values.string(reference).endswith(EXTENSIONS):
            if isinstance(reference, dict):
                options = {**values.mapping(reference, ("picture", *OPTIONS)), **options}
                reference = reference.get("picture")
            elif reference in self._named and reference not in followed:
                followed.add(reference)
                reference = self._named[reference]
            else:
                raise ArtError(f'no pictures.json defines "{reference}"')
        options = {key: value for key, value in options.items() if value is not None}
        return self._compose(self.drawings.find(reference, reference.file), options)

    def build(self, reference, options=None):
        """Plans a picture under a name of the build's own; returns the name and the picture."""
        picture = self.resolve(reference, options)
        output = picture.output(picture.label)
        name = f"pictures/{re.sub(r'[^A-Za-z0-9]+', '-', picture.label)}{output.key[:8]}.png"
        if name not in self._plan.outputs:
            self._plan.add(name, output)
        return name, picture

    def _compose(self, drawing, options):
        x, y, width, height = self.drawings.box(drawing)
        drawn = _drawn_size(width, height, options.get("size"))
        size = _whole_pixels(values.number_or_pair(options.get("pad", drawn)))
        flip = options.get("flip") or ""
        flip = "x" if flip is True else values.one_of(flip, "", "x", "y", "xy")
        left, top = (size[0] - drawn[0]) / 2, (size[1] - drawn[1]) / 2
        origin = [(left - x * drawn[0] / width) / size[0], (top - y * drawn[1] / height) / size[1]]
        mirror = [-1 if axis in flip else 1 for axis in "xy"]
        origin = [0.5 + (place - 0.5) * sign for place, sign in zip(origin, mirror)]

        paint = "".join(f" {key}={quoteattr(values.string(options[key]))}"
                        for key in ("color", "fill") if key in options)
        definitions = _recolored(self.drawings.definitions(drawing), options.get("recolor", {}))
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0] * PIXELS_PER_UNIT}"'
               f' height="{size[1] * PIXELS_PER_UNIT}" font-family="Quicksand" font-weight="bold"'
               f' viewBox="{-size[0] / 2} {-size[1] / 2} {size[0]} {size[1]}"{paint}>'
               f'<defs>{definitions}</defs><g transform="scale({mirror[0]} {mirror[1]})">'
               f'<svg x="{-drawn[0] / 2}" y="{-drawn[1] / 2}" width="{drawn[0]}"'
               f' height="{drawn[1]}" viewBox="{x} {y} {width} {height}"'
               f' preserveAspectRatio="none"><use href="#{unique_id(drawing)}"/></svg></g></svg>')
        label = f"{drawing[0].removesuffix('.svg')} {drawing[1]} "
        return Picture(label, svg, size, [origin[0], 1 - origin[1]])


def _drawn_size(width, height, size):
    if isinstance(size, list):
        return _whole_pixels(values.pair(size))
    scale = 1 if size is None else values.number(size) / max(width, height)
    return _whole_pixels([width * scale, height * scale])


def _whole_pixels(size):
    pixels = [round(side * PIXELS_PER_UNIT) for side in size]
    values.expect(all(1 <= side <= LARGEST_SIDE for side in pixels), size,
                  f"a size of 1 to {LARGEST_SIDE // PIXELS_PER_UNIT} units")
    return [side / PIXELS_PER_UNIT for side in pixels]


def _recolored(markup, replacements):
    colors = {values.color(old).lower(): values.color(new)
              for old, new in values.mapping(replacements).items()}
    if not colors:
        return markup
    return re.sub(r"#([0-9a-fA-F]{3}){1,2}(?![\w-])",
                  lambda match: colors.get(values.color(match[0]).lower(), match[0]), markup)


def _named_references(key, value):
    """Yields (name, reference) for one entry of a pictures.json."""
    series = value if isinstance(value, list) else None
    if isinstance(value, dict) and "series" in value:
        shared = {option: setting for option, setting in value.items() if option != "series"}
        series = [{**shared, **(item if isinstance(item, dict) else {"picture": item})}
                  for item in values.sequence(value["series"])]
    for name in values.names(key):
        first = SERIES_NUMBER.search(name)
        if (first is None) != (series is None):
            raise ArtError("a series needs both a list and a first number, as in food/{1}.png")
        if series is None:
            yield name, value
            continue
        for number, item in enumerate(series, int(first[1])):
            yield SERIES_NUMBER.sub(str(number).zfill(len(first[1])), name), item
