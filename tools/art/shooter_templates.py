#!/usr/bin/env python3
"""Writes the templates of the shooting weapons: Gun, Sniper, Arc, Bazouka and bomb (reproducible).

Each is one template for both fighters (side values are the fighter's "$..." parameters). The
projectile pools are children of a "Pool" object under the weapon; the weapon hands that object to
the fighter's root when it starts, so the shots fly free of the moving weapon. Written by a script
because a pool is the same projectile several times over. Run: python3 tools/art/shooter_templates.py
"""
import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'templates')

STICKS = {"leftJoystick": {"ref": "$leftStick:LeftJoystick"},
          "rightJoystick": {"ref": "$rightStick:RightJoystick"}}


def hits(damage, spark, weapon_knock=(7.5, 6.6, 6.0, 5.4)):
    """The hit resolver of a weapon or one of its shots, wired to this side."""
    w, t, m, s = weapon_knock
    return {"type": "CollisionWeapon", "AttackOnlyEnnemy": True, "BlueObject": "$isBlue", "RedObject": "$isRed",
            "PlayerBout": {"ref": "$hand"}, "CorpsDeAutreStick": {"ref": "$otherTorso:Rigidbody2D"},
            "AutreJoueur": {"ref": "$otherBar:barre"}, "collision": {"ref": spark},
            "chocpowerWeapon": w, "chocpowerTete": t, "chocpowerMember": m, "chocpowerSmallMember": s,
            "DAMAGE": damage,
            "CoupArme": "clash", "CoupArme2": "clash_2", "CoupArme3": "clash_3",
            "CoupStickman1": "hit_1", "CoupStickman2": "hit_2", "CoupStickman3": "hit_3"}


def pool_slot(left, right):
    """Joins the projectile to weaponChoose's pool of its side."""
    return {"type": "PoolSlot", "left": left, "right": right, "PlayerOneOrTwo": "$PlayerOneOrTwo"}


def shot(name, sprite, radius, mass, gravity, damage, impact="Pool/Impact", scale=1.0, extra=(), life=250):
    """A pooled projectile: it flies nose first and returns after a contact or its lifetime."""
    o = {"name": name, "active": False, "layer": "$weaponLayer", "tag": "arme", "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Weapons", "sortingOrder": 3},
        {"type": "Rigidbody2D", "mass": mass, "gravityScale": gravity, "angularDrag": 0, "isBullet": True},
        {"type": "CircleCollider2D", "radius": radius, "bounciness": 0.1},
        hits(damage, "Pool/Spark", (4, 4, 3.5, 3.2)),
        {"type": "arrow", "angleRot": 0, "shootExplosion": {"ref": impact} if impact else None, "lifeTime": life},
    ] + list(extra)}
    if o["components"][4]["shootExplosion"] is None:
        del o["components"][4]["shootExplosion"]
    if scale != 1.0:
        o["scale"] = [scale, scale, 1]
    return o


