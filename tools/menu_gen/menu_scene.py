# Builds content/scenes/Menu.json and the menu templates.
import json, math, os
from weapons import WEAPONS
from accessories import ACCESSORIES, unlock_number

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content')
UI_LAYER = 5

# ---------------------------------------------------------------- building blocks


def obj(name, pos=None, comps=None, children=None, active=None, tag=None, layer=None, scale=None, rot=None):
    o = {'name': name}
    if tag:
        o['tag'] = tag
    if layer is not None:
        o['layer'] = layer
    if active is not None:
        o['active'] = active
    if pos is not None:
        o['position'] = [round(v, 3) for v in pos]
    if rot:
        o['rotation'] = round(rot, 2)
    if scale is not None:
        o['scale'] = [round(v, 3) for v in (scale if isinstance(scale, (list, tuple)) else (scale, scale))]
    if comps:
        o['components'] = comps
    if children:
        o['children'] = children
    return o


def spr(sprite, order=0, layer='Default', color=None, enabled=None, flipX=False, flipY=False):
    c = {'type': 'SpriteRenderer', 'sprite': sprite, 'sortingLayerName': layer, 'sortingOrder': order}
    if color is not None:
        c['color'] = color
    if enabled is not None:
        c['enabled'] = enabled
    if flipX:
        c['flipX'] = True
    if flipY:
        c['flipY'] = True
    return c


def txt(text, size, color='#ffffff', order=10, layer='Default', align=None):
    c = {'type': 'TextLabel', 'text': text, 'fontSize': size, 'color': color, 'sortingLayerName': layer,
         'sortingOrder': order}
    if align:
        c['alignment'] = align
    return c


def box(w, h, enabled=None):
    c = {'type': 'BoxCollider2D', 'isTrigger': True, 'size': [w, h]}
    if enabled is not None:
        c['enabled'] = enabled
    return c


def ref(path):
    return {'ref': path}


def label(name, text, pos, size, color='#ffffff', order=10, layer='Default', scale=None, align=None):
    return obj(name, pos, [txt(text, size, color, order, layer, align)], scale=scale)


def arrow(name, pos, left):
    o = {'template': 'menu_arrow', 'name': name, 'position': [round(pos[0], 3), round(pos[1], 3)]}
    if left:
        o['overrides'] = {'': {'components': {'SpriteRenderer': {'sprite': 'menu/arrow_left'}}}}
    return o


def button(name, pos, sprite, size, text, font, tag=None, sub=None, extra=None, text_color='#ffffff'):
    o = {'template': 'menu_button', 'name': name, 'position': [round(pos[0], 3), round(pos[1], 3)]}
    if tag:
        o['tag'] = tag
    ov = {'': {'components': {'SpriteRenderer': {'sprite': sprite}, 'BoxCollider2D': {'size': list(size)}}},
          'Label': {'components': {'TextLabel': {'text': text, 'fontSize': font, 'color': text_color}}}}
    if sub:
        ov['Label']['position'] = [0, 0.13]
        ov['']['addChildren'] = [label(name + ' hint', sub, (0, -0.27), 22, '#dbe3ff', 11)]
    if extra:
        ov[''].setdefault('addComponents', []).extend(extra.get('components', []))
        ov[''].setdefault('addChildren', []).extend(extra.get('children', []))
    o['overrides'] = ov
    return o


def marker(cls):
    return {'type': cls}


# ---------------------------------------------------------------- the record and the persistent buttons


