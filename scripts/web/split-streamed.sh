#!/usr/bin/env bash
# Takes the long music (the Oggs) out of the page's packed assets, so that the
# game starts without waiting for it: each goes to PACKED/streamed/ under the
# same path, and "NAME.ogg.later" in its place tells the game it will come
# (the page fetches it after the start and hands it over).
#   split-streamed.sh PACKED
set -euo pipefail
packed="${1:?usage: split-streamed.sh PACKED}"
rm -rf "$packed/streamed"
cd "$packed/assets"
find . -name '*.ogg' | while read -r file; do
  mkdir -p "../streamed/$(dirname "$file")"
  mv "$file" "../streamed/$file"
  : >"$file.later"
done
