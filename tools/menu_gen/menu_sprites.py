# Sprites of the home scene: background, panels, buttons, icons, the preview figure, arena previews.
import math, random
from shapes import *
import arena_previews

LW = 0.04

def rgb(c):
    if all(isinstance(v, int) for v in c):
        v = [x / 255 for x in c]
    else:
        v = list(c)
    return v


def hexc(v, a=1.0):
    return '#%02x%02x%02x%s' % (round(v[0] * 255), round(v[1] * 255), round(v[2] * 255),
                                '' if a >= 1 else '%02x' % round(a * 255))


def shade(v, k):
    return [max(0, min(1, x * k)) for x in v]


# ---------------------------------------------------------------- screen and panels

def background():
    out = [rect(-13, -5.6, 13, 5.6, grad=((0, 5.6), (0, -5.6), '#202a4f', '#0b0f22'))]
    rnd = random.Random(3)
    for i in range(7):  # faint slanted streaks, as if cut by blades
        x = -12 + i * 3.9 + rnd.uniform(-0.5, 0.5)
        out.append(poly([(x, -5.6), (x + 0.5, -5.6), (x + 3.5, 5.6), (x + 3.0, 5.6)], '#ffffff07'))
    for i in range(40):
        out.append(circle((rnd.uniform(-12.5, 12.5), rnd.uniform(-5, 5.2)), rnd.uniform(0.015, 0.04), '#ffffff40'))
    return out


def panel(w, h, top, bottom):
    return [rrect(-w / 2, -h / 2, w / 2, h / 2, 0.35, None, 0.05, '#ffffff30', grad=((0, h / 2), (0, -h / 2), top, bottom))]


def fader():
    return [rect(-14, -6, 14, 6, '#000000')]


def dim():
    return [rect(-60, -40, 60, 40, '#000000a6')]  # past the edges of any screen shape


def card(w, h):
    return [rrect(-w / 2, -h / 2, w / 2, h / 2, 0.3, None, 0.06, '#7f9cff', grad=((0, h / 2), (0, -h / 2), '#2c3a72', '#161d40'))]


def button(w, h, top, bottom, edge):
    return [rrect(-w / 2, -h / 2 - 0.08, w / 2, h / 2 - 0.08, 0.25, '#00000055'),
            rrect(-w / 2, -h / 2, w / 2, h / 2, 0.25, None, 0.05, edge, grad=((0, h / 2), (0, -h / 2), top, bottom)),
            rrect(-w / 2 + 0.12, h / 2 - 0.3, w / 2 - 0.12, h / 2 - 0.08, 0.12, '#ffffff22')]


def arrow(direction):
    tri = [(-0.12, -0.2), (0.2, 0.0), (-0.12, 0.2)]
    if direction < 0:
        tri = [(-x, y) for x, y in tri]
        tri.reverse()
    return [circle((0, -0.05), 0.36, '#00000055'),
            circle((0, 0), 0.36, None, 0.04, '#9fb4ff', grad=((0, 0.36), (0, -0.36), '#4f6bd8', '#2a3a8f')),
            poly(tri, '#ffffff')]


# ---------------------------------------------------------------- figures

FIG = {'head': (0, 1.95), 'neck': (0, 1.42), 'hip': (0, 0.0), 'sh': (0, 1.15)}
LIMBS = [((0, 1.15), (-0.5, 0.55), (-0.62, -0.08)), ((0, 1.15), (0.52, 0.6), (0.82, 0.12)),
         ((0, 0.0), (-0.42, -1.0), (-0.55, -1.92)), ((0, 0.0), (0.38, -1.0), (0.58, -1.92))]


def stick(pad=0.0, color='#ffffff'):
    r = 0.15 + pad
    out = [circle(FIG['head'], 0.5 + pad, color), capsule(FIG['neck'], FIG['hip'], r, color)]
    for a, b, c in LIMBS:
        out += [capsule(a, b, r * 0.9, color), capsule(b, c, r * 0.9, color)]
    return out


def title_figure(body, dark):
    out = stick(0.07, dark) + stick(0.0, body)
    out.append(circle((0.22, 2.02), 0.07, dark))
    return out


# ---------------------------------------------------------------- icons

