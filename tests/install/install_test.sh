#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR and checks the layout a user gets.
# Usage: install_test.sh BUILD_DIR
. "$(dirname "$0")/../support/preamble.sh"
root="$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
p="$root/usr"

# The program, with the files it opens beside it: the help file, and the readme
# through a link to its place among the documentation.
dir="$p/libexec/vantrel"
[ -x "$dir/vantrel" ] && [ ! -L "$dir/vantrel" ] || fail "libexec/vantrel/vantrel is not the executable"
[ -f "$dir/vantrel-window.so" ] || fail "no window module beside the program"
[ -f "$dir/vantrel-print.so" ] || fail "no print module beside the program"
[ -f "$dir/vantrel-xlsx.so" ] || fail "no spreadsheet module beside the program"
# The installed program finds it there: a sheet written through it.
printf '{"format": "vantrel-job", "version": 1, "joints": [{"name": "x", "A": "90", "b": "30", "a1": "150", "a2": "150"}]}\n' \
  >"$root/job.vantrel"
"$dir/vantrel" --calc --job "$root/job.vantrel" --xlsx "$root/job.xlsx" ||
  fail "the installed program wrote no spreadsheet"
[ "$(head -c 2 "$root/job.xlsx")" = "PK" ] || fail "the spreadsheet is no .xlsx (zip) file"
# Only the module needs the spreadsheet library: no other start loads it.
needs() { readelf -d "$dir/$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
for program in vantrel vantrel-window.so vantrel-print.so; do
  [[ "$(needs "$program")" != *libxlsxwriter* ]] || fail "$program needs libxlsxwriter"
done
[[ "$(needs vantrel-xlsx.so)" == *libxlsxwriter* ]] || fail "the spreadsheet module lacks libxlsxwriter"
cmp -s "$dir/$VANTREL_HELP_FILE" "$build/$VANTREL_HELP_FILE" || fail "the help file is missing or different"
# Each language's help beside it, where the program looks for it by the language's code.
for code in da de; do
  [[ " $VANTREL_HELP_LANGUAGES " == *" $code "* ]] || fail "the help has no language $code"
done
for code in $VANTREL_HELP_LANGUAGES; do
  help="${VANTREL_HELP_FILE%.hlp}.$code.hlp"
  cmp -s "$dir/$help" "$build/$help" || fail "the help file $help is missing or different"
done
[ -L "$dir/$VANTREL_README_FILE" ] || fail "the readme beside the program is not a link"
[ "$(readlink "$dir/$VANTREL_README_FILE")" = "../../share/doc/vantrel/$VANTREL_README_FILE" ] ||
  fail "the readme link points to $(readlink "$dir/$VANTREL_README_FILE")"
cmp -s "$dir/$VANTREL_README_FILE" "$build/$VANTREL_README_FILE" || fail "the readme does not resolve to the build's"

# A relative link on the PATH, so the tree can move as a whole.
[ -L "$p/bin/vantrel" ] || fail "bin/vantrel is not a symbolic link"
[ "$(readlink "$p/bin/vantrel")" = "../libexec/vantrel/vantrel" ] || fail "bin/vantrel points to $(readlink "$p/bin/vantrel")"
[ "$(readlink -f "$p/bin/vantrel")" = "$(readlink -f "$dir/vantrel")" ] || fail "bin/vantrel does not resolve"

# Started through the link, it is the installed program and knows its version.
out=$("$p/bin/vantrel" --version) || fail "vantrel --version failed"
[[ "$out" == *"$VANTREL_VERSION"* ]] || fail "vantrel --version said: $out"

# Desktop integration.
desktop="$p/share/applications/vantrel.desktop"
[ -f "$desktop" ] || fail "no .desktop file"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=vantrel %f' "$desktop" || fail "Exec is not the command on the PATH with a file"
grep -qx 'Icon=vantrel' "$desktop" || fail "Icon is not the installed icon's name"
grep -qx 'MimeType=application/x-vantrel-job;' "$desktop" || fail "the desktop entry does not open job files"
# In Danish and German too: each text key has its translation, with words of its own
# where the English has words (the name is the product's own).
for code in da de; do
  for key in Name GenericName Comment Keywords; do
    value=$(sed -n "s/^$key\[$code\]=//p" "$desktop")
    [ -n "$value" ] || fail "the desktop entry has no $key[$code]"
    [ "$key" = Name ] || [ "$value" != "$(sed -n "s/^$key=//p" "$desktop")" ] || fail "$key[$code] is the English text"
  done
done

# The job files' MIME type: the system's database takes it, by the extension
# and as a kind of JSON, with the program's icon under the type's icon name.
mime="$p/share/mime/packages/vantrel.xml"
[ -f "$mime" ] || fail "no MIME type for job files"
db="$root/mime-db"
mkdir -p "$db/packages"
cp "$mime" "$db/packages/"
update-mime-database "$db" || fail "update-mime-database refuses the MIME type"
grep -qx 'application/x-vantrel-job application/json' "$db/subclasses" || fail "job files are not a kind of JSON"
grep -q '^50:application/x-vantrel-job:\*\.vantrel$' "$db/globs2" || fail "job files are not known by *.vantrel"
grep -qa '"vantrel-job"' "$db/magic" || fail "job files are not known by their format name"
# Its comment in each language the program speaks, as the database gives it.
for code in da de; do
  comment=$(sed -n "s|.*<comment xml:lang=\"$code\">\(.*\)</comment>.*|\1|p" "$db/application/x-vantrel-job.xml")
  english=$(sed -n 's|.*<comment>\(.*\)</comment>.*|\1|p' "$db/application/x-vantrel-job.xml")
  [ -n "$comment" ] && [ "$comment" != "$english" ] || fail "the MIME type has no $code comment"
done
for size in 16 24 32 48 64 128 256; do
  icon="$p/share/icons/hicolor/${size}x${size}/mimetypes/application-x-vantrel-job.png"
  cmp -s "$icon" "$p/share/icons/hicolor/${size}x${size}/apps/vantrel.png" || fail "no ${size}px icon for job files"
done
cmp -s "$p/share/icons/hicolor/scalable/mimetypes/application-x-vantrel-job.svg" \
  "$p/share/icons/hicolor/scalable/apps/vantrel.svg" || fail "no scalable icon for job files"

# The icon at every size of the theme, 32 being the hand-drawn one of 16
# colours, and as a drawing that scales.
for size in 16 24 32 48 64 128 256; do
  icon="$p/share/icons/hicolor/${size}x${size}/apps/vantrel.png"
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is $(identify -format '%wx%h' "$icon")"
done
colours=$(identify -format '%k' "$p/share/icons/hicolor/32x32/apps/vantrel.png")
[ "$colours" -le 16 ] || fail "the 32px icon has $colours colours"
svg="$p/share/icons/hicolor/scalable/apps/vantrel.svg"
[ "$(file -b --mime-type "$svg" 2>/dev/null)" = image/svg+xml ] || fail "no scalable icon"

# AppStream: valid under the strict rules. The one note allowed is that the
# component id may not be reverse DNS, when the maker's domain uses a TLD kept
# for examples (the id is still the domain turned round).
meta=$(ls "$p"/share/metainfo/*.metainfo.xml)
id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$meta")
[ "$(basename "$meta")" = "$id.metainfo.xml" ] || fail "the metainfo file is not named after its id $id"
report=$(appstreamcli validate --no-net --strict --no-color "$meta" 2>&1) || {
  issues=$(grep -E '^[EWIP]: ' <<<"$report" || true)
  case "${id%%.*}" in example|test|invalid|localhost) allowed="cid-maybe-not-rdns" ;; *) allowed="" ;; esac
  if [ -z "$issues" ] || grep -vE "^I: [^ ]+ ${allowed:-^\$} " <<<"$issues" | grep -q .; then
    fail "appstreamcli validate --strict: $report"
  fi
}
grep -q '<launchable type="desktop-id">vantrel.desktop</launchable>' "$meta" || fail "metainfo does not launch the .desktop file"
grep -q '<mediatype>application/x-vantrel-job</mediatype>' "$meta" || fail "metainfo does not name the job MIME type"
for word in roof rafter hip valley miter bevel angle; do
  grep -q "<keyword>$word</keyword>" "$meta" || fail "metainfo lacks the keyword $word"
done
grep -q '<screenshot type="default">' "$meta" || fail "metainfo has no screenshot"
# The name, the summary, every paragraph of the description and the screenshot's
# caption in Danish and German as in English.
for code in da de; do
  for tag in name summary caption; do
    grep -q "<$tag xml:lang=\"$code\">" "$meta" || fail "metainfo has no $tag in $code"
  done
  [ "$(grep -c "<p xml:lang=\"$code\">" "$meta")" = "$(grep -c '<p>' "$meta")" ] ||
    fail "metainfo's description in $code has not every paragraph"
  grep -q "<keyword xml:lang=\"$code\">" "$meta" || fail "metainfo has no keywords in $code"
done
licence=$(sed -n 's|.*<project_license>\(.*\)</project_license>.*|\1|p' "$meta")
copyright="$p/share/doc/vantrel/copyright"
[ -n "$licence" ] && grep -qx "License: $licence" "$copyright" || fail "the metainfo licence $licence is not the copyright file's"
grep -q "<release version=\"$VANTREL_VERSION\"" "$meta" || fail "metainfo has no release $VANTREL_VERSION"

# The manual page, and the documents where Debian keeps them.
gzip -t "$p/share/man/man1/vantrel.1.gz" || fail "manual page is not gzipped"
page=$(zcat "$p/share/man/man1/vantrel.1.gz")
grep -q "^\.TH VANTREL 1 .*\"Vantrel $VANTREL_VERSION\"" <<<"$page" || fail "manual page header"
grep -qE '^Copyright: [0-9]{4} ' "$copyright" || fail "the copyright file has no notice with a year"
log=$(zcat "$p/share/doc/vantrel/changelog.gz") || fail "no changelog"
[[ "$(head -n1 <<<"$log")" == "vantrel ($VANTREL_VERSION) "* ]] || fail "the changelog is not for $VANTREL_VERSION: $(head -n1 <<<"$log")"

echo "install layout ok"
