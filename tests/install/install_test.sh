#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the layout a user gets.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
. "$build/identity.sh"
root=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
p="$root/usr"

# The program, with the files it opens beside it.
[ -x "$p/lib/vantrel/vantrel" ] && [ ! -L "$p/lib/vantrel/vantrel" ] || fail "lib/vantrel/vantrel is not the executable"
for f in "$VANTREL_README_FILE" "$VANTREL_HELP_FILE"; do
  cmp -s "$p/lib/vantrel/$f" "$build/$f" || fail "lib/vantrel/$f missing or different"
done

# A relative link on the PATH, so the tree can move as a whole.
[ -L "$p/bin/vantrel" ] || fail "bin/vantrel is not a symbolic link"
[ "$(readlink "$p/bin/vantrel")" = "../lib/vantrel/vantrel" ] || fail "bin/vantrel points to $(readlink "$p/bin/vantrel")"
[ "$(readlink -f "$p/bin/vantrel")" = "$(readlink -f "$p/lib/vantrel/vantrel")" ] || fail "bin/vantrel does not resolve"

# Started through the link, it is the installed program and knows its version.
out=$("$p/bin/vantrel" --version) || fail "vantrel --version failed"
[[ "$out" == *"$VANTREL_VERSION"* ]] || fail "vantrel --version said: $out"

# Desktop integration.
desktop="$p/share/applications/vantrel.desktop"
[ -f "$desktop" ] || fail "no .desktop file"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=vantrel' "$desktop" || fail "Exec is not the command on the PATH"
grep -qx 'Icon=vantrel' "$desktop" || fail "Icon is not the installed icon's name"

icon="$p/share/icons/hicolor/32x32/apps/vantrel.png"
[ -f "$icon" ] || fail "no icon"
[ "$(identify -format '%wx%h' "$icon")" = "32x32" ] || fail "icon is not 32 x 32"
colours=$(identify -format '%k' "$icon")
[ "$colours" -le 16 ] || fail "icon has $colours colours"

meta=$(ls "$p"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$meta" >/dev/null || fail "appstreamcli validate"
grep -q '<launchable type="desktop-id">vantrel.desktop</launchable>' "$meta" || fail "metainfo does not launch the .desktop file"

# The manual page and the copyright note.
gzip -t "$p/share/man/man1/vantrel.1.gz" || fail "manual page is not gzipped"
page=$(zcat "$p/share/man/man1/vantrel.1.gz")
grep -q '^\.TH VANTREL 1' <<<"$page" || fail "manual page"
[ -f "$p/share/doc/vantrel/copyright" ] || fail "no copyright file"

echo "install layout ok"