def game_manager():
    gm = {'type': 'GameManager', 'Outline1': False, 'Outline2': False,
          'home': ref('GameManager/Home'), 'sound': ref('GameManager/Sound'),
          'SoundStop': ref('GameManager/Sound/SoundStop'), 'screen': ref('GameManager/Screen'),
          'Volume': 1, 'VolumeMax': 1, 'skinColor': [0, 1, 1, 1], 'skinColor2': [1, 1, 0, 1],
          'player1Skin': 4, 'player2Skin': 7, 'weaponB': 0, 'weaponR': 0, 'AccesorieB': 0, 'AccesorieR': 0,
          'OnePlayer': True, 'Survival': False, 'HealthBar': False, 'CharCustomize': False, 'AiLevelText': 'AI Lv',
          'map': 21, 'TwoPlayerSurvival': False, 'LeftUser': False, 'AiLevel': 3,
          'wrongSound': 'wrong', 'successSound': 'success', 'clickSound': 'click', 'ButtonPress1': 'click_2',
          'ButtonPress2': 'whoosh', 'RandomSameWeapon': False, 'IsEuropean': False}
    home = obj('Home', (-8.1, 4.3), [spr('menu/home', 60, 'UI'), box(0.9, 0.9),
                                     {'type': 'ScreenPin', 'anchor': [0, 1], 'offset': [0.72, -0.68]}],
               tag='home', layer=UI_LAYER)
    sound = obj('Sound', (8.1, 4.3), [spr('menu/speaker', 60, 'UI'), box(0.9, 0.9),
                                      {'type': 'ScreenPin', 'anchor': [1, 1], 'offset': [-0.72, -0.68]}],
                [obj('SoundStop', (0, 0), [spr('menu/sound_off', 61, 'UI')], active=False)], tag='son', layer=UI_LAYER)
    screen = obj('Screen', comps=[{'type': 'Canvas', 'renderMode': 'ScreenSpaceCamera', 'sortingOrder': 10,
                                   'referenceResolution': [1280, 720], 'matchWidthOrHeight': 1}])
    return obj('GameManager', (0, 0), [gm], [home, sound, screen])


def camera():
    music = obj('Menu Music', (0, 0), [
        {'type': 'AudioSource', 'clip': 'music_menu', 'loop': True, 'playOnAwake': True, 'volume': 0.35},
        {'type': 'SoundMusic', 'source': ref('Main Camera/Menu Music'), 'VolumexD': 3}])
    return obj('Main Camera', (0, 0, -10), [
        {'type': 'Camera', 'orthographicSize': 5, 'backgroundColor': '#0b0f22'},
        # The menu is laid out for 16:9 at size 5: on other shapes the camera widens or grows to keep it all.
        {'type': 'ViewFit', 'minWidth': 17.8, 'minHeight': 10},
        {'type': 'AudioSource', 'playOnAwake': False},
        {'type': 'Sound', 'source': ref('Main Camera')}], [music])


# ---------------------------------------------------------------- title screen


def title_screen():
    objs = []
    titre = obj('Titre', (0, 0), [marker('MenuType')], [
        obj('Title sword', (-4.3, 3.35), [spr('weapons/sword', 2)], rot=150, scale=1.3),
        obj('Title hammer', (4.3, 3.35), [spr('weapons/hammer', 2)], rot=30, scale=1.1),
        label('Title shadow', 'RAGCLASH', (0.07, 3.25), 140, '#05070f', 9),
        label('Title', 'RAGCLASH', (0, 3.32), 140, '#ffffff', 10),
        label('Subtitle', 'stick figure duels', (0, 2.3), 36, '#9fb4ff', 10),
        obj('Language', (0, -4.55), [txt('', 22, '#6f7bb0', 10), {'type': 'framePers', 'numAffichage': 0}]),
        rating_ui(),
    ])
    objs.append(titre)
    selection = obj('Bouton Selection', (0, 0), [marker('MenuType')], [
        button('One Player', (0, 0.75), 'menu/button_mode', (4.6, 1.15), '1 PLAYER', 44, tag='Player1',
               sub='against the computer', extra={'components': [{'type': 'makeview'}]}),
        button('Two Players', (0, -0.65), 'menu/button_mode', (4.6, 1.15), '2 PLAYERS', 44, tag='Player2',
               sub='on one screen'),
        button('Fight', (0, -2.05), 'menu/button_survival', (4.6, 1.15), 'SURVIVAL', 44,
               sub='how long can you last?'),
    ])
    objs.append(selection)
    # The title's fighters; the left one's fighter sprite also names the fade to black (see below).
    objs.append(obj('Player Gauche IMAGE', (0, 0), [marker('MenuType')], [
        obj('Blue fighter', (-5.7, -0.9), [spr('menu/title_blue', 3)], scale=1.0),
        obj('Blue sword', (-5.7 + 0.82, -0.9 + 0.12), [spr('weapons/sword', 4)], rot=62, scale=1.15),
    ]))
    objs.append(obj('Player Droite IMAGE', (0, 0), [marker('MenuType')], [
        obj('Red fighter', (5.7, -0.9), [spr('menu/title_red', 3, flipX=True)], scale=1.0),
        obj('Red hammer', (5.7 - 0.82, -0.9 + 0.12), [spr('weapons/hammer', 4, flipY=True)], rot=118, scale=1.15),
    ]))
    return objs


