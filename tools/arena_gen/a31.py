from kit import *

def cactus(s, x, y, h, c='#3a8a4a'):
    s.capsule((x, y), (x, y + h), 0.45, c, outline=(0.05, OUTLINE))
    s.capsule((x - 0.9, y + h * 0.45), (x - 0.9, y + h * 0.75), 0.3, c, outline=(0.05, OUTLINE))
    s.rect(x - 0.9, y + h * 0.4, x, y + h * 0.5, c)
    s.capsule((x + 0.85, y + h * 0.3), (x + 0.85, y + h * 0.6), 0.28, c, outline=(0.05, OUTLINE))
    s.rect(x, y + h * 0.27, x + 0.85, y + h * 0.37, c)
    for k in range(int(h * 3)):
        yy = y + 0.2 + k * 0.33
        s.stroke([(x - 0.5, yy), (x - 0.75, yy + 0.1)], 0.03, '#f4f0c8').stroke([(x + 0.5, yy), (x + 0.75, yy + 0.1)], 0.03, '#f4f0c8')
    return s

def map31():
    a = Arena(31, 'Wild west main street at sundown: the saloon with its balcony, the water tower, prickly cacti '
                  'along the street and a runaway mine cart that rattles through on its rails.')
    dust = '#c8945a'
    far = Sprite()
    far.circle((8, 2.5), 4.5, alpha('#ffc08a', 0.8)).circle((8, 2.5), 6.5, alpha('#ffc08a', 0.25))
    fill_below(far, mesa_line(-80, 80, 1.6, 311, (1, 4), (8, 18)), -40, a.haze('#6a3a3a', 0.45))
    far_layer(a, far)
    # the street and the rails across it
    def street(s):
        s.rect(-60, -0.25, 60, 0, '#d8a868')
        for x in range(-60, 61, 2):
            s.rect(x - 0.3, -0.55, x + 0.3, -0.25, '#6a4a2a')
        s.rect(-60, -0.3, 60, -0.18, '#8a8a8e')
    terrain(a, 'Rue', [(-60, 0), (60, 0)], -30, dust, extra_shapes=street, body_grad=(dust, '#3a2010'))
    # the saloon on the left with a balcony
    sal = Sprite()
    sal.rect(-24, 0, -13.5, 9.5, grad=((0, 9.5), (0, 0), '#a8683a', '#7a4a2a'), outline=(0.08, OUTLINE))
    sal.rect(-24.5, 9.5, -13, 11.2, '#8a5a30', outline=(0.06, OUTLINE))
    for y in range(1, 10):
        sal.stroke([(-24, y), (-13.5, y)], 0.05, '#6a3a1a')
    sal.rect(-20.5, 0, -17, 3.2, '#3a2010').rect(-20.3, 0.8, -18.85, 2.6, '#c89a5a').rect(-18.65, 0.8, -17.2, 2.6, '#c89a5a')
    for x in (-23, -16):
        sal.rect(x, 6, x + 1.6, 8.2, '#ffd88a', outline=(0.05, OUTLINE))
    sal.rect(-22, 9.9, -15.5, 10.9, '#f4e8c8').stroke([(-21.5, 10.4), (-16, 10.4)], 0.15, '#8a3a2a')
    back_layer(a, sal, 'saloon')
    block(a, 'Balcon', -24, 4.6, -12.8, 5.0, '#8a5a30', edge='#a8703a', layer=16)
    rail = Sprite()
    for k in range(12):
        rail.rect(-23.8 + k * 0.95, 5.0, -23.7 + k * 0.95, 5.9, '#6a3a1a')
    rail.rect(-24, 5.8, -12.8, 5.95, '#6a3a1a').rect(-13.1, 0, -12.8, 4.6, '#6a3a1a')
    a.scenery('balcony_rail', rail, 7, 'Arena')
    # the water tower on the right
    wt = Sprite()
    for x in (14.2, 19.8):
        wt.stroke([(x, 0), (x + (0.6 if x < 17 else -0.6), 7)], 0.25, '#5a3a22')
    wt.stroke([(14.5, 2), (19.5, 5)], 0.12, '#5a3a22').stroke([(19.5, 2), (14.5, 5)], 0.12, '#5a3a22')
    wt.rect(13.8, 7, 20.2, 11, '#8a5a3a', outline=(0.07, OUTLINE)).poly([(13.5, 11), (20.5, 11), (17, 12.8)], '#5a3a22', outline=(0.07, OUTLINE))
    for y in (7.8, 9.0, 10.2):
        wt.stroke([(13.8, y), (20.2, y)], 0.1, '#3a2010')
    back_layer(a, wt, 'water_tower')
    block(a, 'Plancher Reservoir', 13.6, 6.6, 20.4, 7.0, '#6a4a2a', layer=16)
    # cacti: prickly and deadly
    cs = cactus(Sprite(), 0, 0, 2.6)
    cname = a.sprite('cactus', cs)
    for x in (-20.5, -12.6, 13.2, 20.8):
        a.add(obj(a.uniq('Cactus'), (x, 0), [sprite_comp(cname, 'Arena', 6),
                                            comp('BoxCollider2D', size=[1.0, 2.9], offset=[0, 1.4]),
                                            comp('BoxCollider2D', size=[2.3, 0.7], offset=[0, 1.35]),
                                            comp('endgame')], layer=10))
    # the runaway mine carts
    cart = Sprite().poly([(-1.5, 0.4), (1.5, 0.4), (1.8, 1.8), (-1.8, 1.8)], grad=((0, 1.8), (0, 0.4), '#8a8a92', '#4a4a52'), outline=(0.07, OUTLINE))
    cart.rect(-1.9, 1.7, 1.9, 1.95, '#3a3a40').circle((-0.9, 0.35), 0.35, '#2a2a30').circle((0.9, 0.35), 0.35, '#2a2a30')
    for x, y in ((-1.0, 2.1), (-0.2, 2.3), (0.6, 2.15), (1.2, 2.0)):
        cart.circle((x, y), 0.35, '#6a5a4a')
    # one from each end, mirrored, running to the middle and back: neither side meets a cart first
    cname = a.sprite('mine_cart', cart)
    for sx in (1, -1):
        body = sprite_comp(cname, 'Arena', 8)
        if sx < 0: body['flipX'] = True
        mc = obj(a.uniq('Wagonnet'), (-sx * 110, -0.1), [body, comp('BoxCollider2D', size=[3.6, 2.0], offset=[0, 1.1]), comp('endgame')], layer=10)
        mover(a, mc, (sx * 18, 0), 306, (-sx * 18, 0), 306, 350)
        a.add(mc)
    tw = Sprite()
    for x, y in ((-6, 0.5), (8.2, 0.45)):
        tw.circle((x, y), 0.5, alpha('#a8783a', 0.9))
        for k in range(5):
            ang = k * 1.3
            tw.stroke([(x + 0.5 * math.cos(ang), y + 0.5 * math.sin(ang)), (x - 0.45 * math.cos(ang + 0.8), y - 0.45 * math.sin(ang + 0.8))], 0.05, '#6a4a22')
    a.scenery('tumbleweeds', tw, 7, 'Arena')
    return a

if __name__ == '__main__':
    map31().write()
