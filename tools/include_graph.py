#!/usr/bin/env python3
"""Prints the include graph of src/ and fails when it has a cycle.

Usage: tools/include_graph.py [--by folder|file] [--quiet]

--by folder (the default) groups files by build target, which is one layer: the kernel
(platform/core, platform/routine, platform/tween), each other platform folder, and each game folder
with its sub-folders (shows/impl belongs to shows). --by file shows single modules (a header with
its source) for a closer look inside a layer. Only quoted includes that name a file under src/
count. Exit status 1 when a cycle exists; the cycle's members are printed.
"""
import argparse
import os
import re
import sys

# Folders that build into the kernel target (see CMakeLists.txt).
KERNEL = {"core", "routine", "tween"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def collect(src):
    files = {}
    for root, _, names in os.walk(src):
        for n in names:
            if n.endswith((".h", ".cpp", ".hpp", ".inl")):
                p = os.path.join(root, n)
                files[os.path.relpath(p, src)] = p
    edges = {}
    for rel, p in files.items():
        with open(p, encoding="utf-8", errors="replace") as f:
            text = f.read()
        deps = set()
        for inc in INCLUDE.findall(text):
            if inc in files:
                deps.add(inc)
            else:
                local = os.path.normpath(os.path.join(os.path.dirname(rel), inc))
                if local in files:
                    deps.add(local)
        edges[rel] = deps
    return edges


def module_of(rel, by):
    if by == "file":
        return os.path.splitext(rel)[0]  # a header and its source are one module
    parts = os.path.dirname(rel).split(os.sep)
    if parts[0] == "platform" and len(parts) > 1:
        return "platform/kernel" if parts[1] in KERNEL else "platform/" + parts[1]
    return parts[0] if parts[0] else "."


def strongly_connected(graph):
    # Tarjan's algorithm, iterative so deep graphs do not hit the recursion limit.
    index, low, on, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on.add(start)
        while work:
            v, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(graph[w]))))
                    advanced = True
                    break
                if w in on:
                    low[v] = min(low[v], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                if len(comp) > 1:
                    out.append(sorted(comp))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--by", choices=["folder", "file"], default="folder")
    ap.add_argument("--quiet", action="store_true", help="print only cycles")
    ap.add_argument("--src", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src"))
    args = ap.parse_args()

    edges = collect(os.path.normpath(args.src))
    graph = {}
    for rel, deps in edges.items():
        m = module_of(rel, args.by)
        graph.setdefault(m, set())
        for d in deps:
            dm = module_of(d, args.by)
            graph.setdefault(dm, set())
            if dm != m:
                graph[m].add(dm)

    if not args.quiet:
        for m in sorted(graph):
            print(f"{m} -> {', '.join(sorted(graph[m])) or '(nothing)'}")

    cycles = strongly_connected(graph)
    for c in cycles:
        unit = "layers" if args.by == "folder" else "modules"
        print(f"include cycle ({len(c)} {unit}): {' <-> '.join(c)}", file=sys.stderr)
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main())