def rating_ui():
    def img(name, anchor, pos, size, sprite=None, color=None, pivot=None, comps=None, children=None, active=None,
            raycast=True, amin=None, amax=None):
        c = {'type': 'UIImage', 'anchorMin': amin or anchor, 'anchorMax': amax or anchor, 'pivot': pivot or [0.5, 0.5],
             'sizeDelta': list(size), 'anchoredPosition': list(pos), 'raycastTarget': raycast}
        if sprite:
            c['sprite'] = sprite
        if color:
            c['color'] = color
        return obj(name, comps=[c] + (comps or []), children=children, active=active)

    def ui_text(name, text, size, color, pos, rect, anchor=(0.5, 0.5)):
        return img(name, list(anchor), pos, rect, color=[0, 0, 0, 0], raycast=False,
                   comps=[{'type': 'TextLabel', 'text': text, 'fontSize': size, 'color': color}])

    def click(method):
        return {'type': 'UIButton', 'onClickObject': ref('Titre/Rating Canvas/Rating'), 'onClickMethod': method}

    stars_dark = [img('Star %d' % (i + 1), [0.5, 0.5], [-180 + 90 * i, 10], [70, 70], 'menu/star_off',
                      comps=[click('BtnStar%d' % i)]) for i in range(5)]
    stars_light = [img('Lit star %d' % (i + 1), [0.5, 0.5], [-180 + 90 * i, 10], [70, 70], 'menu/star_on',
                       raycast=False, active=False) for i in range(5)]
    card = img('Rate Card', [0.5, 0.5], [0, 0], [640, 400], 'menu/ui_panel', children=[
        ui_text('Rate Title', 'Enjoying the duels?', 40, '#ffffff', [0, 140], [560, 60]),
        ui_text('Rate Text', 'Tell us how many stars we deserve.', 24, '#c5cff5', [0, 92], [560, 40]),
        img('Dark stars', [0.5, 0.5], [0, 0], [600, 120], color=[0, 0, 0, 0], raycast=False, children=stars_dark),
        img('Light stars', [0.5, 0.5], [0, 0], [600, 120], color=[0, 0, 0, 0], raycast=False, children=stars_light),
        img('Rate Button', [0.5, 0.5], [0, -130], [240, 70], 'menu/ui_button',
            comps=[dict(click('BtRate'), interactable=False), {'type': 'TextLabel', 'text': 'Rate', 'fontSize': 32}]),
        img('Comment', [0.5, 0.5], [0, 20], [540, 120], color=[0.08, 0.1, 0.22, 1], active=False,
            comps=[{'type': 'UIInputField', 'characterLimit': 200,
                    'textComponent': ref('Titre/Rating Canvas/Rate Popup/Rate Card/Comment/Comment Text'),
                    'onValueChangedObject': ref('Titre/Rating Canvas/Rating'),
                    'onValueChangedMethod': 'CheckComment',
                    'placeholder': ref('Titre/Rating Canvas/Rate Popup/Rate Card/Comment/Comment Hint')}],
            children=[ui_text('Comment Text', '', 24, '#ffffff', [0, 0], [520, 100]),
                      ui_text('Comment Hint', 'What should we make better?', 22, '#8a96c8', [0, 0], [520, 36])]),
        img('Submit', [0.5, 0.5], [0, -130], [240, 70], 'menu/ui_button', active=False,
            comps=[dict(click('BtSubmit'), interactable=False), {'type': 'TextLabel', 'text': 'Send', 'fontSize': 32}]),
        ui_text('Thanks', 'Thank you! We will not ask again.', 32, '#ffe082', [0, 0], [580, 80]),
        img('Close', [0.5, 0.5], [285, 165], [56, 56], 'menu/ui_button',
            comps=[click('BtClose'), {'type': 'TextLabel', 'text': 'X', 'fontSize': 28}]),
    ])
    card['children'][7]['active'] = False  # "Thanks" waits for a comment
    popup = img('Rate Popup', [0, 0], [0, 0], [0, 0], color=[0, 0, 0, 0.65], amin=[0, 0], amax=[1, 1],
                active=False, comps=[{'type': 'ModalScope'}], children=[card])
    rate_us = img('Rate us', [1, 0], [-26, 26], [200, 64], 'menu/ui_button_gold', pivot=[1, 0],
                  comps=[click('BtOpenPopupRate'),
                         {'type': 'TextLabel', 'text': '\u2605 Rate us', 'fontSize': 28, 'color': '#3a2a00'}])
    base = 'Titre/Rating Canvas/'
    card_path = base + 'Rate Popup/Rate Card/'
    controller = obj('Rating', comps=[{
        'type': 'RateController', 'btnRateInHome': ref(base + 'Rate us'), 'popupRate': ref(base + 'Rate Popup'),
        'btRate': ref(card_path + 'Rate Button'), 'dark': ref(card_path + 'Dark stars'),
        'light': ref(card_path + 'Light stars'),
        'starDark': [ref(card_path + 'Dark stars/Star %d' % (i + 1)) for i in range(5)],
        'starLight': [ref(card_path + 'Light stars/Lit star %d' % (i + 1)) for i in range(5)],
        'comment': ref(card_path + 'Comment'), 'btSubmit': ref(card_path + 'Submit'),
        'thanks': ref(card_path + 'Thanks')}])
    return obj('Rating Canvas', comps=[{'type': 'Canvas', 'sortingOrder': 20, 'referenceResolution': [1280, 720],
                                        'matchWidthOrHeight': 1, 'fitInside': True}],
               children=[rate_us, popup, controller])


