"""Stills a drawing that is animated with <animate> and <animateTransform>."""

import math

from drawing import numbers
from manifest import BakeError


def moment(values):
    """The second that a row's `frame`, counted from 1, shows at `rate` frames a second. Without one, the end."""
    return (int(values["frame"]) - 1) / float(values.get("rate", 10)) if values.get("frame") else math.inf


def _value_at(animation, time):
    try:
        keys = [numbers(key) for key in animation.attrib["values"].split(";")]
        begin, duration = (float(text.removesuffix("s")) for text in (animation.get("begin", "0"), animation.attrib["dur"]))
        progress = min(max((time - begin) / duration, 0), 1) * (len(keys) - 1)
        before, after = keys[math.floor(progress)], keys[math.ceil(progress)]
        return " ".join(f"{a + (b - a) * (progress % 1):g}" for a, b in zip(before, after, strict=True))
    except (KeyError, ValueError, ZeroDivisionError) as error:
        raise BakeError(f"an animation needs a dur and values of equally many numbers: {animation.attrib}") from error


def freeze(root, time):
    """Replaces every animation below `root` by its effect at that time."""
    for element in list(root.iter()):
        for animation in [child for child in element if child.tag in ("animate", "animateTransform")]:
            name, value = animation.get("attributeName"), _value_at(animation, time)
            if animation.get("type") == "scale" and 0 in numbers(value):
                # The renderer refuses a transform that flattens everything.
                name, value = "display", "none"
            elif animation.tag == "animateTransform":
                earlier = element.get(name, "") if animation.get("additive") == "sum" else ""
                value = f"{earlier} {animation.get('type', 'translate')}({value})".strip()
            element.set(name, value)
            element.remove(animation)
