"""SVG sheets, and gathering all that one drawing refers to into a single document.

A drawing is known by its (sheet, id); the id of a whole sheet is empty.
"""

import re
import xml.etree.ElementTree as xml
from dataclasses import dataclass, field

from . import emoji
from .sources import ArtError, within

EMOJI_SHEETS = ("emoji", "emoji.svg")
EMOJI_PREFIX = "emoji:"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
URL = re.compile(r"""url\(\s*['"]?([^'")]+)['"]?\s*\)""")
# These draw nothing where they stand, and are gathered only when something refers to them.
DEFINITIONS = {"defs", "symbol", "linearGradient", "radialGradient", "pattern", "clipPath", "mask",
               "filter", "marker"}
VIEWPORT_ATTRIBUTES = ("viewBox", "x", "y", "width", "height", "preserveAspectRatio", "overflow")


@dataclass
class _Fragment:
    markup: str = ""
    needs: list = field(default_factory=list)


def unique_id(drawing):
    return re.sub(r"[^A-Za-z0-9-]", lambda match: f"_{ord(match[0]):x}_", "#".join(drawing))


class Drawings:
    def __init__(self, sources):
        self._sources = sources
        self._sheets = {}
        self._fragments = {}

    def find(self, reference, beside):
        """The drawing that "#id", "sheet.svg#id", "sheet.svg" or "emoji#name" means."""
        path, _, name = reference.partition("#")
        if path in EMOJI_SHEETS:
            drawing = (EMOJI_PREFIX + name, "")
        else:
            drawing = (self._sources.find(path, beside) if path else beside, name)
        if drawing[1] not in self._sheet(drawing[0]):
            raise ArtError(f'there is no "#{name}" in {drawing[0]}')
        return drawing

    def symbols(self, sheet):
        return [name for name, element in self._sheet(sheet).items() if element.tag == "symbol"]

    def box(self, drawing):
        """x, y, width and height, in design units."""
        element = self._element(drawing)
        text = element.get("viewBox", f"0 0 {element.get('width')} {element.get('height')}")
        try:
            x, y, width, height = map(float, text.replace(",", " ").split())
        except ValueError:
            raise ArtError(f"{'#'.join(drawing)} needs a viewBox of four numbers") from None
        if width <= 0 or height <= 0:
            raise ArtError(f"{'#'.join(drawing)} has an empty viewBox")
        return x, y, width, height

    def definitions(self, drawing):
        """Markup that defines the drawing, under its unique_id, and all that it refers to."""
        gathered = {}

        def gather(current, users):
            if current in users:
                raise ArtError(f"{'#'.join(current)} refers to itself")
            if current not in gathered:
                fragment = self._fragment(current)
                gathered[current] = fragment.markup
                for need in fragment.needs:
                    gather(need, (*users, current))

        gather(drawing, ())
        return "".join(gathered.values())

    def _element(self, drawing):
        return self._sheet(drawing[0])[drawing[1]]

    def _is_symbol(self, drawing):
        return self._element(drawing).tag in ("symbol", "svg")

    def _sheet(self, sheet):
        if sheet not in self._sheets:
            is_emoji = sheet.startswith(EMOJI_PREFIX)
            text = (emoji.document(sheet.removeprefix(EMOJI_PREFIX)) if is_emoji
                    else self._sources.text(sheet))
            with within(sheet):
                self._sheets[sheet] = _elements_by_id(text)
        return self._sheets[sheet]

    def _fragment(self, drawing):
        if drawing not in self._fragments:
            fragment = _Fragment()
            with within("#".join(drawing)):
                element = self._copy(self._element(drawing), drawing[0], fragment.needs)
            element.set("id", unique_id(drawing))
            element.tail = None
            if self._is_symbol(drawing):
                fragment.markup = self._split_symbol(element, drawing)
            fragment.markup += xml.tostring(element, encoding="unicode")
            self._fragments[drawing] = fragment
        return self._fragments[drawing]

    def _split_symbol(self, element, drawing):
        """Makes a symbol a plain group, and returns a boxed twin for uses that give a size."""
        viewport = {key: element.attrib.pop(key) for key in VIEWPORT_ATTRIBUTES
                    if key in element.attrib}
        element.tag = "g"
        if not viewport:
            return ""
        twin = xml.Element("symbol", id=unique_id(drawing) + ".box",
                           viewBox=" ".join(map(str, self.box(drawing))))
        twin.attrib.update({key: viewport[key] for key in ("preserveAspectRatio", "overflow")
                            if key in viewport})
        xml.SubElement(twin, "use", href="#" + unique_id(drawing))
        return xml.tostring(twin, encoding="unicode")

    def _copy(self, element, sheet, needs):
        """Copies an element without ids, pointing its references at unique ids."""

        def link(reference):
            needs.append(self.find(reference, sheet))
            return "#" + unique_id(needs[-1])

        copy = xml.Element(element.tag)
        copy.text, copy.tail = element.text, element.tail
        for key, value in element.attrib.items():
            if key in ("href", XLINK_HREF):
                copy.set("href", link(value))
            elif key != "id":
                copy.set(key, URL.sub(lambda match: f"url({link(match[1])})", value))
        if copy.tag == "use" and {"width", "height"} & set(copy.attrib):
            self._fit_use(copy, self.find(element.get("href", element.get(XLINK_HREF, "")), sheet))
        copy.extend([self._copy(child, sheet, needs) for child in element
                     if child.tag not in DEFINITIONS])
        return copy

    def _fit_use(self, use, drawing):
        if not self._is_symbol(drawing):
            return
        _, _, width, height = self.box(drawing)
        use.set("href", use.get("href") + ".box")
        if "height" not in use.attrib:
            use.set("height", str(float(use.get("width")) * height / width))
        if "width" not in use.attrib:
            use.set("width", str(float(use.get("height")) * width / height))


def _elements_by_id(text):
    try:
        root = xml.fromstring(text)
    except xml.ParseError as error:
        raise ArtError(str(error)) from None
    elements = {"": root}
    for element in root.iter():
        element.tag = element.tag.rpartition("}")[2]
        if element.tag == "style":
            raise ArtError("use attributes instead of a <style> sheet")
        name = element.get("id")
        if name and elements.setdefault(name, element) is not element:
            raise ArtError(f'the id "{name}" is given twice')
    return elements