def home_icon():
    return [circle((0, -0.05), 0.45, '#00000055'), circle((0, 0), 0.45, '#3a4f9e', 0.04, '#9fb4ff'),
            poly([(-0.26, 0.02), (0.0, 0.26), (0.26, 0.02)], '#ffffff'),
            rect(-0.18, -0.24, 0.18, 0.03, '#ffffff'), rect(-0.05, -0.24, 0.05, -0.08, '#3a4f9e')]


def speaker_icon():
    return [circle((0, -0.05), 0.45, '#00000055'), circle((0, 0), 0.45, '#3a4f9e', 0.04, '#9fb4ff'),
            poly([(-0.25, -0.09), (-0.12, -0.09), (0.05, -0.22), (0.05, 0.22), (-0.12, 0.09), (-0.25, 0.09)], '#ffffff'),
            stroke(arc_pts((0.05, 0), 0.14, -45, 45, 8), 0.04, '#ffffff'),
            stroke(arc_pts((0.05, 0), 0.25, -45, 45, 8), 0.04, '#ffffff')]


def sound_off():
    return [stroke([(-0.28, -0.28), (0.28, 0.28)], 0.09, '#ff4b4b')]


def privacy_icon():
    sh = [(-0.2, 0.22), (0.0, 0.3), (0.2, 0.22), (0.18, -0.05), (0.0, -0.25), (-0.18, -0.05)]
    return [rrect(-0.9, -0.32, 0.9, 0.32, 0.16, '#2b3560', 0.04, '#8a9ad6'), poly(transform(sh, -0.6, 0.0, 0.8), '#8fd3ff')]


def heart_pts(s=1.0):
    pts = []
    for i in range(40):
        t = math.radians(i * 9)
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x / 34 * s, y / 34 * s))
    return pts


def heart_button():
    return [circle((0, -0.05), 0.42, '#00000055'), circle((0, 0), 0.42, '#2b3560', 0.04, '#8a9ad6'),
            poly(transform(heart_pts(0.55), 0, 0.02), None, 0.04, '#ff8a8a', grad=((0, 0.25), (0, -0.3), '#ff6b6b', '#c62828'))]


def tick():
    return [circle((0, 0), 0.17, '#2e7d32', 0.03, '#c8f7c5'),
            stroke([(-0.08, 0.0), (-0.02, -0.07), (0.09, 0.07)], 0.05, '#ffffff')]


def cross():
    return [circle((0, 0), 0.17, '#616161', 0.03, '#d0d0d0'),
            stroke([(-0.07, -0.07), (0.07, 0.07)], 0.05, '#ffffff'), stroke([(-0.07, 0.07), (0.07, -0.07)], 0.05, '#ffffff')]


def toggle(on):
    knob = (0.22, 0) if on else (-0.22, 0)
    return [rrect(-0.45, -0.22, 0.45, 0.22, 0.21, '#43a047' if on else '#555a6e', 0.03, '#ffffff50'),
            circle(knob, 0.17, '#ffffff')]


def phone_hint(left):
    x = -0.38 if left else 0.38
    return [rrect(-0.7, -0.4, 0.7, 0.4, 0.1, '#1b2140', 0.04, '#9fb4ff'),
            circle((x, -0.06), 0.2, '#ffffff30', 0.025, '#ffffff'), circle((x + 0.06, 0.0), 0.08, '#4fc3f7')]


def padlock():
    return [stroke(arc_pts((0, 0.12), 0.2, 0, 180, 10), 0.08, '#cfd8dc'),
            rrect(-0.3, -0.3, 0.3, 0.14, 0.06, '#ffb300', 0.04, '#5d4037'), circle((0, -0.06), 0.06, '#5d4037'),
            rect(-0.025, -0.22, 0.025, -0.06, '#5d4037')]


def robot_icon():
    return [circle((0, -0.05), 0.42, '#00000055'), circle((0, 0), 0.42, '#2b3560', 0.04, '#8a9ad6'),
            rrect(-0.22, -0.16, 0.22, 0.16, 0.06, '#b0bec5'), circle((-0.09, 0.02), 0.045, '#e53935'),
            circle((0.09, 0.02), 0.045, '#e53935'), stroke([(0, 0.16), (0, 0.27)], 0.03, '#b0bec5'),
            circle((0, 0.29), 0.04, '#ffca28'),
            poly([(0.16, -0.32), (0.3, -0.18), (0.44, -0.32)], '#69f0ae')]


