#!/usr/bin/env python3
"""Fails when the project's own files use each other in a circle.

A unit is a header with its source (ui/CutSheet.h and ui/CutSheet.cpp); a
unit uses another when either of its files includes the other's header. Any
circle among units is reported, the shortest way round first, so that a
dialog that includes the window that includes the dialog shows as one. A
header XImpl.h beside X.h holds X's inner part (X::Impl) and counts as X.

    include_cycles.py SOURCE_ROOT
"""
import os
import re
import sys

SOURCES = (".h", ".hpp", ".cpp", ".cc")
SKIPPED = {".git", "__pycache__", "node_modules"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def project_files(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED and not d.startswith("build"))
        for name in sorted(files):
            if name.endswith(SOURCES):
                yield os.path.relpath(os.path.join(folder, name), root)


def search_folders(root):
    # Where quoted includes are looked for besides the includer's own folder:
    # the source root and the shared test folders.
    folders = [""]
    support = os.path.join(root, "tests", "support")
    for folder, dirs, _ in os.walk(support):
        dirs.sort()
        folders.append(os.path.relpath(folder, root))
    return folders


def unit(path, known):
    stem = os.path.splitext(path)[0]
    if stem.endswith("Impl") and stem[: -len("Impl")] + ".h" in known:
        return stem[: -len("Impl")]
    return stem


def uses(root):
    files = list(project_files(root))
    known = set(files)
    folders = search_folders(root)
    edges = {}
    for path in files:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for name in INCLUDE.findall(text):
            for folder in [os.path.dirname(path)] + folders:
                target = os.path.normpath(os.path.join(folder, name))
                if target in known:
                    if unit(target, known) != unit(path, known):
                        edges.setdefault(unit(path, known), set()).add(unit(target, known))
                    break
            # Not found: a generated or a system header, outside the circle question.
    return edges


def circles(edges):
    """Strongly connected groups of more than one unit (Tarjan)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            visit(v)
    return groups


def shortest_round(edges, group):
    """One circle through the group's first unit, by breadth-first search."""
    start = group[0]
    members = set(group)
    paths = {start: [start]}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in sorted(edges.get(v, ())):
            if w == start:
                return paths[v] + [start]
            if w in members and w not in paths:
                paths[w] = paths[v] + [w]
                queue.append(w)
    return group


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = sys.argv[1]
    edges = uses(root)
    groups = circles(edges)
    for group in groups:
        print("circle: " + " -> ".join(shortest_round(edges, group)))
        if len(group) > 2:
            print("  among: " + ", ".join(group))
    if groups:
        return 1
    print("no circles among %d units" % len(set(edges) | {u for us in edges.values() for u in us}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