def consent_screen():
    body = ('We show adverts to keep the game free.\n'
            'May they be chosen to match your interests?\n'
            'You can change your answer at any time\n'
            'with the privacy button of the title screen.')
    return obj('Gdp', (0, 0), [spr('menu/dim', 40, 'UI'), {'type': 'ModalScope'}], [
        obj('Gdp Card', (0, -0.3), [spr('menu/consent_card', 41, 'UI')]),
        label('Gdp Title', 'Personalised adverts?', (0, 2.75), 64, '#ffffff', 42, 'UI'),
        label('Gdp Text', body, (0, 0.45), 34, '#c5cff5', 42, 'UI'),
        {'template': 'menu_button', 'name': 'RefuseGDPR', 'position': [-2.3, -3.3],
         'overrides': {'': {'components': {'SpriteRenderer': {'sprite': 'menu/button_refuse', 'sortingLayerName': 'UI',
                                                              'sortingOrder': 43},
                                           'BoxCollider2D': {'size': [3.6, 1.0]}}},
                       'Label': {'components': {'TextLabel': {'text': 'No, thanks', 'fontSize': 40,
                                                              'sortingLayerName': 'UI', 'sortingOrder': 44}}}}},
        {'template': 'menu_button', 'name': 'AcceptGDPR', 'position': [2.3, -3.3],
         'overrides': {'': {'components': {'SpriteRenderer': {'sprite': 'menu/button_accept', 'sortingLayerName': 'UI',
                                                              'sortingOrder': 43},
                                           'BoxCollider2D': {'size': [3.6, 1.0]}}},
                       'Label': {'components': {'TextLabel': {'text': 'Yes, fine', 'fontSize': 40,
                                                              'sortingLayerName': 'UI', 'sortingOrder': 44}}}}},
    ], active=False)


def privacy_button():
    return obj('PrivacyButton', (-7.6, -4.4), [spr('menu/privacy', 20), box(1.8, 0.64),
                                               {'type': 'ScreenPin', 'anchor': [0, 0], 'offset': [1.25, 0.62]}],
               [label('Privacy label', 'Privacy', (0.2, 0), 26, '#dbe3ff', 21)], active=False, layer=UI_LAYER)


# ---------------------------------------------------------------- customisation screen

FIG_SCALE = 0.62
HEAD_Y = 1.95


