#!/usr/bin/env bash
# Remakes docs/cutlist.png, the first page of a printed cut list, from the
# example job below: `vantrel --print-job` with no display, then pdftoppm.
# Usage: scripts/cutlist-picture.sh [BUILD_DIR] (default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/garage.vantrel" <<'JOB'
{
  "format": "vantrel-job",
  "version": 1,
  "title": "Garage roof",
  "lengths": "inch16",
  "joints": [
    {"name": "Hip NE", "A": "90", "b": "30", "a1": "12' 6\"", "a2": "12' 6\""},
    {"name": "Hip NW", "A": "90", "b": "30", "a1": "12' 6\"", "a2": "10'"},
    {"name": "Valley over the porch", "A": "120", "b": "24", "a1": "8' 4\"", "a2": "6' 1/2\""},
    {"name": "Fascia corner SE", "A": "135", "b": "5 1/2", "a1": "3 1/2", "a2": "3 1/2"},
    {"name": "Fascia corner SW", "A": "135", "b": "5 1/2", "a1": "3 1/2", "a2": "2 3/4"},
    {"name": "Dormer cheek", "A": "90", "b": "x", "a1": "4'", "a2": "4'"}
  ]
}
JOB
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C "$build/vantrel" --print-job "$work/garage.vantrel" --pdf "$work/garage.pdf"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/garage.pdf" "$root/docs/cutlist"
echo "docs/cutlist.png"
