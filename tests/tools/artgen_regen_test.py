"""The regeneration check names what it is for: in a copy of the tree where one picture was
edited by hand, one fragment is missing and one library file is left over, it fails and names
exactly those three files."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "artgen"))
import check_regen  # noqa: E402


class RegenCheck(unittest.TestCase):
    def test_names_an_edited_a_missing_and_a_left_over_file(self):
        with tempfile.TemporaryDirectory(prefix="artgen-regen-test-") as tmp:
            for part in check_regen.COPIED:
                shutil.copytree(os.path.join(ROOT, part), os.path.join(tmp, part),
                                ignore=shutil.ignore_patterns("__pycache__"))
            with open(os.path.join(tmp, "assets", "art", "title_bg.svg"), "a") as fh:
                fh.write("<!-- touched by hand -->\n")
            os.remove(os.path.join(tmp, "tools", "artgen", "frames", "pg5.json"))
            with open(os.path.join(tmp, "assets", "library", "old_place.json"), "w") as fh:
                fh.write("{}\n")
            run = subprocess.run([sys.executable, os.path.join(tmp, "tools", "artgen", "check_regen.py")],
                                 capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertEqual(sorted(run.stderr.splitlines()), [
            "assets/art/title_bg.svg: differs from what the generators write",
            "assets/library/old_place.json: in the tree but no generator writes it",
            "tools/artgen/frames/pg5.json: written by the generators but missing from the tree",
        ])


if __name__ == "__main__":
    unittest.main()
