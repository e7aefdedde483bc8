import sys, traceback; sys.path.insert(0, __import__("os").path.dirname(__import__("os").path.abspath(__file__)))
from kit import SVG
import importlib
orig = SVG.add
sizes = {}
names = ("palm","hut","drum","mask","leaf","bush","gate","stairs","stars","totem","torch","ridge")
def add(self, s):
    st = traceback.extract_stack()
    fn = [fr.name for fr in st if fr.name in names]
    k = fn[0] if fn else "other"
    sizes[k] = sizes.get(k,0)+len(s)
    orig(self, s)
SVG.add = add
mod = importlib.import_module(sys.argv[1]); getattr(mod, sys.argv[2])()
print(sorted(sizes.items(), key=lambda x:-x[1]))
