#!/usr/bin/env python3
"""Finishes the browser version's site after the game is linked into it (tobrisen.js, .wasm,
.data): puts the page around the game (index.html with the loading screen, the service worker
sw.js, the web app manifest and its icons), stamps the page and the worker with the site's
version (a hash of everything served), and writes a brotli (.br) and a gzip (.gz) copy beside
every file, which packaging/web/serve.mjs sends to browsers that take them. Files that did not
change are not written again, and their copies are made again only when older than the file.
Anything else in the folder (left by an older build) is removed.

    python3 packaging/web/finish_site.py SITE PAGE_DIR LOADING_ART

PAGE_DIR is packaging/web (index.html, sw.js, tobrisen.webmanifest, icons/); LOADING_ART is the
SVG the loading screen shows (the title's backdrop). Needs brotli and gzip on PATH."""
import base64
import hashlib
import json
import os
import subprocess
import sys

GAME = ["tobrisen.js", "tobrisen.wasm", "tobrisen.data"]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write_if_changed(path, data):
    if os.path.exists(path) and read(path) == data:
        return
    with open(path, "wb") as f:
        f.write(data)


def compress(path):
    for suffix, command in ((".br", ["brotli", "-q", "11", "--lgwin=24", "-f", "-o"]), (".gz", None)):
        copy = path + suffix
        if os.path.exists(copy) and os.path.getmtime(copy) >= os.path.getmtime(path):
            continue
        if command:
            subprocess.run(command + [copy, path], check=True)
        else:
            with open(copy, "wb") as out:
                subprocess.run(["gzip", "-9", "-n", "-c", path], check=True, stdout=out)
        # brotli gives its copy the file's time, to the second: the copy is as new as it is made.
        os.utime(copy)


def main():
    site, page, art = sys.argv[1:4]
    for name in GAME:
        if not os.path.isfile(os.path.join(site, name)):
            sys.exit(f"finish_site: {name} is not in {site}")
    icons = sorted(f for f in os.listdir(os.path.join(page, "icons")) if f.endswith(".png"))
    copied = {"tobrisen.webmanifest": read(os.path.join(page, "tobrisen.webmanifest"))}
    copied.update({f: read(os.path.join(page, "icons", f)) for f in icons})
    index = read(os.path.join(page, "index.html")).decode()
    worker = read(os.path.join(page, "sw.js")).decode()
    loading = read(art)

    # The version: everything served, so that any change gives a new one.
    digest = hashlib.sha256()
    for name in GAME:
        digest.update(read(os.path.join(site, name)))
    for data in [index.encode(), worker.encode(), loading] + [copied[k] for k in sorted(copied)]:
        digest.update(data)
    version = digest.hexdigest()[:12]

    index = (index.replace("@VERSION@", version)
             .replace("@WASM_BYTES@", str(os.path.getsize(os.path.join(site, "tobrisen.wasm"))))
             .replace("@DATA_BYTES@", str(os.path.getsize(os.path.join(site, "tobrisen.data"))))
             .replace("@LOADING_ART@", "data:image/svg+xml;base64," + base64.b64encode(loading).decode()))
    files = ["index.html"] + GAME + sorted(copied)
    # "./" is the address the page is opened at; the worker itself is not cached by itself.
    worker = worker.replace("@VERSION@", version).replace("@FILES@", json.dumps(["./"] + files))
    write_if_changed(os.path.join(site, "index.html"), index.encode())
    write_if_changed(os.path.join(site, "sw.js"), worker.encode())
    for name, data in copied.items():
        write_if_changed(os.path.join(site, name), data)

    served = set(files + ["sw.js"])
    for name in os.listdir(site):
        base = name[:-3] if name.endswith((".br", ".gz")) else name
        if base not in served:
            os.remove(os.path.join(site, name))
    for name in sorted(served):
        compress(os.path.join(site, name))
    print(f"site {version}: " + ", ".join(
        f"{n} {os.path.getsize(os.path.join(site, n))} ({os.path.getsize(os.path.join(site, n + '.br'))} br)"
        for n in ["index.html"] + GAME))


if __name__ == "__main__":
    main()
