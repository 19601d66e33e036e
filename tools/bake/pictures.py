"""Makes PNG and JPEG pictures from drawings."""

import re
import xml.etree.ElementTree as ET

from animation import freeze, moment
from drawing import Composer, numbers
from manifest import BakeError, Job
from programs import run

TRIM_PROBE_PIXELS = 400
JPEG_QUALITY = 92


def _fitted(group, view, size, pad=0):
    """`group`, moved and scaled so that `view` lies centred in a picture of `size`."""
    x, y, width, height = view
    scale = min((size[0] - 2 * pad) / width, (size[1] - 2 * pad) / height)
    left, top = size[0] / 2 - (x + width / 2) * scale, size[1] / 2 - (y + height / 2) * scale
    placed = ET.Element("g", transform=f"translate({left:g} {top:g}) scale({scale:g})")
    placed.append(group)
    return placed


def _document(size, *elements):
    root = ET.Element("svg", xmlns="http://www.w3.org/2000/svg", width=f"{size[0]:.0f}", height=f"{size[1]:.0f}")
    root.extend(elements)
    return ET.tostring(root)


def _inked_view(defs, group, view):
    """The part of `view` that has something drawn in it."""
    scale = TRIM_PROBE_PIXELS / max(view[2:])
    size = (view[2] * scale, view[3] * scale)
    probe = run("rsvg-convert", feed=_document(size, defs, _fitted(group, view, size)))
    box = run("convert", "png:-", "-alpha", "extract", "-threshold", "4%", "-bordercolor", "black", "-border", "1",
              "-format", "%@", "info:", feed=probe)
    width, height, x, y = map(int, re.findall(r"\d+", box.decode()))
    if not width or not height:
        raise BakeError("nothing is drawn, so there is nothing to trim to")
    return view[0] + (x - 1) / scale, view[1] + (y - 1) / scale, width / scale, height / scale


def picture(row):
    values = row.values
    composer = Composer()
    group, view = composer.pick(row.folder, row.source, values)
    view = numbers(values["view"]) if values.get("view") else view
    backing = composer.pick(row.folder, values["on"], values) if values.get("on") else None
    size = numbers(values["size"]) if values.get("size") else (backing[1] if backing else view)[2:]
    trim = "trim" in values
    for root in (composer.defs, group):
        freeze(root, moment(values))

    def document(shown):
        under = [_fitted(*backing, size)] if backing else []
        return _document(size, composer.defs, *under, _fitted(group, shown, size, float(values.get("pad", 0))))

    def make(path):
        png = run("rsvg-convert", feed=document(_inked_view(composer.defs, group, view) if trim else view))
        if path.suffix == ".jpg":
            run("convert", "png:-", "-background", "white", "-flatten", "-quality", JPEG_QUALITY, path, feed=png)
        else:
            path.write_bytes(png)

    return Job(f"{trim} {document(view).decode()}", make)
