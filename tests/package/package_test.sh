#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks what it holds.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$1
. "$build/identity.sh"
out=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null) || fail "cpack"
deb=$(ls "$out"/vantrel_"$VANTREL_VERSION"_*.deb) || fail "no vantrel_$VANTREL_VERSION package"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vantrel ] || fail "package name"
[ "$(field Version)" = "$VANTREL_VERSION" ] || fail "version $(field Version)"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Section)" = utils ] || fail "section"
depends=$(field Depends)
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

listing=$(dpkg-deb -c "$deb")
expect() { grep -qE "$1" <<<"$listing" || fail "package lacks $1"; }
expect ' \./usr/lib/vantrel/vantrel$'
expect " \\./usr/lib/vantrel/$VANTREL_README_FILE\$"
expect " \\./usr/lib/vantrel/$VANTREL_HELP_FILE\$"
expect '^l.* \./usr/bin/vantrel -> \.\./lib/vantrel/vantrel$'
expect ' \./usr/share/applications/vantrel\.desktop$'
expect ' \./usr/share/icons/hicolor/32x32/apps/vantrel\.png$'
expect ' \./usr/share/metainfo/.*\.metainfo\.xml$'
expect ' \./usr/share/man/man1/vantrel\.1\.gz$'
expect ' \./usr/share/doc/vantrel/copyright$'
# Nothing outside /usr.
if grep -vE ' \./(usr(/.*)?)?$' <<<"$listing" | grep -q .; then fail "files outside /usr"; fi

echo "package ok: $(basename "$deb"), Depends: $depends"
