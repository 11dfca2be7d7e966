"""Checks that every art file which the game's code can name is in the built art, whose folder is the argument,
and that the layouts' shadows go with their owners alone.

A whole name is looked up as it stands. A name that the code puts together needs an entry in COMPOSED, which
gives all that it can come to. The entries read their ranges from the code and the layouts, and so follow them.

A part that is picked up hides the shadows beside it that have its tag, so a shadow's tag may be shared only by
the parts of one name, its owner.
"""

import json
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
ASSETS = Path(sys.argv[1])

TOKEN = re.compile(r"""//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])'""", re.DOTALL)
ART_NAME = re.compile(r'"[^"]*\.(?:png|jpe?g|csb|plist|mp3|ogg|wav|ttf|ttc)"')


class Stale(Exception):
    """The code no longer says what this check reads from it."""


def without_comments(text):
    return TOKEN.sub(lambda token: "" if token[0].startswith("/") else token[0], text)


CODE = {file.relative_to(SOURCES).as_posix(): " ".join(without_comments(file.read_text("utf-8")).split())
        for file in sorted(SOURCES.rglob("*")) if file.suffix in (".h", ".cpp")}


def every(pattern, folder=""):
    found = [match for file, code in CODE.items() if file.startswith(folder) for match in re.findall(pattern, code)]
    if not found:
        raise Stale(f"nothing in src/{folder} matches {pattern}")
    return found


def each(start, rest, folder):
    """As `every`, but whatever begins with `start` must go on with `rest`, so that none is passed over."""
    found = every(start + rest, folder)
    if len(found) != len(every(start, folder)):
        raise Stale(f"not every {start} in src/{folder} goes on with {rest}")
    return found


def value(word, folder=""):
    """Of a number, a text, or the name of a constant that is one."""
    if word.isdigit() or word.startswith('"'):
        return json.loads(word)
    definitions = set(every(rf"constexpr [^=;]*\b{word} = ([^;]+);", folder))
    if len(definitions) > 1:
        raise Stale(f"{word} has several values in src/{folder}")
    return value(definitions.pop(), folder)


def search_paths():
    return ["", *re.findall(r'"(\w+)"', every(r"\{([^{}]*)\}\) assets\(\)\.addSearchPath", "app/")[0])]


def locate(name):
    return next((file for path in SEARCH_PATHS if (file := ASSETS / path / name).is_file()), None)


def series(stem, last, first=1, suffix=".png"):
    if last < first:
        raise Stale(f"the series {stem} is empty")
    return [f"{stem}{number}{suffix}" for number in range(first, last + 1)]


def tags(layout, path, name):
    """Of the nodes called `name` at `path`."""
    def below(node):
        for child in node.get("children", []):
            yield child
            yield from below(child)

    parent = json.loads(locate(layout).read_text())
    if path:
        parent = next(node for node in parent["children"] if node.get("name") == path)
    found = [node["tag"] for node in below(parent) if node.get("name") == name]
    if not found:
        raise Stale(f"{layout} has no {name}")
    return found


def buttons():
    return [f"mainbtn_{name}.png" for name in each(r"addButton\((?!Node&)", r'[^";{]*"(\w+)"', "framework/")]


def bursts():
    return [name for stem, count in each(r"(?<!void )\bburst\(", r'"(\w+)", (\w+),', "framework/")
            for name in series(stem, value(count, "framework/"), suffix=".plist")]


def playground_items():
    streams = each(r"ItemStream k\w+", r'\{ ?\.pictures = ("[^"]+"|\w+), \.kinds = (\w+),', "levels/level2/")
    return [name for stem, kinds in streams
            for name in series(value(stem, "levels/level2/"), value(kinds, "levels/level2/"))]


def wardrobe():
    """Of each category: its name, its last item, and what is worn after icon 0."""
    rows = each(r"\{DRESS_\w+, ", r'"(\w+)", (\d+), \{[^}]*, (\d+)\}', "levels/level4/")
    return [(name, int(last), int(bare)) for name, last, bare in rows]


def car_parts():
    rows = each('"cg_5/cg_ui/', r'cg_(\w+)_ui", \{[^}]*, (\d+)\}', "levels/level5/")
    return [(name, value("kLastIcon", "levels/level5/"), int(bare)) for name, bare in rows]


def list_icons():
    return [icon for level, kinds in ((4, wardrobe()), (5, car_parts())) for name, last, _ in kinds
            for icon in series(f"cg_{level}/cg_ui/cg_{name}_ui", last, first=0)]


