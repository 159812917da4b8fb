#!/usr/bin/env python3
"""Lists include cycles between the project's files, as their #include "..." lines make them.

A file's name without its extension names what it holds (name.h and name.cpp together), so a
cycle is two or more such names that reach each other through their includes. Prints each
cycle found and exits with 1, or exits with 0 when there is none.

    python3 scripts/include_cycles.py            every folder of the program
    python3 scripts/include_cycles.py cli app    those folders alone
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = sys.argv[1:] or ["simulation", "exact", "records", "cli", "plots", "windows", "app", "identity", "web"]
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def main():
    headers = {}  # a header's name: the folders that have one of that name
    files = []
    for folder in FOLDERS:
        path = os.path.join(ROOT, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith((".h", ".cpp")):
                files.append((folder, name))
                if name.endswith(".h"):
                    headers.setdefault(name, []).append(folder)
    edges = {}
    for folder, name in files:
        unit = folder + "/" + os.path.splitext(name)[0]
        with open(os.path.join(ROOT, folder, name), encoding="utf-8") as source:
            for line in source:
                found = INCLUDE.match(line)
                if not found:
                    continue
                header = os.path.basename(found.group(1))
                if header not in headers:
                    continue  # a library's, or outside the folders looked at
                where = folder if folder in headers[header] else headers[header][0]
                target = where + "/" + os.path.splitext(header)[0]
                if target != unit:
                    edges.setdefault(unit, set()).add(target)

    # Tarjan's strongly connected components: each of more than one name is a cycle.
    index, low, stack, on_stack, cycles = {}, {}, [], set(), []
    counter = [0]

    def visit(unit):
        index[unit] = low[unit] = counter[0]
        counter[0] += 1
        stack.append(unit)
        on_stack.add(unit)
        for target in sorted(edges.get(unit, ())):
            if target not in index:
                visit(target)
                low[unit] = min(low[unit], low[target])
            elif target in on_stack:
                low[unit] = min(low[unit], index[target])
        if low[unit] == index[unit]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == unit:
                    break
            if len(component) > 1:
                cycles.append(sorted(component))

    sys.setrecursionlimit(100000)
    for unit in sorted(edges):
        if unit not in index:
            visit(unit)
    for cycle in cycles:
        print("include cycle: " + " <-> ".join(cycle))
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main())
