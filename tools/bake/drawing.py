"""Gathers parts of SVG drawings, recoloured, into one document that stands alone."""

import functools
import re
import xml.etree.ElementTree as ET
from fractions import Fraction

from manifest import BakeError, parse_values, read_table, read_text

COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b")
URL = re.compile(r"url\(([^)#]*#[^)]+)\)")
FRAME_ATTRIBUTES = {"id", "x", "y", "width", "height", "viewBox", "version", "overflow"}
NEVER_DRAWN = {"defs", "title", "desc", "metadata"}


class Drawing:
    """A parsed SVG file with its swatches: the colours that a palette may replace."""

    def __init__(self, path):
        self.path = path
        try:
            self.root = ET.fromstring(read_text(path))
        except ET.ParseError as error:
            raise BakeError(f"{path}: {error}") from error
        self._by_id = {}
        for element in self.root.iter():
            element.tag = element.tag.rpartition("}")[2]
            element.attrib = {name.rpartition("}")[2]: value for name, value in element.items()}
            if "id" in element.attrib and self._by_id.setdefault(element.get("id"), element) is not element:
                raise BakeError(f"{path}: the id {element.get('id')} is used twice")
        listed = self._by_id.get("swatches")
        self.swatches = parse_values(listed.text.split()) if listed is not None else {}

    def find(self, name):
        if name not in self._by_id:
            raise BakeError(f"{self.path}: nothing has the id {name}")
        return self._by_id[name]

    def view_of(self, element):
        box = element.get("viewBox") or element.get("data-view") or self.root.get("viewBox")
        if not box:
            raise BakeError(f"{self.path}: no viewBox")
        return numbers(box)


@functools.cache
def load(path):
    return Drawing(path)


def numbers(text):
    return [float(word) for word in re.split(r"[\s,x]+", text.strip())]


def _to_hls(colour):
    """Hue, lightness and saturation as exact fractions. In floats, a shade whose channel lands on a half step
    is rounded up or down by its last bit, and Python's releases differ in that bit."""
    if not COLOUR.fullmatch(colour):
        raise BakeError(f"{colour} is no colour of the form #rrggbb")
    rgb = [Fraction(channel, 255) for channel in bytes.fromhex(colour[1:])]
    high, low = max(rgb), min(rgb)
    light, spread = (high + low) / 2, high - low
    if not spread:
        return Fraction(0), light, Fraction(0)
    saturation = spread / (high + low if light <= Fraction(1, 2) else 2 - high - low)
    red, green, blue = ((high - channel) / spread for channel in rgb)
    if rgb[0] == high:
        hue = blue - green
    elif rgb[1] == high:
        hue = 2 + red - blue
    else:
        hue = 4 + green - red
    return hue / 6 % 1, light, saturation


def _from_hls(hue, light, saturation):
    if not saturation:
        return light, light, light
    high = light * (1 + saturation) if light <= Fraction(1, 2) else light + saturation - light * saturation
    low = 2 * light - high

    def channel(at):
        at %= 1
        if at < Fraction(1, 6):
            return low + (high - low) * at * 6
        if at < Fraction(1, 2):
            return high
        if at < Fraction(2, 3):
            return low + (high - low) * (Fraction(2, 3) - at) * 6
        return low

    return channel(hue + Fraction(1, 3)), channel(hue), channel(hue - Fraction(1, 3))


def _shade_like(shade, old_base, new_base):
    """The colour that is to `new_base` what `shade` is to `old_base`."""
    (hue, light, saturation), old, new = _to_hls(shade), _to_hls(old_base), _to_hls(new_base)
    if light > old[1]:
        light = new[1] + (1 - new[1]) * (light - old[1]) / (1 - old[1])
    elif old[1]:
        light = new[1] * light / old[1]
    saturation = min(1, new[2] * saturation / old[2]) if old[2] else new[2]
    rgb = _from_hls((new[0] + hue - old[0]) % 1, light, saturation)
    return "#" + bytes(round(channel * 255) for channel in rgb).hex()


class _Scope:
    """A drawing seen through one palette."""

    def __init__(self, drawing, palette, prefix):
        self.drawing, self.palette, self.prefix = drawing, palette, prefix
        self._colours = {}
        for name, colour in drawing.swatches.items():
            base = name.partition(".")[0]
            if palette.get(name):
                self._colours[colour.lower()] = palette[name]
            elif palette.get(base) and base in drawing.swatches:
                self._colours[colour.lower()] = _shade_like(colour, drawing.swatches[base], palette[base])

    def recolour(self, text):
        return COLOUR.sub(lambda match: self._colours.get(match[0].lower(), match[0]), text)

    def stand_in(self, name):
        return self.palette.get(f"@{name}") or name


class Composer:
    """Copies elements out of drawings; whatever they refer to is collected in `defs`."""

    def __init__(self):
        self.defs = ET.Element("defs")
        self._scopes = {}
        self._defined = set()

    def pick(self, folder, reference, palette):
        """The group and the view of `file.svg`, `file.svg#id` or `file.svg#id+id`."""
        name, _, ids = reference.partition("#")
        drawing = load((folder / name).resolve())
        scope = self._scope(drawing, palette)
        parts = [drawing.find(part) for part in ids.split("+")] if ids else [drawing.root]
        group = self._unframed(ET.Element("svg", drawing.root.attrib), scope)
        for part in parts:
            group.append(self._unframed(part, scope) if part.tag in ("svg", "symbol") else self._copy(part, scope))
        return group, drawing.view_of(parts[0])

    def _scope(self, drawing, palette):
        key = (drawing.path, tuple(sorted(palette.items())))
        if key not in self._scopes:
            self._scopes[key] = _Scope(drawing, palette, f"s{len(self._scopes)}-")
        return self._scopes[key]

    def _unframed(self, element, scope):
        group = ET.Element("g", {name: value for name, value in element.items() if name not in FRAME_ATTRIBUTES})
        group.extend(element)
        return self._copy(group, scope)

    def _define(self, name, scope):
        name = scope.stand_in(name)
        unique = scope.prefix + name
        if unique not in self._defined:
            self._defined.add(unique)
            element = ET.Element("g") if name == "none" else self._copy(scope.drawing.find(name), scope)
            element.set("id", unique)
            self.defs.append(element)
        return unique

    def _link(self, reference, element, scope):
        folder = scope.drawing.path.parent
        palette = dict(scope.palette)
        for word in element.get("data-palette", "").split():
            palette |= parse_values([scope.recolour(word)]) if "=" in word else read_table(folder, word)[0]
        file, _, name = reference.partition("#")
        drawing = load((folder / file).resolve()) if file else scope.drawing
        return "#" + self._define(name, self._scope(drawing, palette))

    def _copy(self, element, scope):
        copy = ET.Element(element.tag)
        for name, value in element.items():
            if name == "href":
                copy.set(name, self._link(value, element, scope))
            elif name != "id" and not name.startswith("data-"):
                linked = URL.sub(lambda match: f"url({self._link(match[1], element, scope)})", value)
                copy.set(name, scope.recolour(linked))
        if element.tag in ("text", "tspan", "textPath"):
            copy.text, copy.tail = element.text, element.tail
        for child in element:
            name = child.get("id")
            if name and scope.stand_in(name) != name:
                ET.SubElement(copy, "use", href="#" + self._define(name, scope))
            elif child.tag not in NEVER_DRAWN:
                copy.append(self._copy(child, scope))
        return copy