def things_worn():
    common = "levels/common/"
    upper_layer = (value("kUpperLayer", common), value("kLastLayeredOutfit", common),
                   value("kFirstLayeredOutfit", common))
    wearers = [(folder, [*wardrobe(), upper_layer]) for folder in every(r'"(cg_4/[\w/]+/)"', common)]
    wearers += [(folder, car_parts()) for folder in every(r'"(cg_5/[\w/]+/)"', common)]
    return [picture for folder, kinds in wearers for name, last, first in kinds
            for picture in series(f"{folder}cg_{name}", last, first)]


def counted(stem, constant, folder, times=1, suffix=".png"):
    return {f'"{stem}"': lambda: series(stem, times * value(constant, folder), suffix=suffix)}


# What tells the statement that puts a name together, and the names that it can make.
COMPOSED = {
    '"mainbtn_"': buttons,
    "numbered(series,": bursts,
    **counted("common/qiu", "kBalloonsInARow", "framework/"),
    **counted("moregames/", "kIconCount", "host/"),
    '"collect/card_"': lambda: [f"collect/card_{tag}.png" for tag in
                                (value("kCardBack", "screens/"), *tags("collect/collection.csb", "", "card"))],
    **counted("cg_1/cg_ren/cg_xfk", "kFoodCount", "levels/level1/"),
    **counted("cg_1/cg_tanchu/guozhi/cg_shuiguo", "kFruitKinds", "levels/level1/"),
    'std::string(name_) + ".csb"': lambda: [f"{name}.csb" for name in every(r'CookingView\(FOOD_\w+, "(\w+)"')],
    **counted("cg_2/cg_renshu/cg_shouzhi", "kFingers", "levels/level2/"),
    **counted("cg_2/cg_renshu/cg_shu", "kFingers", "levels/level2/", times=2),
    "numbered(stream.pictures,": playground_items,
    "numbered(stem, number,": list_icons,
    "numbered(stem, choice,": things_worn,
    **counted("cg_5/cg_wupin/wupin", "kLastItem", "levels/level5/"),
    '"cg_6/cg_wanju/cg_wanju"': lambda: [f"cg_6/cg_wanju/cg_wanju{tag}.png" for layout in ("6.csb", "6_2.csb")
                                         for tag in tags(layout, "wanju", "wanju")],
    **counted("cg_6/cg_shiyong/paopao", "kBubblePictures", "levels/level6/", suffix="_1.png"),
    'iconFolder + "/"': lambda: series("sample/", every(r"kAppNames[^{;(]*\{([^}]*)\}", "desktop/")[0].count('"') // 2),
    # These name files that the game writes.
    '"photo-"': list,
    "extension == ": list,
}


def names_in(code, entries_used):
    for token in TOKEN.finditer(code):
        if not ART_NAME.fullmatch(token[0]):
            continue
        name, before = token[0][1:-1], code[:token.start()]
        statement = re.split(r"[;{}]", before)[-1] + token[0]
        is_whole = not (name.startswith((".", "_")) or re.search(r"(\+=?|<<|append\() ?$", before)
                        or re.search(r'numbered\((?:[^()]|\([^()]*\))*$', statement))
        if is_whole:
            yield name
        elif entry := next((key for key in COMPOSED if key in statement), None):
            entries_used.add(entry)
            yield from COMPOSED[entry]()
        else:
            raise Stale(f"COMPOSED needs an entry for:{statement}")


def shadow_faults():
    shadow = value("kShadowName", "framework/")

    def faults_below(node, path):
        children = node.get("children", [])
        for child in children:
            if child.get("name") != shadow:
                continue
            tag = child.get("tag", 0)
            owners = {other.get("name", "") for other in children
                      if other.get("tag", 0) == tag and other.get("name") != shadow}
            if len(owners) > 1:
                yield f"{path}{shadow} has tag {tag}, which {', '.join(sorted(owners))} share"
        for child in children:
            yield from faults_below(child, f"{path}{child.get('name', '')}/")

    return [fault for layout in sorted(ASSETS.rglob("*.csb"))
            for fault in faults_below(json.loads(layout.read_text()), f"{layout.relative_to(ASSETS).as_posix()}: ")]


def main():
    names, entries_used, faults = set(), set(), []
    for file, code in CODE.items():
        try:
            found = set(names_in(code, entries_used))
        except Stale as reason:
            faults.append(f"src/{file}: {reason}")
            continue
        faults += [f"src/{file}: the art has no {name}" for name in sorted(found) if locate(name) is None]
        names |= found
    faults += [f"COMPOSED has an entry that the code does not use: {key}" for key in COMPOSED.keys() - entries_used]
    faults += shadow_faults()
    print(f"The code can name {len(names)} art files.")
    return "\n".join(faults) or 0


SEARCH_PATHS = search_paths()

if __name__ == "__main__":
    sys.exit(main())
