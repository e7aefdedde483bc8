"""Checks that the committed generated files are what the generators write.

Copies the generators, the assets and the walkthrough folders into a temporary folder, removes
every generated file there, runs tools/artgen/regen.py in the copy and compares what it wrote
with the files of this tree, byte for byte. Names every file that differs, that the generators
no longer write, or that they write and the tree lacks; exits 1 if there is any.

Run: python3 tools/artgen/check_regen.py
"""
import filecmp
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# What the copy needs to run the generators in.
COPIED = ["tools", "assets", "tests/walkthrough", "tests/scripts/walkthrough-continued"]
# What the generators write, every file of it.
GENERATED = ["assets/art/*.svg", "assets/library/*.json", "tools/artgen/frames/*.json",
             "tests/walkthrough/walkthrough.tob", "tests/walkthrough/finish.tob",
             "tests/scripts/walkthrough-continued/*.tob"]


def generated(root):
    found = set()
    for pattern in GENERATED:
        found.update(os.path.relpath(p, root) for p in glob.glob(os.path.join(root, pattern)))
    return found


def main():
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="artgen-check-") as tmp:
        for part in COPIED:
            shutil.copytree(os.path.join(ROOT, part), os.path.join(tmp, part),
                            ignore=shutil.ignore_patterns("__pycache__"))
        for rel in generated(tmp):
            os.remove(os.path.join(tmp, rel))
        proc = subprocess.run([sys.executable, os.path.join(tmp, "tools", "artgen", "regen.py"), "--quiet"])
        if proc.returncode != 0:
            print("check_regen: the generators failed in the copy", file=sys.stderr)
            return 1
        ours, theirs = generated(ROOT), generated(tmp)
        problems = []
        for rel in sorted(ours - theirs):
            problems.append(f"{rel}: in the tree but no generator writes it")
        for rel in sorted(theirs - ours):
            problems.append(f"{rel}: written by the generators but missing from the tree")
        for rel in sorted(ours & theirs):
            if not filecmp.cmp(os.path.join(ROOT, rel), os.path.join(tmp, rel), shallow=False):
                problems.append(f"{rel}: differs from what the generators write")
    for line in problems:
        print(line, file=sys.stderr)
    took = time.monotonic() - start
    print(f"check_regen: {len(ours)} generated files, {len(problems)} problems, {took:.1f} s")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
