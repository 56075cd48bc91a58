#!/usr/bin/env bash
# Eight test environments that start at once under the zh_CN locale find one
# CUPS scheduler between them, and starting them again adds none. The test
# runs a scheduler of its own (its own socket and folders), so it starts from
# none whatever the machine's shared scheduler does, and ends it at the end.
set -uo pipefail
winenv="$1"
command -v cupsd >/dev/null 2>&1 && command -v lpstat >/dev/null 2>&1 || { echo "no CUPS here"; exit 77; }

dir="$(mktemp -d)"
mkdir -p "$dir/root" "$dir/spool" "$dir/cache" "$dir/state" "$dir/tmp"
cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
cat >"$dir/cups-files.conf" <<CONF
ServerRoot $dir/root
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/error_log
AccessLog $dir/access_log
PageLog $dir/page_log
CONF
export CUPS_SERVER="$dir/cups.sock"
export VELLARY_CUPSD_ARGS="-c $dir/cupsd.conf -s $dir/cups-files.conf"
export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
schedulers() { pgrep -x -f "cupsd -f $VELLARY_CUPSD_ARGS"; }
cleanup() {
    local pid
    for pid in $(schedulers); do kill "$pid"; done
    sleep 0.5
    rm -rf "$dir"
}
trap cleanup EXIT

failed=0
for round in 1 2; do
    pids=()
    for _ in 1 2 3 4 5 6 7 8; do
        bash "$winenv" scheduler &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || { echo "round $round: an environment found no scheduler answering"; failed=1; }
    done
    count="$(schedulers | wc -l)"
    if [ "$count" -ne 1 ]; then
        echo "round $round: $count schedulers run, expected 1"
        failed=1
    fi
    LC_ALL=C lpstat -r | grep -q '^scheduler is running' || { echo "round $round: the scheduler does not answer"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "one scheduler"
exit "$failed"
