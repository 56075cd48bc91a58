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
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# Now and then (about once in a thousand starts under load) `wine` ends at
# once, with an error code and not a byte of output, before the program runs
# at all: a program that runs takes 0.15 s or more to start and its test
# framework prints at least a header. Such a start is said on the error
# output and tried once more; a program that ran and failed is never rerun.
for attempt in 1 2; do
    started="$(now_ms)"
    wine "$@" >"$out" 2>"$err" </dev/null
    rc=$?
    elapsed=$(( $(now_ms) - started ))
    if [ "$attempt" -eq 1 ] && [ "$rc" -ne 0 ] && [ "$elapsed" -lt 100 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
        echo "wine-run: wine ended with code $rc after $elapsed ms without starting $(basename "$1"); starting it again" >&2
        sleep 0.5
        continue
    fi
    break
done
tr -d '\r' <"$out"
tr -d '\r' <"$err" >&2
rm -f "$out" "$err"
exit $rc
