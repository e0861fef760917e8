import importlib, props
props.build()
for n in range(1, 32):
    m = importlib.import_module('a%02d' % n)
    getattr(m, 'map%d' % n)().write()
print('written 31 arenas')
