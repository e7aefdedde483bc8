#!/usr/bin/env python3
"""Packs the game's assets for the browser: a copy of assets/ in which every JSON file is written
without its indentation (the library's tables lose 45 % of their bytes; the game reads the same
values), and every other file is copied as it is, but for those the browser does not use (the
desktop window's icon). The browser build preloads the copy in place of assets/. Files that did not change are not written again; files no longer in assets/ are
removed; STAMP is touched when done.

    python3 packaging/web/pack_assets.py ASSETS OUT STAMP"""
import json
import os
import sys

# Files of assets/ that only the desktop uses.
DESKTOP_ONLY = {"icon.png"}


def packed(path):
    with open(path, "rb") as f:
        data = f.read()
    if path.endswith(".json"):
        data = json.dumps(json.loads(data), separators=(",", ":"), ensure_ascii=False).encode()
    return data


def main():
    assets, out, stamp = sys.argv[1:4]
    wanted = set()
    for folder, _, files in os.walk(assets):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), assets)
            if rel in DESKTOP_ONLY:
                continue
            wanted.add(rel)
            data = packed(os.path.join(assets, rel))
            target = os.path.join(out, rel)
            if os.path.exists(target):
                with open(target, "rb") as f:
                    if f.read() == data:
                        continue
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(data)
    for folder, _, files in os.walk(out):
        for name in files:
            if os.path.relpath(os.path.join(folder, name), out) not in wanted:
                os.remove(os.path.join(folder, name))
    with open(stamp, "w") as f:
        f.write(f"{len(wanted)} files\n")


if __name__ == "__main__":
    main()
