"""Turns an SVG drawing, or a glyph, into trimmed pictures and their manifest entry."""

import copy
import io
import subprocess
import xml.etree.ElementTree as xml

from PIL import Image

SVG = "http://www.w3.org/2000/svg"
MOTIONS = ("still", "body", "head", "jaw", "arm", "wing", "tail", "float", "pulse")
GLYPH_UNITS = 96
LARGE_PIXELS = 250_000

xml.register_namespace("", SVG)


def numbers(text):
    return [float(number) for number in text.replace(",", " ").split()]


def density_for(view_box):
    """Pixels to a unit: small things are shown enlarged, scenery never is."""
    if view_box[2] >= 800:
        return 1
    return 2 if max(view_box[2:]) <= 200 else 1.5


def render(root, view_box):
    width, height = (str(round(side * density_for(view_box))) for side in view_box[2:])
    command = ["rsvg-convert", "--width", width, "--height", height]
    png = subprocess.run(command, input=xml.tostring(root), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def save(image, folder, stem, opaque):
    # JPEG loads several times faster, and scenery is on the way to the first frame.
    name = stem + (".jpg" if opaque else ".png")
    (folder / name).parent.mkdir(parents=True, exist_ok=True)
    if opaque:
        image.convert("RGB").save(folder / name, quality=94, subsampling=0)
    else:
        image.save(folder / name, compress_level=3)
    return name


def store(image, view_box, folder, stem):
    box = image.getchannel("A").getbbox()
    if box is None:
        raise ValueError(f"{stem} paints nothing")
    unit = view_box[2] / image.width
    image = image.crop(box)
    opaque = image.width * image.height > LARGE_PIXELS and image.getchannel("A").getextrema()[0] >= 250
    bounds = [view_box[0] + box[0] * unit, view_box[1] + box[1] * unit, image.width * unit, image.height * unit]
    entry = {"file": save(image, folder, stem, opaque), "width": image.width, "bounds": [round(n, 2) for n in bounds]}
    if opaque:
        entry["opaque"] = True
    entry["half"] = save(image.reduce(2), folder, stem + ".half", opaque)
    return entry


def describe_part(part, ids):
    motion, parent = part.get("data-motion", "still"), part.get("data-parent")
    if motion not in MOTIONS:
        raise ValueError(f"part {part.get('id')} has the unknown motion {motion}")
    if parent is not None and parent not in ids:
        raise ValueError(f"part {part.get('id')} has the unknown parent {parent}")
    entry = {"id": part.get("id"), "pivot": numbers(part.get("data-pivot")), "motion": MOTIONS.index(motion),
             "parent": -1 if parent is None else ids.index(parent)}
    if part.get("data-grip"):
        entry["grip"] = numbers(part.get("data-grip"))
    return entry


def check_no_loop(parts):
    for part in parts:
        ancestor = part["parent"]
        for _ in parts:
            ancestor = parts[ancestor]["parent"] if ancestor >= 0 else ancestor
        if ancestor >= 0:
            raise ValueError(f"the parents of {part['id']} form a loop")


def render_alone(root, index, part_indexes, view_box):
    """The other parts become definitions, since this one may refer to them."""
    alone = copy.deepcopy(root)
    for other in part_indexes:
        if other != index:
            hidden = xml.Element(f"{{{SVG}}}defs")
            hidden.append(alone[other])
            alone[other] = hidden
    return render(alone, view_box)


def bake_drawing(folder, name, source, filters):
    root = xml.fromstring(source)
    root.extend(xml.fromstring(filters))
    view_box = numbers(root.get("viewBox", ""))
    if len(view_box) != 4:
        raise ValueError("the drawing needs a viewBox")
    indexes = [i for i, child in enumerate(root) if child.get("id") and child.get("data-pivot")]
    parts = [describe_part(root[i], [root[j].get("id") for j in indexes]) for i in indexes]
    check_no_loop(parts)

    whole = None if parts else render(root, view_box)
    for index, part in zip(indexes, parts):
        image = render_alone(root, index, indexes, view_box)
        part["bitmap"] = store(image, view_box, folder, f"art/{name}.{part['id']}")
        whole = image if whole is None else Image.alpha_composite(whole, image)

    entry = {"viewBox": view_box, "whole": store(whole, view_box, folder, f"art/{name}"), "parts": parts}
    if root.get("data-firepoint"):
        entry["firepoint"] = numbers(root.get("data-firepoint"))
    return entry


def bake_glyph(folder, name, body, side):
    source = (f'<svg xmlns="{SVG}" viewBox="0 0 {GLYPH_UNITS} {GLYPH_UNITS}" color="#fff">'
              f'<g transform="scale({GLYPH_UNITS / side})">{body}</g></svg>')
    return bake_drawing(folder, name, source, "<none/>")
