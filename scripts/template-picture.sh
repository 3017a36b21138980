#!/usr/bin/env bash
# Remakes docs/template.png, the first page of a full-size template, from the
# example job below: `vantrel --print-template` with no display, then pdftoppm.
# Usage: scripts/template-picture.sh [BUILD_DIR] (default build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/hopper.vantrel" <<'JOB'
{
  "format": "vantrel-job",
  "version": 1,
  "title": "Hopper",
  "lengths": "decimal",
  "unit": "mm",
  "joints": [
    {"name": "Hopper corner", "A": "90", "b": "60", "a1": "40", "a2": "40"}
  ]
}
JOB
env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C "$build/vantrel" --print-template "$work/hopper.vantrel" --pdf "$work/hopper.pdf"
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/hopper.pdf" "$root/docs/template"
echo "docs/template.png"
