"""Checks the shape of the art generators: no module imports itself through others, and no file
is longer than a maker can read (500 lines).

Run: python3 tools/artgen/check_layout.py
Prints each circle of imports (a -> b -> a) and each long file; exits 1 if there is any.
"""
import ast
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAX_LINES = 500


def modules(root):
    """module name (dotted, as the generators import it) -> file path"""
    found = {}
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d != "__pycache__" and d != "frames")
        for name in sorted(files):
            if name.endswith(".py"):
                path = os.path.join(folder, name)
                dotted = os.path.relpath(path, root)[:-3].replace(os.sep, ".")
                found[dotted.removesuffix(".__init__")] = path
    return found


def imports(path, known, package):
    """the known modules a file imports (relative imports resolved against its package)"""
    deps = set()
    with open(path) as fh:
        source = fh.read()
    for node in ast.walk(ast.parse(source, path)):
        if isinstance(node, ast.Import):
            deps.update(a.name for a in node.names if a.name in known)
        elif isinstance(node, ast.ImportFrom):
            base = node.module or ""
            if node.level:
                parts = package.split(".") if package else []
                parts = parts[:len(parts) - (node.level - 1)] if node.level > 1 else parts
                base = ".".join(parts + ([node.module] if node.module else []))
            # `from pkg import mod` needs the module mod; `from pkg import name` needs pkg itself
            for a in node.names:
                sub = f"{base}.{a.name}".lstrip(".")
                if sub in known:
                    deps.add(sub)
                elif base in known:
                    deps.add(base)
    return deps


def circles(graph):
    """every import circle, each once, as a list of modules from its smallest name round"""
    found, state = set(), {}

    def visit(node, stack):
        state[node] = "open"
        stack.append(node)
        for dep in sorted(graph[node]):
            if state.get(dep) == "open":
                loop = stack[stack.index(dep):]
                turn = loop.index(min(loop))
                found.add(tuple(loop[turn:] + loop[:turn]))
            elif dep not in state:
                visit(dep, stack)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node, [])
    return sorted(found)


def main(root=HERE):
    known = modules(root)
    graph = {}
    for name, path in known.items():
        package = name if path.endswith("__init__.py") else name.rpartition(".")[0]
        graph[name] = imports(path, known, package) - {name}
    problems = [" -> ".join(loop + (loop[0],)) + ": an import circle" for loop in circles(graph)]
    for name, path in sorted(known.items()):
        with open(path) as fh:
            count = sum(1 for _ in fh)
        if count > MAX_LINES:
            problems.append(f"{os.path.relpath(path, root)}: {count} lines, more than {MAX_LINES}")
    for line in problems:
        print(line, file=sys.stderr)
    print(f"check_layout: {len(known)} modules, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
