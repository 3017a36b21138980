#!/bin/sh
# The catalogs in translations/ against the code.
#   translations.sh --update   takes every text the windows show into the catalogs
#                              (new ones unfinished, gone ones dropped)
#   translations.sh [--check]  fails when a text has no finished Danish or German
#                              translation, or the catalogs miss a text of the code
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${QT_TOOLS_BIN:-/usr/lib/qt6/bin}
mode=${1:---check}

# What the windows show: the core's texts (VANTREL_TR, VANTREL_TR_NOOP) and the Qt side's.
# The command line (cli/, front/) stays English on purpose.
sources="calc job ui platform/qt Vantrel.cpp"
aliases="QT_TRANSLATE_NOOP+=VANTREL_TR,QT_TRANSLATE_NOOP+=VANTREL_TR_NOOP"

run_lupdate() {  # ts files...
  (cd "$root" && "$bin/lupdate" -silent -I . -locations none -no-obsolete -no-ui-lines \
      -extensions cpp,h -tr-function-alias "$aliases" $sources -ts "$@")
}

case $mode in
  --update)
    run_lupdate "$root"/translations/vantrel_*.ts
    ;;
  --check)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$root"/translations/vantrel_*.ts "$work"/
    run_lupdate "$work"/vantrel_*.ts
    status=0
    for ts in "$work"/vantrel_*.ts; do
      name=$(basename "$ts")
      if ! cmp -s "$ts" "$root/translations/$name"; then
        echo "translations/$name does not hold every text of the code (run scripts/translations.sh --update):"
        diff "$root/translations/$name" "$ts" | grep '^>' | grep '<source>' | head -20 || true
        status=1
      fi
      # lrelease leaves an unfinished or empty translation out; none may be left.
      report=$("$bin/lrelease" "$ts" -qm "$work/out.qm" 2>&1)
      unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
      if [ "$unfinished" != 0 ] || printf '%s\n' "$report" | grep -q 'Ignored'; then
        echo "translations/$name: $unfinished unfinished:"
        grep -B3 'type="unfinished"' "$ts" | grep '<source>' | head -20 || true
        status=1
      fi
    done
    [ $status = 0 ] && echo "translations: every text has its Danish and German translation"
    exit $status
    ;;
  *)
    echo "usage: translations.sh [--check|--update]" >&2
    exit 2
    ;;
esac
