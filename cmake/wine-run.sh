#!/usr/bin/env bash
# Runs a Windows program under Wine with the test environment and strips the
# carriage returns from its output. The exit code is the program's.
set -o pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
: "${VELLARY_BUILD:=$(cd "$(dirname "$1")/.." 2>/dev/null && pwd)}"
# shellcheck source=winenv.sh
source "$here/winenv.sh" env
wine "$@" 2> >(tr -d '\r' >&2) | tr -d '\r'
