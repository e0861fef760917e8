# Prop sprites (content/sprites/props) and prop templates (content/templates/Prop*.json).
import json, math
from lib import *

def write(path, text):
    with open(path, 'w') as f: f.write(text)

def sprite_file(name, spr):
    write('%s/sprites/props/%s.json' % (ROOT, name), dump_sprite(spr.json()))

def template_file(name, root, comment):
    kids = root.pop('children', [])
    root['children'] = kids
    write('%s/templates/%s.json' % (ROOT, name), dump_template(root, comment))

OUT = (0.06, '#1b1b22')

def trap_sprite():
    s = Sprite()
    s.rect(-0.8, 0, 0.8, 0.12, '#8d8f98', outline=OUT)
    s.poly(arc_pts(0, 0.12, 0.62, 0, math.pi, 14), grad=((0, 0.7), (0, 0.1), '#ffffff', '#c9ccd6'), outline=OUT)
    s.circle((0, 0.5), 0.14, '#f4f4f4', outline=(0.04, '#1b1b22'))
    for x in (-0.55, 0.55):
        s.rect(x - 0.08, 0.02, x + 0.08, 0.1, '#5d5f68')
    return s

def ball_sprite(rim, fill):
    s = Sprite()
    s.circle((0, 0), 0.6, grad=((0.3, 0.5), (-0.3, -0.5), alpha(fill, 0.35), alpha(fill, 0.75)),
             outline=(0.05, alpha(rim, 0.9)))
    s.circle((-0.2, 0.22), 0.16, alpha('#ffffff', 0.85))
    s.circle((0.22, -0.25), 0.06, alpha('#ffffff', 0.5))
    return s

def bumper_face():
    s = Sprite()
    s.rect(-1.1, -0.45, 1.1, 0.45, '#ffffff')
    for k in range(4):
        x = -0.75 + k * 0.5
        s.poly([(x - 0.15, -0.25), (x + 0.1, 0), (x - 0.15, 0.25), (x - 0.02, 0.25), (x + 0.23, 0), (x - 0.02, -0.25)],
               '#b8ffb8')
    return s

def bumper_frame():
    s = Sprite()
    s.stroke([(-1.15, -0.5), (1.15, -0.5), (1.15, 0.5), (-1.15, 0.5)], 0.12, '#2a2d35', closed=True)
    for x in (-1.15, 1.15):
        for y in (-0.5, 0.5):
            s.circle((x, y), 0.1, '#9aa0ad', outline=(0.03, '#2a2d35'))
    return s

def crate_sprite():
    s = Sprite()
    s.rect(-0.6, -0.6, 0.6, 0.6, grad=((0, 0.6), (0, -0.6), '#f3d7a6', '#d9b27a'), outline=(0.06, '#3b2a18'))
    s.stroke([(-0.48, -0.48), (0.48, 0.48)], 0.14, '#b88a52')
    s.stroke([(-0.48, 0.48), (0.48, -0.48)], 0.14, '#b88a52')
    s.stroke([(-0.48, -0.48), (0.48, -0.48), (0.48, 0.48), (-0.48, 0.48)], 0.1, '#b88a52', closed=True)
    for x, y in ((-0.48, -0.48), (0.48, -0.48), (0.48, 0.48), (-0.48, 0.48)):
        s.circle((x, y), 0.05, '#6b4a2a')
    return s

def saw_sprite():
    s = Sprite()
    s.poly(saw_pts(1.0, 18, 0.16), grad=((0.6, 0.8), (-0.6, -0.8), '#f1f3f7', '#9ea6b3'), outline=(0.04, '#2b2e36'))
    s.circle((0, 0), 0.62, '#c3c9d3')
    for k in range(3):
        a = k * 2 * math.pi / 3
        s.poly([(0.18 * math.cos(a - 0.5), 0.18 * math.sin(a - 0.5)), (0.52 * math.cos(a - 0.25), 0.52 * math.sin(a - 0.25)),
                (0.52 * math.cos(a + 0.25), 0.52 * math.sin(a + 0.25)), (0.18 * math.cos(a + 0.5), 0.18 * math.sin(a + 0.5))],
               '#a9b0bc')
    s.circle((0, 0), 0.2, '#4a4f5a', outline=(0.03, '#22242b'))
    s.circle((0, 0), 0.07, '#d7dbe2')
    return s

