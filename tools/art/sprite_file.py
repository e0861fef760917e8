"""What the art scripts share: one JSON file of shapes per sprite, and coordinates kept to millimetres."""
import json
import os

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")


def write(folder, name, shapes):
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump({"shapes": shapes}, f, separators=(", ", ": "))
        f.write("\n")


def r(v):
    return round(v, 3)
