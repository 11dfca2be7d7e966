"""Many pictures on one labelled page, to look them over."""

import io
import math
import os
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw, ImageFont

from .assets import job_count
from .fonts import FONTS
from .sources import Text

PAGE_WIDTH = 1600
MOST_COLUMNS = 8
FEWEST_COLUMNS = 3
MARGIN = 8
LABEL_HEIGHT = 38
FONT_SIZE = 14
PAGE, BOX, INK = "#FFFFFF", "#DCE6EE", "#4A3040"


def write(sources, pictures, arguments, path):
    references = [item for argument in arguments for item in _references(sources, pictures, argument)]
    resolved = [pictures.resolve(Text(reference, "")) for reference in references]
    with ThreadPoolExecutor(job_count()) as pool:
        images = list(pool.map(lambda picture: Image.open(io.BytesIO(picture.png())), resolved))

    columns = min(MOST_COLUMNS, max(FEWEST_COLUMNS, math.ceil(math.sqrt(len(images) * 1.5))))
    cell = PAGE_WIDTH // columns
    row_height = cell + LABEL_HEIGHT
    page = Image.new("RGB", (PAGE_WIDTH, math.ceil(len(images) / columns) * row_height), PAGE)
    for index, (reference, picture, image) in enumerate(zip(references, resolved, images)):
        label = f"{reference.rpartition('#')[2]}\n{picture.size[0]:g} x {picture.size[1]:g}"
        _place(page, image, label, (index % columns * cell, index // columns * row_height), cell)
    page.save(path)


def _references(sources, pictures, argument):
    """A sheet stands for all its symbols. Paths may also be given from the working folder."""
    file, mark, name = argument.partition("#")
    if os.path.isfile(file):
        file = os.path.relpath(file, sources.root)
    if mark or not file.endswith(".svg"):
        return [file + mark + name]
    symbols = pictures.drawings.symbols(sources.find(file, ""))
    return [f"{file}#{symbol}" for symbol in symbols] or [file]


def _place(page, image, label, corner, cell):
    image = image.convert("RGBA")
    image.thumbnail((cell - 2 * MARGIN, cell - 2 * MARGIN), Image.LANCZOS)
    boxed = Image.alpha_composite(Image.new("RGBA", image.size, BOX), image)
    page.paste(boxed, (corner[0] + (cell - image.width) // 2, corner[1] + (cell - image.height) // 2))
    font = ImageFont.truetype(str(FONTS["fonts/main.ttf"]), FONT_SIZE)
    ImageDraw.Draw(page).multiline_text((corner[0] + cell / 2, corner[1] + cell - MARGIN / 2), label,
                                        INK, font, anchor="ma", align="center")
