#!/usr/bin/env python3
"""Stamps a finished browser build with its content hash.

    python3 scripts/stamp-web-site.py SITE_DIR

The page, its files' addresses and the offline cache's name all carry the hash
of every file in SITE_DIR, and the service worker gets the list of files to
keep offline. So a new build is a new cache (the old one is dropped when the
new worker takes over) and no visit mixes the files of two builds. Run it once,
on a freshly copied site: it refuses a site that was stamped already.
"""

import hashlib
import json
import os
import sys

PLACEHOLDER = "__BUILD__"
# Asked for by fixed names (the manifest, the home-screen icons) or never cached.
UNHASHED_DIRS = ("icons/",)
UNHASHED = {"manifest.webmanifest"}
NOT_CACHED = {"sw.js", "index.html"}


def site_files(root):
    out = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        for name in sorted(files):
            if name.startswith("."):
                continue
            out.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(out)


def build_hash(root, files):
    h = hashlib.sha256()
    for rel in files:
        h.update(rel.encode() + b"\0")
        with open(os.path.join(root, rel), "rb") as f:
            h.update(hashlib.sha256(f.read()).digest())
    return h.hexdigest()[:16]


def stamp(root):
    for required in ("index.html", "sw.js"):
        path = os.path.join(root, required)
        if not os.path.isfile(path):
            sys.exit(f"stamp-web-site: {path} is missing")
        with open(path, encoding="utf-8") as f:
            if PLACEHOLDER not in f.read():
                sys.exit(f"stamp-web-site: {path} has no {PLACEHOLDER}: stamped already, or not our page")
    files = site_files(root)
    build = build_hash(root, [f for f in files if f != "sw.js"])
    cached = ["./"]
    for rel in files:
        if rel in NOT_CACHED:
            continue
        plain = rel in UNHASHED or rel.startswith(UNHASHED_DIRS)
        cached.append(rel if plain else f"{rel}?v={build}")
    for rel, extra in (("index.html", {}), ("sw.js", {"__FILES__": json.dumps(cached, indent=2)})):
        path = os.path.join(root, rel)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        text = text.replace(PLACEHOLDER, build)
        for key, value in extra.items():
            text = text.replace(key, value)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    print(f"stamped {root}: build {build}, {len(cached)} files cached offline")
    return build


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    stamp(sys.argv[1])
