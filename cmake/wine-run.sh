#!/usr/bin/env bash
# Runs a Windows program under Wine with the test environment and strips the
# carriage returns from its output. The exit code is the program's.
#
# The output goes through files, not pipes: Wine's own background processes
# (services, the desktop window) may inherit the first program's output, and
# a pipe they hold open would never reach its end.
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
: "${VELLARY_BUILD:=$(cd "$(dirname "$1")/.." 2>/dev/null && pwd)}"
# shellcheck source=winenv.sh
source "$here/winenv.sh" env
out="$(mktemp)"; err="$(mktemp)"
wine "$@" >"$out" 2>"$err" </dev/null
rc=$?
tr -d '\r' <"$out"
tr -d '\r' <"$err" >&2
rm -f "$out" "$err"
exit $rc