def side(right):
    sx = 5.9 if right else -5.9
    d = -1 if right else 1  # towards the screen edge is -d... keep arrows symmetric
    names = {
        'panel': 'Player Droite' if right else 'Player Gauche',
        'outline': 'Outline Rouge' if right else 'Outline Bleu',
        'heart': 'Coeur2' if right else 'Coeur1',
        'stick': 'Stick Jaune' if right else 'Stick Bleu',
        'lock': 'VerrouRouge' if right else 'VerrouBleu',
        'acc': 'accessR' if right else 'accessB',
        'col': 'skinY' if right else 'skinB',
        'wpn': 'WeaponRed' if right else 'WeaponBlue',
        'caption': 'Text R weapon' if right else 'Text B weapon',
        'arme': 'ArmeRouge' if right else 'ArmeBleu',
        'skin': 'SkinRouge' if right else 'SkinBleu',
    }
    fig_y = 0.5
    head = (sx, fig_y + HEAD_Y * FIG_SCALE)
    weapon_y = -1.8
    kids = []
    kids.append(obj('Backdrop ' + names['panel'], (sx, -0.4),
                    [spr('menu/panel_red' if right else 'menu/panel_blue', -5),
                     {'type': 'transitionInScene', 'OneTime': True, 'SpeedTrans': 0.1}], active=False))
    opt_y = -4.0
    kids.append({'template': 'menu_button_plain', 'name': names['outline'], 'position': [sx - 1.3, opt_y],
                 'overrides': {'': {'addChildren': [
                     obj(names['outline'] + ' button', (0, 0), [spr('menu/button_option', 8)]),
                     # The preview shares the button's name; as its child it stays second in line for a tap.
                     obj(names['outline'], (1.3, fig_y - opt_y), [spr('menu/stick_outline', 1, color=[0, 0, 0, 1],
                                                                     enabled=False, flipX=right)], scale=FIG_SCALE)]},
                               'Label': {'components': {'TextLabel': {'text': 'Outline', 'fontSize': 30}}}}})
    kids.append({'template': 'menu_button_plain', 'name': names['heart'], 'position': [sx + 1.3, opt_y],
                 'overrides': {'': {'addChildren': [
                     obj(names['heart'] + ' button', (0, 0), [spr('menu/button_option', 8)]),
                     obj(names['heart'] + ' icon', (-0.72, 0), [spr('menu/heart', 9)], scale=0.62),
                     obj('Vie On', (-0.47, 0.2), [spr('menu/tick', 11)], active=False, scale=0.85),
                     obj('Vie Off', (-0.47, 0.2), [spr('menu/cross', 11)], scale=0.85)]},
                     'Label': {'position': [0.3, 0], 'components': {'TextLabel': {'text': 'Health', 'fontSize': 30}}}}})
    if right:
        kids.append(label('Text Player2', 'AI Lv3', (sx - 0.4, 3.35), 46, '#ff9f9f', 10))
        kids.append(obj('AiLevel', (sx + 1.95, 3.35), [spr('menu/robot', 8, enabled=False), box(0.84, 0.84, False)],
                        layer=UI_LAYER))
        kids.append(obj('Coop tick', (6.45, 4.42), [spr('menu/tick', 62, 'UI'), marker('skip')],
                        active=False))
    else:
        kids.append(label('Header Gauche', 'PLAYER 1', (sx, 3.35), 46, '#8fd3ff', 10))
    # The figure, its outline and its accessories.
    kids.append(obj('Figure glow ' + names['panel'], (sx, fig_y + 0.4), [spr('menu/shine', -1)], scale=1.6))
    kids.append(obj(names['stick'], (sx, fig_y), [spr('menu/stick_figure', 2, flipX=right)], scale=FIG_SCALE))
    for num, name, _ in ACCESSORIES:
        u = unlock_number(num)
        kids.append(obj('%s %s' % (names['skin'], name), head, [
            spr('accessories/' + name, 4, enabled=False, flipX=right), marker('skin'),
            {'type': names['skin'], 'num': num, 'UnlockNum': u, 'Accessible': u == 0}], scale=FIG_SCALE))
    lock_x = head[0] + (-0.85 if right else 0.85)
    kids.append(obj(names['lock'], (lock_x, head[1] + 0.35), [spr('menu/padlock', 6)], [
        label(names['lock'] + ' label', 'locked', (0, -0.5), 22, '#ffcc80', 7)], active=False, scale=0.9))
    ax = 2.0
    kids.append(arrow(names['acc'] + '-', (sx - ax, head[1] + 0.1), True))
    kids.append(arrow(names['acc'] + '+', (sx + ax, head[1] + 0.1), False))
    kids.append(label(names['acc'] + ' caption', 'accessory', (sx - ax, head[1] - 0.45), 20, '#9fb4ff', 10))
    kids.append(arrow(names['col'] + '-', (sx - ax, fig_y - 0.35), True))
    kids.append(arrow(names['col'] + '+', (sx + ax, fig_y - 0.35), False))
    kids.append(label(names['col'] + ' caption', 'colour', (sx - ax, fig_y - 0.9), 20, '#9fb4ff', 10))
    # Weapons.
    kids.append(obj('Weapon glow ' + names['panel'], (sx, weapon_y), [spr('menu/shine', -1)], scale=1.25))
    angle = 145 if right else 35
    for num, name in [(0, 'random')] + [(n, nm) for n, nm, _ in WEAPONS]:
        a = math.radians(angle)
        s = 0.95
        px, py = sx - 0.8 * s * math.cos(a), weapon_y - 0.8 * s * math.sin(a)
        if name == 'random':
            angle_here, px, py = 0, sx - 0.8 * s, weapon_y - 0.05
        else:
            angle_here = angle
        kids.append(obj('%s %s' % (names['arme'], name), (px, py), [
            spr('weapons/' + name, 5, enabled=False, flipY=right and name != 'random'),
            {'type': names['arme'], 'num': num}], rot=angle_here, scale=s))
    kids.append(arrow(names['wpn'] + '-', (sx - ax, weapon_y), True))
    kids.append(arrow(names['wpn'] + '+', (sx + ax, weapon_y), False))
    kids.append(obj(names['caption'], (sx, -3.05), [txt('Random', 29, '#ffffff', 10)], scale=1.8))
    return obj(names['panel'], (0, 0), [marker('MenuType')], kids, active=False)


