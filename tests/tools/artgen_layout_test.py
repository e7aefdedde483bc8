"""The layout check of the art generators finds what it is for: an import circle (also through
a package's relative imports) and a file over 500 lines, and passes a tree without them."""
import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "artgen"))
import check_layout  # noqa: E402


def tree(files):
    """a temporary folder holding files {relative path: text}"""
    tmp = tempfile.TemporaryDirectory()
    for rel, text in files.items():
        path = os.path.join(tmp.name, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(text)
    return tmp


def check(files):
    with tree(files) as root:
        err = io.StringIO()
        with contextlib.redirect_stderr(err), contextlib.redirect_stdout(io.StringIO()):
            code = check_layout.main(root)
        return code, err.getvalue()


class LayoutCheck(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("a clean tree", {"hall.py": "import kit\nfrom doors import DOOR\n", "doors.py": "DOOR = 1\n",
                              "kit/__init__.py": "from .svg import SVG\n", "kit/svg.py": "SVG = 1\n"},
             0, []),
            ("two files importing each other", {"hall.py": "import doors\n", "doors.py": "from hall import FLOOR\n"},
             1, ["doors -> hall -> doors: an import circle"]),
            ("a circle of three, one import inside a function",
             {"a.py": "import b\n", "b.py": "def f():\n    import c\n", "c.py": "from a import x\n"},
             1, ["a -> b -> c -> a: an import circle"]),
            ("a circle through a package's relative import",
             {"kit/__init__.py": "from .svg import SVG\n", "kit/svg.py": "from . import paths\n",
              "kit/paths.py": "from .svg import f\n"},
             1, ["kit.paths -> kit.svg -> kit.paths: an import circle"]),
            ("a long file", {"long.py": "x = 1\n" * 501, "short.py": "x = 1\n" * 500},
             1, ["long.py: 501 lines, more than 500"]),
        ]
        for name, files, code, lines in cases:
            with self.subTest(name):
                got, err = check(files)
                self.assertEqual(got, code, err)
                self.assertEqual(err.splitlines(), lines)


if __name__ == "__main__":
    unittest.main()
