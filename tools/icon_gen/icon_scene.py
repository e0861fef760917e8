#!/usr/bin/env python3
"""Writes content/scenes/Icon.json: the game's icon, a blue fighter raising the sword on a round backdrop.

The fighter is posed from joint angles with the fight template's own part sprites (each with its
outline child), so the icon follows the fighters' look. `ragclash_icon` draws the scene at each size.
Run: python3 tools/icon_gen/icon_scene.py
"""
import json
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "content", "scenes", "Icon.json")
TINT = [0.3, 0.55, 1, 1]
OUTLINE = [0.07, 0.07, 0.09, 1]

# Half lengths of the part capsules (content/sprites/fighters).
HALF = {"upper_arm": 0.36, "forearm": 0.34, "leg": 0.62, "chest": 0.32, "belly": 0.28}


def r(v):
    return round(v, 3)


def part(name, sprite, pos, rotation, order, outline=True):
    o = {"name": name, "position": [r(pos[0]), r(pos[1]), 0], "rotation": r(rotation),
         "components": [{"type": "SpriteRenderer", "sprite": "fighters/" + sprite, "color": TINT,
                         "sortingLayerName": "Fighters", "sortingOrder": order}]}
    if outline:
        o["children"] = [{"name": "Contour", "components": [
            {"type": "SpriteRenderer", "sprite": "fighters/" + sprite + "_outline", "color": OUTLINE,
             "sortingLayerName": "Fighters", "sortingOrder": 0}]}]
    return o


def limb(name, sprite, start, angle, order):
    """A capsule hanging from `start` towards `angle` (degrees from straight up, clockwise); returns its end."""
    d = (math.sin(math.radians(angle)), math.cos(math.radians(angle)))
    h = HALF[sprite]
    centre = (start[0] + d[0] * h, start[1] + d[1] * h)
    end = (start[0] + d[0] * 2 * h, start[1] + d[1] * 2 * h)
    return part(name, sprite, centre, -angle, order), end


def fighter():
    objs = []
    hip = (0.0, 1.45)
    # Legs apart in a lunge, feet flat.
    for name, angle, order in (("Jambe", 155, 3), ("Jambe 2", 205, 3)):
        leg, foot = limb(name, "leg", hip, angle, order)
        objs.append(leg)
        objs.append(part(name.replace("Jambe", "Pied"), "foot", (foot[0] + 0.08, foot[1] + 0.02), 90, order))
    belly, waist = limb("Corps 2", "belly", hip, 8, 5)
    chest, neck = limb("Corps", "chest", (waist[0], waist[1] - 0.05), 12, 5)
    objs += [belly, chest]
    objs.append(part("Tete", "head", (neck[0] + 0.12, neck[1] + 0.45), 0, 6))
    objs[-1]["children"].append({"name": "Yeux", "components": [
        {"type": "SpriteRenderer", "sprite": "fighters/eyes", "flipX": True, "sortingLayerName": "Fighters",
         "sortingOrder": 8}]})
    shoulder = (neck[0] - 0.03, neck[1] - 0.12)
    # Back arm down and behind, sword arm raised forward.
    upper, elbow = limb("Bras 2", "upper_arm", shoulder, 215, 2)
    fore, wrist = limb("Avant Bras 2", "forearm", elbow, 185, 2)
    objs += [upper, fore, part("Main 2", "hand", wrist, 0, 2)]
    upper, elbow = limb("Bras", "upper_arm", shoulder, 60, 7)
    fore, wrist = limb("Avant Bras", "forearm", elbow, 25, 7)
    objs += [upper, fore, part("bout", "hand", wrist, 0, 7)]
    sword = {"name": "Sword", "position": [r(wrist[0]), r(wrist[1]), 0], "rotation": 62,
             "components": [{"type": "SpriteRenderer", "sprite": "weapons/sword", "sortingLayerName": "Weapons"}]}
    return {"name": "Perso", "children": objs + [sword]}


def scene():
    camera = {"name": "Main Camera", "position": [0.45, 2.35, -10], "components": [
        {"type": "Camera", "orthographicSize": 2.45, "backgroundColor": [0.07, 0.07, 0.09, 0]}]}
    backdrop = {"name": "Fond", "position": [0.45, 2.35, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "menu/icon_backdrop", "sortingLayerName": "Background"}]}
    return {"objects": [camera, backdrop, fighter()]}


def dump(o, indent=0):
    """One object per line group, as the menu scene: readable and diff-friendly."""
    pad = "  " * indent
    if "children" in o:
        head = {k: v for k, v in o.items() if k != "children"}
        s = json.dumps(head)[:-1] + ', "children": [\n'
        s += ",\n".join(pad + "  " + dump(c, indent + 1) for c in o["children"])
        return s + "\n" + pad + "]}"
    return json.dumps(o)


def main():
    with open(OUT, "w") as f:
        f.write('{"objects": [\n' + ",\n".join("  " + dump(o, 1) for o in scene()["objects"]) + "\n]}\n")


if __name__ == "__main__":
    main()
