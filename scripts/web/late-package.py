#!/usr/bin/env python3
"""Splits the resources in two for the page: what the game needs to start, and what the
page fetches after the game's first frame (the film and the music).

Usage: late-package.py RESOURCES FIRST LATE NAME...
  RESOURCES  the resources/ folder
  FIRST      a folder made to hold every resource but the late ones (linked, not copied,
             where the file system allows), and the list of the late ones as FIRST/.arriving:
             one line a file, its path under resources/, then the byte range it takes in
             LATE ("Videos/Intro.ogv 0 2834567")
  LATE       the late files' bytes one after another
  NAME       what is late, by name under resources/: a folder ("Videos/") takes all it
             holds, a file is named without its extension ("Sounds/testBGM1") and taken in
             whatever format it is

Outputs are rewritten only when their bytes change, so the game is not linked again for
nothing. FIRST.stamp, beside FIRST, lists every file of the first package with its size and
time, so that a resource changed in place (a hard link shares it) links the game again. A name that takes no file is an error: a renamed track would otherwise be fetched
at the start without anyone noticing.
"""
import os
import shutil
import sys
from pathlib import Path

LIST = ".arriving"


def write_if_changed(path: Path, data: bytes) -> None:
    if path.exists() and path.stat().st_size == len(data) and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    part = path.with_name(path.name + ".part")
    part.write_bytes(data)
    part.replace(path)


def takes(name: str, rel: str) -> bool:
    if name.endswith("/"):
        return rel.startswith(name)
    stem, dot, _ = rel.rpartition(".")
    return (stem if dot and "/" not in rel[len(stem):] else rel) == name


def mirror(src: Path, dst: Path) -> None:
    """dst holds src's bytes: a hard link when it can be one, else a copy."""
    if dst.exists():
        if os.path.samefile(src, dst):
            return
        s, d = src.stat(), dst.stat()
        if d.st_nlink == 1 and s.st_size == d.st_size and s.st_mtime_ns <= d.st_mtime_ns:
            return
        dst.unlink()
    dst.parent.mkdir(parents=True, exist_ok=True)
    try:
        os.link(src, dst)
    except OSError:
        shutil.copy2(src, dst)


def main(argv: list[str]) -> int:
    if len(argv) < 5:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root, first, late_path, names = Path(argv[1]), Path(argv[2]), Path(argv[3]), argv[4:]
    if not root.is_dir():
        print(f"late-package: no resources folder at {root}", file=sys.stderr)
        return 1
    every = sorted(p.relative_to(root).as_posix() for p in root.rglob("*") if p.is_file())
    late = []
    for name in names:
        found = [f for f in every if takes(name, f)]
        if not found:
            print(f"late-package: '{name}' names no file under {root}", file=sys.stderr)
            return 1
        late += [f for f in found if f not in late]
    blob = bytearray()
    lines = []
    for rel in late:
        if any(c.isspace() for c in rel):
            print(f"late-package: '{rel}' has a space in its name", file=sys.stderr)
            return 1
        start = len(blob)
        blob += (root / rel).read_bytes()
        lines.append(f"{rel} {start} {len(blob)}\n")
    write_if_changed(late_path, bytes(blob))

    keep = {f for f in every if f not in late}
    for rel in keep:
        mirror(root / rel, first / rel)
    for p in sorted(first.rglob("*"), reverse=True):
        rel = p.relative_to(first).as_posix()
        if p.is_file() and rel not in keep and rel != LIST:
            p.unlink()
        elif p.is_dir() and not any(p.iterdir()):
            p.rmdir()
    write_if_changed(first / LIST, "".join(lines).encode())
    stamp = []
    for rel in sorted(keep):
        st = (first / rel).stat()
        stamp.append(f"{rel} {st.st_size} {st.st_mtime_ns}\n")
    write_if_changed(first.with_name(first.name + ".stamp"), "".join(stamp).encode())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