def train_sprite(body, stripe, roof):
    """A train car 14 m long and 3.2 m tall with a cab at both ends, so it can run either way."""
    s = Sprite()
    L = 7.0
    s.poly([(-L, 0.5), (L, 0.5), (L, 2.4), (L - 0.8, 3.2), (-L + 0.8, 3.2), (-L, 2.4)],
           grad=((0, 3.2), (0, 0.5), shade(body, 0.15), shade(body, -0.15)), outline=OUT)
    s.rect(-L + 0.9, 3.2, L - 0.9, 3.45, roof, outline=(0.05, '#1b1b22'))
    s.rect(-L, 1.0, L, 1.35, stripe)
    for k in range(6):
        x = -4.6 + k * 1.85
        s.rect(x - 0.6, 1.7, x + 0.6, 2.6, '#bfe3ff', outline=(0.05, '#1b1b22'))
    for sx in (-1, 1):
        s.poly([(sx * (L - 0.05), 1.7), (sx * (L - 0.05), 2.45), (sx * (L - 0.75), 3.1), (sx * (L - 1.3), 3.1), (sx * (L - 1.3), 1.7)][::sx],
               '#9fd0f5', outline=(0.05, '#1b1b22'))
        s.circle((sx * (L - 0.35), 0.9), 0.16, '#fff2a8')
    for x in (-5.4, -3.9, 3.9, 5.4):
        s.circle((x, 0.45), 0.45, '#2e3038', outline=(0.05, '#101014'))
        s.circle((x, 0.45), 0.15, '#8a8f99')
    return s

def lamp_sprite():
    s = Sprite()
    s.circle((0, 0), 0.55, '#ffffff')
    s.circle((0, 0), 0.85, alpha('#ffffff', 0.35))
    return s

def lamp_post():
    s = Sprite()
    s.rect(-0.08, -6, 0.08, 0, '#3a3d46')
    s.rect(-0.45, -0.75, 0.45, 0.75, '#23252c', outline=(0.05, '#101014'))
    return s

def burst_system(color):
    return comp('ParticleSystem', duration=0.3, looping=False, playOnAwake=True, startLifetime=0.35, startSpeed=5,
                startSize=0.18, startColor=list(color), gravityModifier=0.2, emissionRate=0,
                bursts=[{'time': 0, 'count': 18}], spreadAngle=360, simulationSpace='World',
                sortingLayerName='Effects')

