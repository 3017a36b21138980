#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks what it holds, and
# that lintian finds nothing, pedantic and informational notes included.
# Usage: package_test.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
out="$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Packaging builds nothing itself: the two programs it takes are built first.
cmake --build "$build" --target vantrel vantrel_window >/dev/null || fail "build"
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
[[ "$depends" == *libxlsxwriter4* ]] || fail "Depends lacks libxlsxwriter4 (the spreadsheet export): $depends"
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] || fail "Recommends lacks Qt's catalogs: $(field Recommends)"

listing=$(dpkg-deb -c "$deb")
expect() { grep -qE "$1" <<<"$listing" || fail "package lacks $1"; }
expect ' \./usr/libexec/vantrel/vantrel$'
expect ' \./usr/libexec/vantrel/vantrel-window\.so$'
expect ' \./usr/libexec/vantrel/vantrel-print\.so$'
expect ' \./usr/libexec/vantrel/vantrel-xlsx\.so$'
expect "^l.* \\./usr/libexec/vantrel/$VANTREL_README_FILE -> \\.\\./\\.\\./share/doc/vantrel/$VANTREL_README_FILE\$"
expect " \\./usr/libexec/vantrel/$VANTREL_HELP_FILE\$"
[ -n "$VANTREL_HELP_LANGUAGES" ] || fail "no help languages in identity.sh"
for code in $VANTREL_HELP_LANGUAGES; do
  expect " \\./usr/libexec/vantrel/${VANTREL_HELP_FILE%.hlp}\\.$code\\.hlp\$"
done
expect '^l.* \./usr/bin/vantrel -> \.\./libexec/vantrel/vantrel$'
expect ' \./usr/share/applications/vantrel\.desktop$'
expect ' \./usr/share/icons/hicolor/32x32/apps/vantrel\.png$'
expect ' \./usr/share/metainfo/.*\.metainfo\.xml$'
expect ' \./usr/share/man/man1/vantrel\.1\.gz$'
expect ' \./usr/share/doc/vantrel/copyright$'
expect ' \./usr/share/doc/vantrel/changelog\.gz$'
expect " \\./usr/share/doc/vantrel/$VANTREL_README_FILE\$"
expect ' \./usr/share/icons/hicolor/scalable/apps/vantrel\.svg$'
expect ' \./usr/share/mime/packages/vantrel\.xml$'
expect ' \./usr/share/icons/hicolor/48x48/mimetypes/application-x-vantrel-job\.png$'
# Nothing outside /usr.
if grep -vE ' \./(usr(/.*)?)?$' <<<"$listing" | grep -q .; then fail "files outside /usr"; fi

# No maintainer scripts: nothing needs running at install time.
scripts=$(dpkg-deb -I "$deb" | grep -E ' (pre|post)(inst|rm)' || true)
[ -z "$scripts" ] || fail "maintainer scripts: $scripts"

# The programs carry no compiler notes, and lintian finds nothing.
files=$(mktemp -d "$out/files.XXXXXX")
dpkg-deb -x "$deb" "$files"
for program in "$files"/usr/libexec/vantrel/vantrel "$files"/usr/libexec/vantrel/vantrel-window.so \
  "$files"/usr/libexec/vantrel/vantrel-print.so "$files"/usr/libexec/vantrel/vantrel-xlsx.so; do
  if readelf -S "$program" | grep -q '\.comment'; then fail "$(basename "$program") has a .comment section"; fi
done
tags=$(lintian --pedantic --info --display-experimental \
        "$deb" 2>&1 | grep -E '^[EWIPX]: ' || true)
[ -z "$tags" ] || fail "lintian: $tags"

echo "package ok: $(basename "$deb"), Depends: $depends"
