#!/usr/bin/env python3
"""Fails if the project's headers include each other in a loop, and prints each loop found.

Includes are written from the root; one that names no file there is looked up beside the including file.
Includes inside conditional blocks count too, since some configuration compiles them.
"""
import re
import subprocess
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def project_headers(root: Path) -> list[str]:
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "*.h", "*.inl"],
                            check=True, capture_output=True, text=True)
    return listed.stdout.split()


def resolve(including: str, name: str, headers: set[str]) -> str | None:
    if name in headers:
        return name
    beside = (Path(including).parent / name).as_posix()
    return beside if beside in headers else None


def include_graph(root: Path) -> dict[str, list[str]]:
    headers = project_headers(root)
    known = set(headers)
    graph = {}
    for header in headers:
        text = (root / header).read_text(encoding="utf-8", errors="replace")
        targets = (resolve(header, name, known) for name in INCLUDE.findall(text))
        graph[header] = sorted({target for target in targets if target})
    return graph


def strongly_connected(graph: dict[str, list[str]]) -> list[list[str]]:
    """Tarjan's algorithm without recursion, since include chains can be deep."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for successor in successors:
                if successor not in index:
                    index[successor] = low[successor] = len(index)
                    stack.append(successor)
                    on_stack.add(successor)
                    work.append((successor, iter(graph[successor])))
                    advanced = True
                    break
                if successor in on_stack:
                    low[node] = min(low[node], index[successor])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1 or node in graph[node]:
                    found.append(component)
    return found


def loop_through(graph: dict[str, list[str]], component: list[str]) -> list[str]:
    """One shortest loop from the component's first header back to itself, for the message."""
    members = set(component)
    start = min(component)
    paths = {start: [start]}
    frontier = [start]
    while frontier:
        following = []
        for node in frontier:
            for successor in graph[node]:
                if successor == start:
                    return paths[node] + [start]
                if successor in members and successor not in paths:
                    paths[successor] = paths[node] + [successor]
                    following.append(successor)
        frontier = following
    return component


def main() -> int:
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    graph = include_graph(root)
    loops = strongly_connected(graph)
    for component in loops:
        print("Headers that include each other: " + " -> ".join(loop_through(graph, component)))
    return 1 if loops else 0


if __name__ == "__main__":
    sys.exit(main())
