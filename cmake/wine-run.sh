#!/usr/bin/env bash
# Runs a Windows program under Wine in the test environment and strips the
# carriage returns from its output. The exit code is the program's. Whatever
# of the environment is not running yet (prefix, wineserver, display, desktop)
# is started first, so a test program runs alone; `winenv.sh stop` ends it.
#
# The output goes through files, not pipes: Wine's own background processes
# (services, the desktop window) may inherit the first program's output, and
# a pipe they hold open would never reach its end.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
: "${VELLARY_BUILD:=$(cd "$(dirname "$1")/.." 2>/dev/null && pwd)}"
export VELLARY_BUILD
"$here/winenv.sh" ensure "$VELLARY_BUILD" test >&2 </dev/null
# shellcheck source=winenv.sh
source "$here/winenv.sh" env test
out="$(mktemp)"; err="$(mktemp)"
wine "$@" >"$out" 2>"$err" </dev/null
rc=$?
tr -d '\r' <"$out"
tr -d '\r' <"$err" >&2
rm -f "$out" "$err"
exit $rc
