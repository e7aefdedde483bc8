import json, os, re, glob, sys
root = __import__("os").path.normpath(__import__("os").path.join(__import__("os").path.dirname(__import__("os").path.abspath(__file__)), "..", "..")) + "/assets"
man = json.load(open(f"{root}/manifest.json"))
lib = {"art": {}, "symbols": {}, "sounds": {}, "fonts": {}}
for fn in glob.glob(f"{root}/library/*.json"):
    j = json.load(open(fn))
    for sec in j:
        assert sec in lib, (fn, sec)
        for k, v in j[sec].items():
            assert k not in lib[sec], ("dup", k)
            lib[sec][k] = v
errs = []
def E(*a): errs.append(" ".join(map(str, a)))
assert man["root"] in lib["symbols"]; assert man["font"] in lib["fonts"]
for sec in ("sounds", "fonts"):
    for k, v in lib[sec].items():
        if not os.path.exists(f"{root}/{v}"): E("missing", sec, k, v)
used_art = set()
for k, a in lib["art"].items():
    p = f"{root}/{a['file']}"
    if not os.path.exists(p): E("missing art file", k); continue
    t = open(p).read()
    m = re.search(r'viewBox="0 0 (\d+) (\d+)"', t)
    if not m or (int(m.group(1)), int(m.group(2))) != (a["w"], a["h"]): E("viewBox mismatch", k, m and m.groups(), a["w"], a["h"])
    for bad in ("<text", "<use", "clipPath", "rgba(", "<filter", "<mask", "<image"):
        if bad in t: E("forbidden", bad, k)
    for g in re.findall(r'<(?:linear|radial)Gradient[^>]*>', t):
        if "userSpaceOnUse" not in g and "%" not in g: E("gradient units", k, g)
    if not (0 <= a.get("ox", 0) <= a["w"] and 0 <= a.get("oy", 0) <= a["h"]): E("reg point outside", k)
PROPS = {"x", "y", "scale", "scaleX", "scaleY", "rotation", "alpha", "frame", "ease"}
for sname, s in lib["symbols"].items():
    n = s.get("frames", 1)
    for lab, fr in s.get("labels", {}).items():
        if not 1 <= fr <= n: E("label out of range", sname, lab)
    names = set()
    for layer in s.get("layers", []):
        for it in layer["items"]:
            kinds = [k for k in ("art", "symbol", "text", "key") if k in it]
            if len(kinds) != 1: E("placement kind", sname, it)
            fr, to = it.get("from", 1), it.get("to", n)
            if not (1 <= fr <= to <= n): E("span", sname, it.get("name"), fr, to, n)
            if "art" in it:
                if it["art"] not in lib["art"]: E("no art", sname, it["art"])
                used_art.add(it["art"])
            if "symbol" in it and it["symbol"] not in lib["symbols"]: E("no symbol", sname, it["symbol"])
            if "name" in it:
                if it["name"] in names: E("dup name", sname, it["name"])
                names.add(it["name"])
            last = fr - 1
            for k in it.get("keys", []):
                if not k["frame"] > max(last, fr): E("keys not increasing", sname, it.get("name") or it.get("art") or it.get("text") or it.get("key"), k["frame"], last)
                if not fr <= k["frame"] <= to: E("key outside span", sname, k["frame"], fr, to)
                if set(k) - PROPS: E("bad key prop", set(k) - PROPS)
                if k.get("ease", "linear") not in ("linear", "in", "out", "inout"): E("bad ease")
                last = k["frame"]
for k in lib["art"]:
    if k not in used_art: E("unused art", k)
print("\n".join(errs) or "library OK", len(lib["symbols"]), "symbols", len(lib["art"]), "art")
