"""Includes point one way: a folder includes only itself and the rows above its own.
Usage: includes_test.py <source directory>"""

import pathlib
import re
import sys

# A file belongs to the longest folder that holds it; "" is the layer's own top folder.
ROWS = {
    "runtime": [
        ["base"],
        ["loop"],
        ["graphics", "io"],
        ["display", "audio", "native"],
        ["effects", "web", "modules"],
        ["platform"],
    ],
    "game": [
        ["core"],
        ["qngameapi", "apis", "playerUnique", "effects", "transitions"],
        ["externalAPIs", "menu", "qn2"],
        [""],
    ],
    "shell": [
        ["core"],
        ["ui", "apis", "assets", "bridges"],
        ["stores"],
        ["qngamewrapper/adservices", "qngamewrapper/gameservices"],
        ["qngamewrapper"],
        [""],
    ],
}


def place(path):
    """The layer, row and folder of a file."""
    layer, _, rest = path.partition("/")
    homes = [
        (row, folder)
        for row, folders in enumerate(ROWS.get(layer, []))
        for folder in folders
        if not folder or rest.startswith(folder + "/")
    ]
    return (layer, *max(homes, key=lambda home: len(home[1]), default=(None, None)))


def allowed(source, header):
    layer, row, folder = place(source)
    other_layer, other_row, other_folder = place(header)
    if other_layer != layer:
        return other_layer == "runtime"
    return other_folder == folder or other_row < row


root = pathlib.Path(sys.argv[1])
sources = [file for layer in ROWS for file in (root / layer).rglob("*") if file.suffix in (".h", ".cpp")]
faults = [
    f"{file.relative_to(root)} includes {header}"
    for file in sources
    for header in re.findall(r'^#include "(.+)"', file.read_text(), re.MULTILINE)
    if not allowed(str(file.relative_to(root)), header)
]
assert sources, "no sources were found"
assert not faults, "\n" + "\n".join(sorted(faults))
