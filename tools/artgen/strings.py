"""Texts the player reads are placed by key: the words live in assets/strings/<code>.json
(hand-edited; en.json holds the English words, the other tables their translations).
A generator writes tr("button.play") where a text goes; the helpers turn it into "key"."""
import json, os, re

HERE = os.path.dirname(os.path.abspath(__file__))
STRINGS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "strings"))
with open(os.path.join(STRINGS, "en.json"), encoding="utf-8") as fh:
    ENGLISH = json.load(fh)


class Key(str):
    """a string-table key standing where a text goes"""


def tr(key):
    if key not in ENGLISH:
        raise KeyError(f"no key '{key}' in assets/strings/en.json")
    return Key(key)


def words(t):
    """the placement field of a text: {"key": ...} for a key, {"text": ...} for digits and signs"""
    if isinstance(t, Key):
        return {"key": str(t)}
    if re.search(r"[^\W\d_]", t):
        raise ValueError(f"'{t}' holds words: place it with tr(key) and put it in assets/strings/")
    return {"text": t}