def build():
    os.makedirs(ROOT + '/sprites/props', exist_ok=True)
    sprite_file('trap', trap_sprite())
    sprite_file('bubble', ball_sprite('#e9fbff', '#8fd8ff'))
    sprite_file('bubble_violet', ball_sprite('#f5e9ff', '#b58cff'))
    sprite_file('bumper_face', bumper_face())
    sprite_file('bumper_frame', bumper_frame())
    sprite_file('crate', crate_sprite())
    sprite_file('saw', saw_sprite())
    sprite_file('train_red', train_sprite('#c8443c', '#f2f2f2', '#5b5e66'))
    sprite_file('train_blue', train_sprite('#3c6fc8', '#f2d24a', '#4d5058'))
    sprite_file('lamp', lamp_sprite())
    sprite_file('lamp_post', lamp_post())

    # A pressure mine: a touch by a fighter or a weapon arms it; three steps later it blows up.
    template_file('PropTrap', {'name': 'Trap Set', 'position': [0, 0], 'children': [
        obj('Trap', (0, 0), [sprite_comp('props/trap', 'Arena', 5),
                             comp('BoxCollider2D', size=[1.6, 0.4], offset=[0, 0.2], friction=0.6),
                             comp('Trap', piege={'ref': 'Trap'}, ColorGrenade=[1, 0.25, 0.15, 1],
                                  Explose={'ref': 'Boom'}, PowerAbility='power_zap')], tag='sol', layer=10),
        {'template': 'EffectExplosion', 'name': 'Boom', 'position': [0, 0.4]},
    ]}, 'A pressure mine: touched by a fighter or a weapon it lights up, and blows up three steps later, '
        'pushing both fighters away.')

    for name, spr, violet in (('PropBubble', 'props/bubble', False), ('PropBubbleViolet', 'props/bubble_violet', True)):
        template_file(name, {'name': 'Bubble Set', 'position': [0, 0], 'children': [
            obj('Bubble', (0, 0), [sprite_comp(spr, 'Arena', 6), comp('Rigidbody2D', bodyType='Kinematic'),
                                   comp('CircleCollider2D', radius=0.6, bounciness=0.6),
                                   comp('ball', shootExplosion={'ref': 'Pop'}, IsViolet=violet),
                                   comp('MovibleObject', Moove1=[0, 0.6], time1Max=55, Moove2=[0, -0.6], time2Max=55,
                                        timePauseMax=8)], layer=10),
            obj('Pop', (0, 0), [burst_system([0.8, 0.95, 1, 1]), comp('DestroyInTime', timeToDesactive=25)],
                active=False),
        ]}, 'A floating bubble that bobs up and down and bursts a few steps after anything touches it'
            + (' (the violet kind bursts without spray).' if violet else '.'))

    template_file('PropBumper', {'name': 'Bumper', 'position': [0, 0], 'tag': 'rebond', 'layer': 10, 'components': [
        sprite_comp('props/bumper_face', 'Arena', 4, (0, 0.1, 0, 1)),
        comp('BoxCollider2D', size=[2.3, 1.0], bounciness=0.9, friction=0.2),
        comp('blockrepul')], 'children': [
        obj('Frame', (0, 0), [sprite_comp('props/bumper_frame', 'Arena', 5)])]},
        'A bouncy block that flashes green at every contact; it rests dark green, the colour the flash fades to.')

    template_file('PropCrate', {'name': 'Crate', 'position': [0, 0], 'tag': 'sol', 'layer': 10, 'components': [
        sprite_comp('props/crate', 'Arena', 3),
        comp('Rigidbody2D', mass=4, angularDrag=0.5),
        comp('BoxCollider2D', size=[1.2, 1.2], friction=0.7),
        comp('BlockDes', AppBlock={'ref': ':SpriteRenderer'}, Block=True, CoupArme1='block', CoupArme2='hit_3',
             CoupArme3='hit_4')]},
        'A wooden crate: weapon hits grey it, the seventeenth breaks it.')

    template_file('PropSaw', {'name': 'Saw', 'position': [0, 0], 'layer': 10, 'components': [
        sprite_comp('props/saw', 'Arena', 6),
        comp('Rigidbody2D', bodyType='Kinematic'),
        comp('CircleCollider2D', radius=0.92),
        comp('roundGo', turnSpeed=9),
        comp('endgame')]},
        'A circular saw: whoever it touches loses the round. It starts spinning after three seconds.')

    for colour in ('red', 'blue'):
        template_file('PropTrain' + colour.title(), {'name': 'Train', 'position': [0, 0], 'layer': 10, 'components': [
            sprite_comp('props/train_' + colour, 'Arena', 8),
            comp('Rigidbody2D', bodyType='Kinematic'),
            comp('BoxCollider2D', size=[14, 3.0], offset=[0, 1.9]),
            comp('MovibleObject', Moove1=[32, 0], time1Max=500, Moove2=[-32, 0], time2Max=500, timePauseMax=150),
            comp('endgame')]},
            'A train that runs through the arena and back; the arena sets where it starts and when. Being hit '
            'by it loses the round.')


def hay_sprite():
    s = Sprite()
    s.rect(-0.6, -0.6, 0.6, 0.6, grad=((0, 0.6), (0, -0.6), '#f6e29a', '#d8b85a'), outline=(0.06, '#4a3a18'))
    for y in (-0.3, 0.0, 0.3):
        s.stroke([(-0.5, y), (-0.2, y + 0.06), (0.2, y - 0.04), (0.5, y + 0.03)], 0.05, '#b8963e')
    s.rect(-0.62, -0.14, 0.62, -0.04, '#8a5a2a')
    s.rect(-0.62, 0.18, 0.62, 0.28, '#8a5a2a')
    return s

_old_build = build
def build():
    _old_build()
    sprite_file('hay', hay_sprite())

def barrel_sprite():
    s = Sprite()
    s.poly([(-0.5, -0.6), (0.5, -0.6), (0.6, -0.2), (0.6, 0.2), (0.5, 0.6), (-0.5, 0.6), (-0.6, 0.2), (-0.6, -0.2)],
           grad=((0, 0.6), (0, -0.6), '#c88a4a', '#9a5a2a'), outline=(0.06, '#3a2010'))
    for y in (-0.38, 0.38):
        s.rect(-0.6, y - 0.06, 0.6, y + 0.06, '#4a4a52')
    for x in (-0.25, 0.0, 0.25):
        s.stroke([(x, -0.55), (x, 0.55)], 0.04, '#8a4a22')
    return s

_build2 = build
def build():
    _build2()
    sprite_file('barrel', barrel_sprite())

if __name__ == '__main__':
    build()