def reload_icon():
    return [circle((0, -0.05), 0.36, '#00000055'), circle((0, 0), 0.36, '#2b3560', 0.04, '#8a9ad6'),
            stroke(arc_pts((0, 0), 0.17, 40, 320, 12), 0.05, '#ffffff'),
            poly([(0.05, 0.25), (0.22, 0.17), (0.07, 0.05)], '#ffffff')]


def shine():
    return [circle((0, 0), 1.05, '#6fa8ff14'), circle((0, 0), 0.8, '#6fa8ff1c'), circle((0, 0), 0.55, '#6fa8ff24')]


def frame(w, h):
    return [rrect(-w / 2 - 0.1, -h / 2 - 0.1, w / 2 + 0.1, h / 2 + 0.1, 0.2, '#0d1128', 0.05, '#9fb4ff')]


def star(on):
    return [poly(star_pts((0, 0), 0.5, 0.21), '#ffc107' if on else '#3c4470', 0.05, '#ffe082' if on else '#5c6490')]


def ui_rect(color, edge):
    return [rrect(-1, -1, 1, 1, 0.25, color, 0.04, edge)]


def speech():
    return [rrect(-1, -0.6, 1, 0.6, 0.2, '#ffffff'), poly([(-0.5, -0.55), (-0.7, -0.95), (-0.2, -0.55)], '#ffffff')]


# ---------------------------------------------------------------- arenas

def hills(rnd, w, h, y0, amp, color):
    pts = [(-w / 2, -h / 2)]
    n = 10
    for i in range(n + 1):
        x = -w / 2 + w * i / n
        pts.append((x, y0 + amp * math.sin(i * 0.9 + rnd.uniform(0, 2)) * rnd.uniform(0.5, 1)))
    pts.append((w / 2, -h / 2))
    return poly(pts, color)


def arena(index):
    """A generic drawing: the random choice (21), the survival arena (-1), and any index whose arena
    template is missing (the real previews come from arena_previews)."""
    W, H = 4.4, 2.4
    rnd = random.Random(index * 7 + 1)
    out = []
    if index == 21:
        cols = ['#e53935', '#fb8c00', '#fdd835', '#43a047', '#1e88e5', '#8e24aa']
        sw = W / len(cols)
        for i, c in enumerate(cols):
            out.append(rect(-W / 2 + i * sw, -H / 2, -W / 2 + (i + 1) * sw, H / 2, c))
        out.append(rect(-W / 2, -H / 2, W / 2, H / 2, '#00000055'))
        q = [(-0.35, 0.35), (-0.25, 0.6), (0.0, 0.72), (0.28, 0.6), (0.32, 0.32), (0.05, 0.12), (0.02, -0.15)]
        out.append(stroke(q, 0.2, '#ffffff'))
        out.append(circle((0.02, -0.5), 0.13, '#ffffff'))
        out.append(rrect(-W / 2, -H / 2, W / 2, H / 2, 0.12, '#00000000', 0.06, '#ffffff'))
        return out
    extra = None
    if index == -1:
        top, bot = rgb((85, 85, 85)), rgb((255, 255, 255))
    else:
        _, top, bot, extra = arena_previews.arena_table()[0][index]
        top, bot = top[:3], bot[:3]
    out.append(rect(-W / 2, -H / 2, W / 2, H / 2, grad=((0, H / 2), (0, -H / 2), hexc(top), hexc(bot))))
    if extra in ('CloudsAndSun', 'CloudsAndSunShifted'):
        out.append(circle((rnd.uniform(-1.6, 1.6), rnd.uniform(0.45, 0.8)), 0.28, '#ffe082'))
    if extra in ('CloudsAndSun', 'CloudsAndSunShifted', 'CloudsOnly'):
        for _ in range(2):
            cx, cy = rnd.uniform(-1.8, 1.8), rnd.uniform(0.3, 0.9)
            out += [ellipse((cx, cy), 0.32, 0.12, '#ffffffd0'), ellipse((cx + 0.18, cy + 0.08), 0.18, 0.1, '#ffffffd0')]
    far = shade([(a + b) / 2 for a, b in zip(top, bot)], 0.55)
    near = shade(bot, 0.35)
    if index == -1:
        out.append(rect(-W / 2, -H / 2, W / 2, -0.7, '#3a3a3a'))
        for x, y, w in [(-1.5, -0.2, 0.9), (-0.1, 0.25, 1.0), (1.2, -0.35, 0.8), (0.6, 0.7, 0.6)]:
            out.append(rect(x - w / 2, y - 0.07, x + w / 2, y + 0.07, '#4a4a4a'))
        out.append(poly([(1.6, 1.05), (1.75, 0.85), (1.62, 0.85)], '#ff7043'))
    else:
        out.append(hills(rnd, W, H, -0.35, 0.25, hexc(far)))
        out.append(rect(-W / 2, -H / 2, W / 2, -0.75, hexc(near)))
        out.append(rect(-1.6, -0.78, 1.6, -0.68, hexc(shade(near, 0.6))))
    out.append(rrect(-W / 2, -H / 2, W / 2, H / 2, 0.12, '#00000000', 0.06, '#ffffff'))
    return out