def impact(name="Impact", sprite="effects/impact", life=10, scale=1.0):
    return {"name": name, "active": False, "scale": [scale, scale, 1], "components": [
        {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Effects"},
        {"type": "ParticleSystem", "duration": 0.2, "looping": False, "playOnAwake": True, "startLifetime": 0.2,
         "startSpeed": 4, "startSize": 0.1, "startColor": [1, 0.9, 0.5, 1], "gravityModifier": 0.5,
         "emissionRate": 0, "bursts": [{"time": 0, "count": 8}], "spreadAngle": 360, "simulationSpace": "World",
         "maxParticles": 16, "sortingLayerName": "Effects"},
        {"type": "DestroyInTime", "timeToDesactive": life}]}


def explosion(name, scale, opponent_only=False):
    """opponent_only: the blast pushes the other fighter alone, never its own shooter."""
    e = {"template": "EffectExplosion", "name": name, "scale": [scale, scale, 1]}
    if opponent_only:
        e["overrides"] = {"": {"components": {"PointEffector2D": {"colliderMask": "$otherBodyMask"}}}}
    return e


def pool(weapon_scale, children):
    """Drawn in world units whatever the weapon's own scale."""
    k = round(1 / weapon_scale, 4)
    return {"name": "Pool", "scale": [k, k, 1], "children": [{"template": "EffectHitSpark"}] + children}


def lamp(position):
    return {"name": "Lampe", "position": position, "components": [
        {"type": "SpriteRenderer", "sprite": "effects/ready_lamp", "sortingLayerName": "Weapons",
         "sortingOrder": 2}]}


def weapon(name, scale, position, sprite, mass, colliders, anchor, components, children, comment):
    return {"comment": comment, "root": {
        "name": name, "active": False, "layer": "$weaponLayer", "tag": "arme", "position": position,
        "scale": [scale, scale, 1], "components": [
            {"type": "SpriteRenderer", "sprite": sprite, "sortingLayerName": "Weapons"},
            {"type": "Rigidbody2D", "mass": mass, "gravityScale": 1, "drag": 0.2, "angularDrag": 0.8,
             "isBullet": True}] + colliders + [
            {"type": "HingeJoint2D", "anchor": anchor, "connectedBody": {"ref": "$hand:Rigidbody2D"}},
            hits(0.02, "Spark")] + components + [{"type": "Effacable"}],
        "children": [{"template": "EffectHitSpark"}] + children}}


def box(offset, size, density=1):
    return {"type": "BoxCollider2D", "offset": offset, "size": size, "friction": 0.1, "bounciness": 0.3,
            "density": density}


def refs(names):
    return [{"ref": "Pool/" + n} for n in names]


def save(name, data):
    with open(os.path.join(OUT, name + '.json'), 'w') as f:
        json.dump(data, f, indent=1)
        f.write('\n')


def hand_at(anchor, scale, hand=(0.0, 1.3)):
    """The weapon's position that puts its hinge anchor on the hand, pointing up."""
    return [round(hand[0] - anchor[0] * scale, 3), round(hand[1] - anchor[1] * scale, 3), 0]


# --- Gun -----------------------------------------------------------------------------------------
S = 1.2
A = [0.1, -0.85]
bullets = ["Balle %d" % i for i in range(6)]
save('Gun', weapon(
    "Gun", S, hand_at(A, S), "weapons/gun_held", 0.8, [box([0, -0.35], [0.27, 1.16])], A,
    [{"type": "Gun", "PlayerOneOrTwo": "$PlayerOneOrTwo", **STICKS, "arrow": refs(bullets),
      "SuperBullet": {"ref": "Pool/Super"}, "SuperBullet1": {"ref": "Pool/Super 1"},
      "SuperBullet2": {"ref": "Pool/Super 2"}, "BulletSpeed": [0, 0], "Speed": 2.2, "speed": -3,
      "maniment": 1800, "Fumer": {"ref": "Fumer"}, "PowerAbility": "gun_shot",
      "PowerAbilityBigShot": "gun_big_shot", "PowerAbilityReload": "gun_reload"},
     {"type": "WeaponSlot", "left": "Shoot1", "right": "Shoot2", "PlayerOneOrTwo": "$PlayerOneOrTwo"}],
    [{"name": "Fumer", "active": False, "position": [0, 0.35, 0], "components": [
        {"type": "SpriteRenderer", "sprite": "effects/smoke", "sortingLayerName": "Effects"},
        {"type": "ParticleSystem", "duration": 0.6, "looping": False, "playOnAwake": True, "startLifetime": 0.8,
         "startSpeed": 0.8, "startSize": 0.22, "startColor": [0.75, 0.77, 0.8, 0.7], "gravityModifier": -0.3,
         "emissionRate": 25, "spreadAngle": 50, "simulationSpace": "World", "maxParticles": 30,
         "sortingLayerName": "Effects"},
        {"type": "DestroyInTime", "timeToDesactive": 45}]},
     pool(S, [shot(n, "effects/bullet", 0.05, 0.1, 0.2, 0.04, scale=1.8) for n in bullets] +
          [shot(n, "effects/bullet", 0.05, 0.1, 0.1, 0.07, scale=2.6) for n in ("Super", "Super 1", "Super 2")] +
          [impact()])],
    ["The pistol: a bullet every 40 steps while the stick is pushed, a 110-step reload after four (smoke and a click);",
     "the power fans three bullets. It shoots along its own y axis; the hinge sits at the grip."]))

# --- Sniper ----------------------------------------------------------------------------------------
S = 1.25
A = [0.1, -1.05]
bullets = ["Balle %d" % i for i in range(5)]
save('Sniper', weapon(
    "Sniper", S, hand_at(A, S), "weapons/sniper_held", 1.1, [box([0, -0.6], [0.22, 2.1])], A,
    [{"type": "Sniper", "PlayerOneOrTwo": "$PlayerOneOrTwo", **STICKS, "arrow": refs(bullets),
      "SuperBullet": {"ref": "Pool/Super"}, "BulletSpeed": [0, 0], "Speed": 3.5, "SpeedUltime": -6,
      "speed": -4, "maniment": 2000, "gunsprite": {"ref": "Lampe:SpriteRenderer"},
      "PowerAbility": "sniper_shot", "PowerAbilityBigShot": "sniper_big_shot"},
     {"type": "WeaponSlot", "left": "Sniper1", "right": "Sniper2", "PlayerOneOrTwo": "$PlayerOneOrTwo"}],
    [lamp([-0.17, -0.65, 0]),
     pool(S, [shot(n, "effects/sniper_bullet", 0.04, 0.1, 0.05, 0.173, scale=1.6) for n in bullets] +
          [shot("Super", "effects/sniper_bullet_big", 0.05, 0.1, 0, 0.3, scale=1.6), impact()])],
    ["The rifle: a bullet every 55 steps, never a reload; the power is one fast bullet turned half a turn,",
     "so its speed is negative. The lamp on the scope shows the power ready."]))

# --- Arc -------------------------------------------------------------------------------------------
S = 1.4
A = [0, 0]
arrows = ["Fleche %d" % i for i in range(6)]
save('Arc', weapon(
    "Arc", S, hand_at(A, S), "weapons/bow_held", 0.7,
    # The limbs are light and the nocked arrow heavy, so the steering turns the bow to shoot along the aim.
    [box([0, -0.25], [1.6, 0.45], 0.1), box([0, 0.35], [0.14, 0.7], 10)], A,
    [{"type": "Arc", "PlayerOneOrTwo": "$PlayerOneOrTwo", **STICKS, "SuperBullet": refs(arrows),
      "BulletSpeed": [0, 0], "Speed": 1.8, "maniment": 1600, "gunsprite": {"ref": "Lampe:SpriteRenderer"},
      "AvantBras": {"ref": "$self/Avant Bras 2"}, "Bras": {"ref": "$self/Main 2"},
      "AvantBras2": {"ref": "$self/Avant Bras"}, "BrasCorrection": {"ref": "$self/Avant Bras 2"},
      "AttachFil1": {"ref": "Fil 1"}, "AttachFil2": {"ref": "Fil 2"}, "ArcFil": {"ref": "Corde:LineRenderer"},
      "PlayerParent": {"ref": "$self"}, "Corps": {"ref": "$torso"}, "dash": 90, "PowerAbility": "bow_draw"},
     {"type": "WeaponSlot", "left": "Arc1", "right": "Arc2", "PlayerOneOrTwo": "$PlayerOneOrTwo"}],
    [lamp([0, 0, 0]),
     {"name": "Fil 1", "position": [-0.85, -0.52, 0]},
     {"name": "Fil 2", "position": [0.85, -0.52, 0]},
     {"name": "Corde", "components": [
         {"type": "LineRenderer", "positions": [[0, 0, -2], [0, 0, -2], [0, 0, -2]], "useWorldSpace": True,
          "startColor": [0.96, 0.94, 0.89, 1], "endColor": [0.96, 0.94, 0.89, 1], "startWidth": 0.035,
          "endWidth": 0.035, "sortingLayerName": "Weapons", "sortingOrder": 1}]},
     pool(S, [shot(n, "effects/arrow", 0.06, 0.1, 0.6, 0.06, extra=[pool_slot("FlecheBLeu", "FlecheRouge")])
              for n in arrows] + [impact()])],
    ["The bow: an arrow every 50 steps, the free arm pulled into the drawing pose between arrows; the power is a",
     "dash of the fighter, half-transparent and intangible for 60 steps. Its arm parts come from the fighter."]))

# --- Bazouka ---------------------------------------------------------------------------------------
S = 1.3
A = [-0.12, 1.05]
rockets = ["Roquette %d" % i for i in range(4)]
boom = [{"type": "BombExplosion", "Explosion": {"ref": "Pool/Explosion"}, "PowerAbilityEXPLOSE": "explosion"}]
save('Bazouka', weapon(
    "Bazouka", S, hand_at(A, S), "weapons/bazooka_held", 1.6, [box([0, 0.62], [0.3, 1.85])], A,
    [{"type": "Bazouka", "PlayerOneOrTwo": "$PlayerOneOrTwo", **STICKS, "arrow": refs(rockets),
      "SuperBullet": {"ref": "Pool/Super"}, "BulletSpeed": [0, 0], "SpeedBull": 3, "speed": 2,
      "maniment": 2600, "gunsprite": {"ref": "Lampe:SpriteRenderer"}, "mainHing": {"ref": "$hand:HingeJoint2D"},
      "SuperShootParticle": {"ref": "Souffle"}, "PowerAbility": "rocket_launch",
      "PowerAbilityBigShot": "rocket_big_launch"},
     {"type": "WeaponSlot", "left": "Bazouka1", "right": "Bazouka2", "PlayerOneOrTwo": "$PlayerOneOrTwo"}],
    [lamp([0.16, 1.25, 0]),
     {"name": "Souffle", "active": False, "position": [0, -0.55, 0], "components": [
         {"type": "SpriteRenderer", "sprite": "effects/muzzle_flash", "sortingLayerName": "Effects"},
         {"type": "ParticleSystem", "duration": 0.3, "looping": False, "playOnAwake": True, "startLifetime": 0.5,
          "startSpeed": 3, "startSize": 0.3, "startColor": [0.8, 0.8, 0.8, 0.7], "gravityModifier": -0.2,
          "emissionRate": 0, "bursts": [{"time": 0, "count": 18}], "spreadAngle": 360,
          "simulationSpace": "World", "maxParticles": 24, "sortingLayerName": "Effects"},
         {"type": "DestroyInTime", "timeToDesactive": 12}]},
     pool(S, [shot(n, "effects/rocket", 0.1, 0.3, 0.3, 0.15, impact=None, extra=boom) for n in rockets] +
          [shot("Super", "effects/rocket", 0.16, 0.06, 0.1, 0.25, impact=None, scale=1.8,
                extra=[{"type": "BombExplosion", "Explosion": {"ref": "Pool/Grosse Explosion"},
                        "PowerAbilityEXPLOSE": "explosion"}]),
           explosion("Explosion", 2.5, True), explosion("Grosse Explosion", 4, True)])],
    ["The rocket launcher: a rocket every 60 steps along its negative y axis, exploding where it ends; the power",
     "is one big rocket and a recoil. The lamp shows the power ready and is clear while it cools. Its blasts push",
     "the opponent only: a rocket fired at arm's length floored its own shooter."]))

# --- bomb ------------------------------------------------------------------------------------------
S = 1.2
A = [0, -0.3]
bombs = ["Bombe %d" % i for i in range(3)]


def bomb_ball(name):
    return {"name": name, "active": False, "layer": "$weaponLayer", "tag": "arme", "components": [
        {"type": "SpriteRenderer", "sprite": "weapons/bomb_held", "sortingLayerName": "Weapons", "sortingOrder": 3},
        {"type": "Rigidbody2D", "mass": 0.5, "gravityScale": 1, "angularDrag": 0.3},
        {"type": "CircleCollider2D", "radius": 0.42, "bounciness": 0.35},
        hits(0.05, "Pool/Spark", (4, 4, 3.5, 3.2)),
        {"type": "BombExplosion", "Explosion": {"ref": "Pool/Explosion " + name[-1]},
         "PowerAbilityEXPLOSE": "explosion"},
        {"type": "DestroyInTime", "timeToDesactive": 130},
        pool_slot("BombBleu", "BombRouge")]}


save('bomb', weapon(
    "Bomb", S, hand_at(A, S), "weapons/bomb_held", 0.9,
    [{"type": "CircleCollider2D", "radius": 0.42, "friction": 0.1, "bounciness": 0.3}], A,
    [{"type": "bomb", "PlayerOneOrTwo": "$PlayerOneOrTwo", **STICKS, "SuperBullet": refs(bombs),
      "BulletSpeed": [0, 0], "Speed": 5, "speed": -2, "maniment": 1500, "PowerAbility": "bomb_throw"},
     {"type": "WeaponSlot", "left": "Bomb1", "right": "Bomb2", "PlayerOneOrTwo": "$PlayerOneOrTwo"}],
    [pool(S, [bomb_ball(n) for n in bombs] + [explosion("Explosion %s" % n[-1], 3) for n in bombs])],
    ["The bomb thrower: its power throws the first free bomb along the aim, spinning; a bomb goes off when its",
     "fuse runs out, sooner when it hits something but the ground. Black means ready."]))

# --- arena hazards ---------------------------------------------------------------------------------
save('PropTimeBomb', {"comment": ["A countdown bomb for arenas: its label shows the seconds left (25 to 29 drawn at",
                                  "creation); at zero it goes off once, then stays frozen and hidden."],
                      "root": {"name": "TimeBomb", "layer": 10, "components": [
                          {"type": "SpriteRenderer", "sprite": "props/time_bomb", "sortingLayerName": "Arena",
                           "sortingOrder": 5},
                          {"type": "Rigidbody2D", "mass": 3, "gravityScale": 1, "angularDrag": 0.5},
                          {"type": "BoxCollider2D", "offset": [0, -0.07], "size": [0.9, 0.58], "friction": 0.6},
                          {"type": "TimeBomb", "Explosion": {"ref": "Explosion"}, "TimeBombe": {"ref": "Compte"},
                           "PowerAbility": "explosion"}],
                          "children": [
                              {"name": "Compte", "position": [0, 0.05, 0], "components": [
                                  {"type": "TextLabel", "text": "", "color": [0.1, 0.1, 0.15, 1], "fontSize": 30,
                                   "sortingLayerName": "Arena", "sortingOrder": 6}]},
                              explosion("Explosion", 5)]}})
save('PropBanana', {"comment": ["A banana peel for arenas: the first fighter part that touches it spins that fighter",
                                "for 39 steps with its balance off, then the peel is gone."],
                    "root": {"name": "Banane", "layer": 10, "components": [
                        {"type": "SpriteRenderer", "sprite": "props/banana", "sortingLayerName": "Arena",
                         "sortingOrder": 5},
                        {"type": "Rigidbody2D", "mass": 0.3, "gravityScale": 1, "angularDrag": 1},
                        {"type": "BoxCollider2D", "offset": [0, -0.1], "size": [1.1, 0.2], "friction": 0.05},
                        {"type": "banana"}]}})
