#!/usr/bin/env python3
"""Fails when the source files need each other in a circle.

A component is a header and its source file (platform/Dialog.h and
platform/Dialog.cpp); component A needs B when a file of A includes B's
header. A circle of components cannot be read, built or tested one part at a
time, so none may appear. ALLOWED lists the circles accepted for now (none):
a new one fails the check, and one that is untied must leave the list.

    tools/check_include_circles.py [SOURCE_ROOT]
"""
import pathlib
import re
import sys

FOLDERS = ["date", "core", "cli", "calendar", "dialog", "app", "launcher", "search", "resources", "platform", "system", "access", "help", "model"]
ALLOWED: list[set[str]] = []
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def components(root: pathlib.Path) -> dict[str, set[str]]:
    needs: dict[str, set[str]] = {}
    for folder in FOLDERS:
        for path in sorted((root / folder).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            name = f"{folder}/{path.stem}"
            needed = needs.setdefault(name, set())
            for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                other = str(pathlib.PurePosixPath(included).with_suffix(""))
                if other != name and (root / included).is_file():
                    needed.add(other)
    return needs


def circles(needs: dict[str, set[str]]) -> list[set[str]]:
    """The strongly connected components of more than one component (Tarjan)."""
    index: dict[str, int] = {}
    low: dict[str, int] = {}
    stack: list[str] = []
    on_stack: set[str] = set()
    found: list[set[str]] = []

    def visit(node: str) -> None:
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for other in sorted(needs.get(node, ())):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            circle = set()
            while True:
                member = stack.pop()
                on_stack.discard(member)
                circle.add(member)
                if member == node:
                    break
            if len(circle) > 1:
                found.append(circle)

    for node in sorted(needs):
        if node not in index:
            visit(node)
    return found


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    needs = components(root)
    if not needs:
        print(f"no source files under {root}", file=sys.stderr)
        return 1
    found = circles(needs)
    new = [c for c in found if c not in ALLOWED]
    gone = [c for c in ALLOWED if c not in found]
    for circle in new:
        print("new include circle: " + " <-> ".join(sorted(circle)), file=sys.stderr)
    for circle in gone:
        print("untied, take it off ALLOWED: " + " <-> ".join(sorted(circle)), file=sys.stderr)
    print(f"{len(needs)} components, {sum(map(len, needs.values()))} needs, {len(found)} circles")
    return 1 if new or gone else 0


if __name__ == "__main__":
    sys.exit(main())