def build():
    save('menu/background', background())
    save('menu/panel_blue', panel(5.6, 8.5, '#2c4a9a', '#17234e'))
    save('menu/panel_red', panel(5.6, 8.5, '#9a2c3a', '#4e1722'))
    save('menu/panel_dim', panel(5.6, 8.5, '#3a2030aa', '#1c1020aa'))
    save('menu/panel_centre', panel(5.6, 8.5, '#2b3560', '#151a36'))
    save('menu/fader', fader())
    save('menu/dim', dim())
    save('menu/consent_card', card(11.0, 8.0))
    save('menu/button_mode', button(4.6, 1.15, '#5b7cff', '#3046b8', '#b8c6ff'))
    save('menu/button_survival', button(4.6, 1.15, '#ff8a3d', '#c2410c', '#ffd2b0'))
    save('menu/button_go', button(3.6, 1.3, '#4cd964', '#1e8e3e', '#c9ffd2'))
    save('menu/button_accept', button(3.6, 1.0, '#4cd964', '#1e8e3e', '#c9ffd2'))
    save('menu/button_refuse', button(3.6, 1.0, '#8a93a8', '#4f566a', '#dfe3ee'))
    save('menu/button_chip', button(3.2, 0.75, '#3f4f8f', '#243063', '#9fb4ff'))
    save('menu/button_option', button(2.3, 0.7, '#3f4f8f', '#243063', '#9fb4ff'))
    save('menu/button_row', button(4.8, 0.75, '#3f4f8f', '#243063', '#9fb4ff'))
    save('menu/checkbox', [rrect(-0.18, -0.18, 0.18, 0.18, 0.06, '#151a36', 0.04, '#9fb4ff')])
    save('menu/arrow_left', arrow(-1))
    save('menu/arrow_right', arrow(1))
    save('menu/stick_figure', stick())
    save('menu/stick_outline', stick(0.09))
    save('menu/title_blue', title_figure('#4fc3f7', '#0d2a4a'))
    save('menu/title_red', title_figure('#ff6b6b', '#4a0d12'))
    save('menu/home', home_icon())
    save('menu/speaker', speaker_icon())
    save('menu/sound_off', sound_off())
    save('menu/privacy', privacy_icon())
    save('menu/heart', heart_button())
    save('menu/tick', tick())
    save('menu/cross', cross())
    save('menu/toggle_on', toggle(True))
    save('menu/toggle_off', toggle(False))
    save('menu/hint_lefty', phone_hint(True))
    save('menu/hint_righty', phone_hint(False))
    save('menu/padlock', padlock())
    save('menu/robot', robot_icon())
    save('menu/reload', reload_icon())
    save('menu/shine', shine())
    save('menu/arena_frame', frame(4.4, 2.4))
    save('menu/star_on', star(True))
    save('menu/star_off', star(False))
    save('menu/ui_panel', ui_rect('#1d2550f0', '#8a9ad6'))
    save('menu/ui_button', ui_rect('#3f5bd0', '#b8c6ff'))
    save('menu/ui_button_gold', ui_rect('#e0a800', '#ffe082'))
    save('menu/speech', speech())
    arena_previews.build(arena)
    save('menu/arena_survival', arena(-1))


if __name__ == '__main__':
    try:
        build()
    except arena_previews.ContentError as e:
        raise SystemExit('menu_sprites: %s' % e)
