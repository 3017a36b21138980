# The start every shell test shares. Source it first, with the build folder as the
# script's first argument:
#
#   . "$(dirname "$0")/../support/preamble.sh"
#
# It turns on strict mode (set -euo pipefail: a script that goes on after a failed step
# says so with `|| ...`), reads the build's identity.sh (the program's fixed values) and
# sets
#   build    the build folder ($1)
#   exe      the program in it
#   support  this folder: display.sh, the private display, is sourced from here
#   work     a private scratch folder, removed at the end
# and points XDG_CONFIG_HOME, XDG_STATE_HOME and XDG_DATA_HOME into it, so a program
# started here never meets the user's remembered choices, recovery copy or recent files,
# and gives at_exit CMD: CMD runs at the end, whatever ends the script, the last one
# given first, before the scratch folder goes. An end signal (TERM, INT, HUP) ends the
# script through that clean-up.
# shellcheck shell=bash
set -euo pipefail
support="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:?usage: $(basename "$0") BUILD_DIR ...}" && pwd)"
exe="$build/vantrel"
# shellcheck source=/dev/null
. "$build/identity.sh"

# The programs started here speak English whatever the machine's locale: the scripts
# find windows and messages by their English texts.
export LC_ALL=C.UTF-8
unset LANGUAGE

work="$(mktemp -d "${TMPDIR:-/tmp}/vantrel-test.XXXXXX")"
export XDG_CONFIG_HOME="$work/xdg-config" XDG_STATE_HOME="$work/xdg-state" XDG_DATA_HOME="$work/xdg-data"
at_exit_commands=()
at_exit() { at_exit_commands=("$1" "${at_exit_commands[@]}"); }
run_at_exit() {
  local command
  for command in "${at_exit_commands[@]}"; do eval "$command" || true; done
  rm -rf "$work"
}
trap run_at_exit EXIT
trap 'exit 1' TERM INT HUP