def centre():
    kids = [obj('Backdrop Centre Go', (0, -0.4), [spr('menu/panel_centre', -5),
                                                 {'type': 'transitionInScene', 'OneTime': True, 'SpeedTrans': 0.1}],
                active=False),
            label('Customise title', 'CHOOSE YOUR FIGHTERS', (0, 4.42), 44, '#ffffff', 10),
            label('Arena header', 'ARENA', (0, 3.35), 40, '#c5cff5', 10),
            obj('Arena Frame', (0, 1.85), [spr('menu/arena_frame', 0)])]
    for i in list(range(32)) + [-1]:
        name = 'arena_survival' if i == -1 else 'arena_%02d' % i
        number = i + 1 if i < 21 else i  # 21 is the random choice
        caption = ('Survival arena' if i == -1 else 'Random arena' if i == 21 else
                   'Arena 22 · health bars' if i == 22 else 'Arena %d' % number)
        kids.append(obj('Arena %d' % i, (0, 1.85), [spr('menu/' + name, 1), {'type': 'map', 'MapNum': i}],
                        [label('Arena %d caption' % i, caption, (0, -1.52), 28, '#ffffff', 10)], active=False))
    kids.append(arrow('map-', (-2.42, 1.85), True))
    kids.append(arrow('map+', (2.42, 1.85), False))
    kids.append(button('randomSame Button', (0, -0.25), 'menu/button_row', (4.8, 0.75), 'Same random weapon', 26,
                       extra={'children': [obj('randomSame On', (1.85, 0), [spr('menu/toggle_on', 11)], active=False),
                                           obj('randomSame Off', (1.85, 0), [spr('menu/toggle_off', 11)])]}))
    kids.append(button('Left Handed Option', (0, -1.2), 'menu/button_row', (4.8, 0.75), 'Stick side', 26,
                       extra={'children': [obj('Lefty', (1.65, 0), [spr('menu/hint_lefty', 11)], active=False, scale=0.55),
                                           obj('Righty', (1.65, 0), [spr('menu/hint_righty', 11)], scale=0.55)]}))
    for k in kids[-2:]:
        k['overrides']['Label']['position'] = [-0.45, 0]
    kids.append(button('Weaponize', (0, -2.2), 'menu/button_chip', (3.2, 0.75), 'Reload menu', 26))
    kids.append(button('Go', (0, -3.6), 'menu/button_go', (3.6, 1.3), 'FIGHT!', 60,
                       extra={'components': [{'type': 'makeview'}]}))
    # Why "FIGHT!" said no, for two seconds.
    kids.append(obj('Locked notice', (0, -4.62), [
        {'type': 'TextLabel', 'text': 'A chosen accessory is still locked: win rounds to unlock it',
         'fontSize': 24, 'color': '#ffcc80', 'outlineColor': '#0b0f22', 'sortingOrder': 12},
        {'type': 'DestroyInTime', 'timeToDesactive': 100}], active=False))
    return obj('Centre Go', (0, 0), [marker('MenuType')], kids, active=False)


