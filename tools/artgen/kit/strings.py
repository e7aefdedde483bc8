"""Texts the player reads are placed by key: the words live in assets/strings/<code>.json
(hand-edited; en.json holds the English words, the other tables their translations).
A generator writes tr("button.play") where a text goes; the helpers turn it into "key"."""
import json, os, re

HERE = os.path.dirname(os.path.abspath(__file__))
STRINGS = os.path.normpath(os.path.join(HERE, "..", "..", "..", "assets", "strings"))
with open(os.path.join(STRINGS, "en.json"), encoding="utf-8") as fh:
    ENGLISH = json.load(fh)
TABLES = {}
for _name in sorted(os.listdir(STRINGS)):
    if _name.endswith(".json"):
        with open(os.path.join(STRINGS, _name), encoding="utf-8") as fh:
            TABLES[_name[:-5]] = json.load(fh)


class Key(str):
    """a string-table key standing where a text goes"""


def tr(key):
    if key not in ENGLISH:
        raise KeyError(f"no key '{key}' in assets/strings/en.json")
    return Key(key)


def longest(key):
    """the longest words of a key over every language (for art drawn around them)"""
    return max((t.get(key, "") for t in TABLES.values()), key=len)


def words(t, box=None):
    """the placement field of a text: {"key": ...} for a key, {"text": ...} for digits and signs"""
    if isinstance(t, Key):
        if not box:
            raise ValueError(f"the text '{t}' needs a box: the space its words must fit in every language")
        return {"key": str(t), "box": [round(box[0], 1), round(box[1], 1)]}
    if re.search(r"[^\W\d_]", t):
        raise ValueError(f"'{t}' holds words: place it with tr(key) and put it in assets/strings/")
    return {"text": t}