def survival_partner():
    return obj('Player Droite activation', (0, 0), [marker('MenuType')], [
        obj('Survival card', (5.9, -0.4), [spr('menu/panel_dim', -7)]),
        label('Survival title', 'SURVIVAL', (5.9, 2.2), 54, '#ffb37a', -6),
        label('Survival text', 'Knock out as many\nopponents as you can.\n\nA friend can join\non your side:\ntap Co-op.',
              (5.9, -0.3), 30, '#e6dcef', -6),
        button('AddPlayer', (5.2, 4.42), 'menu/button_chip', (3.2, 0.75), 'Co-op', 30,
               extra={'children': [obj('Coop box', (1.25, 0), [spr('menu/checkbox', 11)])]}),
    ], active=False)


def scene():
    objs = [game_manager(), camera(),
            obj('SoundEffect', (0, 0), [{'type': 'AudioSource', 'playOnAwake': False},
                                        {'type': 'Sound', 'source': ref('SoundEffect')}]),
            obj('AdsManager', (0, 0), [{'type': 'AdsManager', 'isTest': False, 'BANNERID': 'ragclash-house/1000',
                                        'INTERSTITITALID': 'ragclash-house/1001',
                                        'REWARDEDID': 'ragclash-house/1002', 'gameId': '3579246',
                                        'placementId': 'rewardedVideo'}]),
            obj('SkinManager', (0, 0), [{'type': 'SkinManager', 'VerrouBleu': ref('Player Gauche/VerrouBleu'),
                                         'VerrouRouge': ref('Player Droite/VerrouRouge')}]),
            obj('Background', (0, 0), [spr('menu/background', 0, 'Background')])]
    objs += title_screen()
    objs += [side(False), side(True), centre(), survival_partner()]
    objs.append(privacy_button())
    objs.append(consent_screen())
    # The fade to black before the fight. It is also a title panel: the mode choice hides it, so the
    # "Go" button's activation starts the fade (a first activation would only fade out). At scene
    # start it fades the menu in.
    objs.append(obj('Player Gauche IMAGE', (0, 0), [spr('menu/fader', 100, 'UI', color=[0, 0, 0, 1]), marker('MenuType'),
                                                   {'type': 'TransisionScene', 'Transparent': 1, 'SpeedTrans': 0.07}]))
    return {'objects': objs}


def templates():
    arrow_t = {'root': obj('Arrow', comps=[spr('menu/arrow_right', 3), box(0.8, 0.8)], layer=UI_LAYER)}
    button_t = {'root': obj('Button', comps=[spr('menu/button_mode', 8), box(4.6, 1.15)],
                            children=[label('Label', 'Button', (0, 0), 40, '#ffffff', 10)], layer=UI_LAYER)}
    plain_t = {'root': obj('Button', comps=[box(2.3, 0.7)],
                           children=[label('Label', 'Button', (0, 0), 30, '#ffffff', 10)], layer=UI_LAYER)}
    return {'menu_arrow': arrow_t, 'menu_button': button_t, 'menu_button_plain': plain_t}


def dump(o, indent=0):
    """One object per line group: readable and diff-friendly."""
    pad = '  ' * indent
    if isinstance(o, dict) and 'children' in o:
        head = {k: v for k, v in o.items() if k != 'children'}
        s = json.dumps(head, ensure_ascii=False)[:-1] + ', "children": [\n'
        s += ',\n'.join(pad + '  ' + dump(c, indent + 1) for c in o['children'])
        return s + '\n' + pad + ']}'
    return json.dumps(o, ensure_ascii=False)


def write():
    sc = scene()
    with open(os.path.join(CONTENT, 'scenes/Menu.json'), 'w') as f:
        f.write('{"objects": [\n' + ',\n'.join('  ' + dump(o, 1) for o in sc['objects']) + '\n]}\n')
    for name, t in templates().items():
        with open(os.path.join(CONTENT, 'templates/%s.json' % name), 'w') as f:
            f.write('{"root": ' + dump(t['root'], 0) + '}\n')


if __name__ == '__main__':
    write()
