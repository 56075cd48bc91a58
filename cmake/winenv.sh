#!/usr/bin/env bash
# The Wine environments, kept inside the build tree (never the user's own prefix).
# There are two, so that running the tests never ends a program started with
# `vellary.sh run`: each has its own prefix, wineserver and Xvfb display.
#   test  BUILD/wineprefix      (the default)
#   run   BUILD/wineprefix-run
#
#   source winenv.sh env [NAME]          sets WINEPREFIX, WINEDEBUG, LANG and DISPLAY
#   winenv.sh start BUILD_DIR [NAME]     creates the prefix (once), brings it up to
#                                        date, starts a persistent wineserver, an Xvfb
#                                        display and a process that holds Wine's desktop
#   winenv.sh ensure BUILD_DIR [NAME]    starts whatever of that is not running
#   winenv.sh stop BUILD_DIR [NAME]      stops what start started
#   winenv.sh scheduler                  starts the CUPS scheduler unless one runs
# With VELLARY_USER_DISPLAY set, start uses that X display instead of an Xvfb
# of its own and, on it, lets the user's window manager manage Wine's windows.
# start also makes sure the CUPS PDF queue of the print tests exists (a machine-wide
# cupsd and queue, shared by every checkout, left running by stop).
# Code page 936 comes from LANG=zh_CN.UTF-8 (the glibc locale must exist).
#
# Setting up a prefix is a list of steps (prefix_step_*, in PREFIX_STEPS). Each
# runs once per prefix and leaves a marker, so a step added later also reaches
# prefixes made before it: add a function and its name to the list. Services
# that Wine must find running when its session starts (service_step_*, in
# SERVICE_STEPS) are started at every start, before the wineserver.

winenv_name() { echo "${1:-${VELLARY_WINENV:-test}}"; }

# Files of one environment: its prefix and a folder of state (display, pids).
winenv_paths() {
    local name; name="$(winenv_name "${1:-}")"
    if [ "$name" = test ]; then
        WINENV_PREFIX="$VELLARY_BUILD/wineprefix"
    else
        WINENV_PREFIX="$VELLARY_BUILD/wineprefix-$name"
    fi
    WINENV_STATE="$VELLARY_BUILD/winenv/$name"
}

winenv_env() {
    winenv_paths "${1:-}"
    export WINEPREFIX="$WINENV_PREFIX"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
    # Where the CUPS PDF queue writes its files (read by the print tests).
    export VELLARY_PDF_DIR="$HOME/PDF"
    # The tests' PostgreSQL server (service_step_postgres), when it runs.
    local pg="${VELLARY_BUILD:-}/winenv/postgres"
    if [ "$(winenv_name "${1:-}")" = test ] && [ -n "${VELLARY_BUILD:-}" ] && [ -s "$pg/port" ] && [ -r "$pg/password" ]; then
        export VELLARY_TEST_PG_PORT="$(cat "$pg/port")" VELLARY_TEST_PG_USER=vellary
        export VELLARY_TEST_PG_DATABASE=vellary VELLARY_TEST_PG_PASSWORD="$(cat "$pg/password")"
    fi
    if [ -s "$WINENV_STATE/user.display" ]; then
        export DISPLAY="$(cat "$WINENV_STATE/user.display")"
    elif [ -s "$WINENV_STATE/xvfb.display" ]; then
        export DISPLAY=":$(cat "$WINENV_STATE/xvfb.display")"
    fi
}

# ---- prefix setup steps ---------------------------------------------------------

# 宋体 and the other Chinese faces the program and the dialogs ask for come from
# WenQuanYi Zen Hei Sharp: the same installed font file as WenQuanYi Zen Hei,
# with bitmap strikes that keep every stroke at small sizes.
prefix_step_chinese_fonts() {
    local font="WenQuanYi Zen Hei Sharp"
    for name in "宋体" "SimSun" "新宋体" "NSimSun" "黑体" "SimHei"; do
        wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d "$font" /f >/dev/null 2>&1 || return 1
    done
}

# Caption buttons, scroll arrows and check marks are drawn with Wine's Marlett
# symbol font. Debian's Wine looks for its own fonts in a folder it cannot
# resolve, so without a copy in the prefix those glyphs come out as the
# letters "0 1 r".
prefix_step_symbol_font() {
    local fonts="$WINEPREFIX/drive_c/windows/Fonts"
    mkdir -p "$fonts" && cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
}

# Without a window manager Wine waits for one at every hide or destroy of a
# managed top-level window; unmanaged windows need no such wait. Every
# environment starts unmanaged; `vellary.sh run` on a user's display switches
# its own prefix to managed windows (winenv_set_managed).
prefix_step_unmanaged_windows() { winenv_set_managed N; }

# Tavisk's ODBC drivers are settings of its profile (HKCU\Software\Vellary\
# Tavisk\ODBC Drivers), with the Windows drivers' names as defaults; here they
# name the host's drivers: SQLite files through SQLite3, .mdb files through
# MDBTools (read only), SQL Server and Sybase through FreeTDS.
prefix_step_odbc_drivers() {
    local key='HKCU\Software\Vellary\Tavisk\ODBC Drivers' entry
    for entry in "SQLite=SQLite3" "Access=MDBTools" "SqlServer=FreeTDS" "Sybase=FreeTDS"; do
        wine reg add "$key" /v "${entry%%=*}" /d "${entry#*=}" /f >/dev/null 2>&1 || return 1
    done
}

PREFIX_STEPS=(chinese_fonts symbol_font unmanaged_windows odbc_drivers)

# The print tests' real printer: a CUPS PDF queue, made the default destination.
# Wine reads the printers from CUPS only in the first process of a session that
# loads the spooler, so this runs before any Wine process of the session starts.
# PDFs land in $HOME/PDF as "<document name>...job_<n>.pdf". Without CUPS
# (cupsd not installed) the print tests that need it skip.
service_step_print_queue() {
    local queue=VellaryPDF ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    command -v cupsd >/dev/null 2>&1 && [ -f "$ppd" ] || return 0
    winenv_ensure_scheduler || return 1
    if ! lpstat -p "$queue" >/dev/null 2>&1; then
        lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" >/dev/null 2>&1
    fi
    lpadmin -d "$queue" >/dev/null 2>&1
    mkdir -p "$HOME/PDF"
}

# Whether a CUPS scheduler answers on its socket. lpstat's answer is read in
# the C locale: under zh_CN it would be translated.
winenv_scheduler_answers() { LC_ALL=C LANGUAGE= lpstat -r 2>/dev/null | grep -q '^scheduler is running'; }

# Makes sure exactly one scheduler serves this machine (or the one CUPS_SERVER
# names, with VELLARY_CUPSD_ARGS giving its configuration). Every checkout's
# environment may start at once: the first to find none starts it, under a
# machine-wide lock held until the new scheduler answers, so the others find
# it running. A scheduler that runs but does not answer yet is waited for,
# never doubled. The scheduler keeps running for the other checkouts after
# stop.
winenv_ensure_scheduler() {
    winenv_scheduler_answers && return 0
    local key lock
    key="$(printf '%s' "${CUPS_SERVER:-}${VELLARY_CUPSD_ARGS:-}" | cksum | cut -d' ' -f1)"
    lock="${TMPDIR:-/tmp}/vellary-cupsd-$key.lock"
    (
        flock -w 120 8 || exit 1
        winenv_scheduler_answers && exit 0
        local command="cupsd -f${VELLARY_CUPSD_ARGS:+ $VELLARY_CUPSD_ARGS}"
        if ! pgrep -x -f "$command" >/dev/null 2>&1; then
            # Installing cups does not start its scheduler here.
            # shellcheck disable=SC2086
            (setsid cupsd -f ${VELLARY_CUPSD_ARGS:-} </dev/null >/dev/null 2>&1 8>&- &)
        fi
        for _ in $(seq 200); do winenv_scheduler_answers && exit 0; sleep 0.05; done
        echo "winenv: the CUPS scheduler does not answer" >&2
        exit 1
    ) 8>"$lock"
}

# Tavisk reaches databases through Wine's odbc32 and the host's unixODBC. The
# Debian packages register their drivers (SQLite3, MDBTools, FreeTDS,
# "PostgreSQL Unicode"); one that is installed but not registered is added.
winenv_register_odbc_driver() {
    local name="$1" file="$2" lib
    odbcinst -q -d -n "$name" >/dev/null 2>&1 && return 0
    lib="$(ls /usr/lib/*/odbc/"$file" 2>/dev/null | head -n1)"
    [ -n "$lib" ] || return 0
    printf '[%s]\nDescription=%s\nDriver=%s\nSetup=%s\n' "$name" "$name" "$lib" "$lib" |
        odbcinst -i -d -r >/dev/null 2>&1 || true
}

service_step_odbc_driver() {
    command -v odbcinst >/dev/null 2>&1 || return 0
    winenv_register_odbc_driver SQLite3 libsqlite3odbc.so
    winenv_register_odbc_driver MDBTools libmdbodbc.so
    winenv_register_odbc_driver FreeTDS libtdsodbc.so
    winenv_register_odbc_driver "PostgreSQL Unicode" psqlodbcw.so
}

# The tests' database server: a PostgreSQL cluster of this build tree's own in
# BUILD/winenv/postgres, listening on 127.0.0.1 at a port chosen from the
# build tree's path (the next free one when another program holds it), so
# that checkouts on one machine never meet. PostgreSQL refuses to run as root:
# as root the cluster belongs to the postgres user. Its role "vellary" gets a
# password made at random when the cluster is made (opening with "{", which
# an ODBC connection string must quote to pass whole); the tests read port, role,
# password and database from the environment (winenv_env).
winenv_postgres_bin() { ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1; }

winenv_as_postgres() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

winenv_port_free() {
    ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

service_step_postgres() {
    [ "$(winenv_name "${WINENV_SERVICE_NAME:-}")" = test ] || return 0
    local bin dir="$VELLARY_BUILD/winenv/postgres"
    bin="$(winenv_postgres_bin)"
    [ -n "$bin" ] && [ -x "$bin/pg_ctl" ] || return 0
    if [ -f "$dir/data/postmaster.pid" ] && winenv_as_postgres "$bin/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
        return 0
    fi
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    if [ ! -f "$dir/data/PG_VERSION" ]; then
        rm -rf "$dir/data"
        local secret
        secret="{$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
        printf '%s\n' "$secret" >"$dir/password"
        chmod 600 "$dir/password"
        [ "$(id -u)" -eq 0 ] && chown postgres: "$dir/password"
        winenv_as_postgres "$bin/initdb" -D "$dir/data" -U postgres -E UTF8 --locale=C.UTF-8 \
            --auth-local=trust --auth-host=scram-sha-256 >"$dir/initdb.log" 2>&1 || return 1
    fi
    local port tries=0
    port="$(( 20000 + $(printf '%s' "$VELLARY_BUILD" | cksum | cut -d' ' -f1) % 20000 ))"
    [ -s "$dir/port" ] && port="$(cat "$dir/port")"
    while ! winenv_port_free "$port"; do
        port=$((port + 1)); tries=$((tries + 1))
        [ "$tries" -lt 50 ] || return 1
    done
    echo "$port" >"$dir/port"
    winenv_as_postgres "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
        -o "-p $port -c listen_addresses=127.0.0.1 -k $dir -c fsync=off" start >/dev/null 2>&1 || return 1
    if [ ! -f "$dir/roles-made" ]; then
        local secret psql=("$bin/psql" -h "$dir" -p "$port" -U postgres -d postgres -v ON_ERROR_STOP=1 -q)
        secret="$(cat "$dir/password")"
        winenv_as_postgres "${psql[@]}" -c "CREATE ROLE vellary LOGIN PASSWORD '$secret'" &&
            winenv_as_postgres "${psql[@]}" -c "CREATE DATABASE vellary OWNER vellary ENCODING 'UTF8'" ||
            return 1
        touch "$dir/roles-made"
    fi
}

winenv_stop_postgres() {
    local bin dir="$VELLARY_BUILD/winenv/postgres"
    bin="$(winenv_postgres_bin)"
    [ -n "$bin" ] && [ -f "$dir/data/postmaster.pid" ] || return 0
    winenv_as_postgres "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
}

# Each must return quickly when its service runs already.
SERVICE_STEPS=(print_queue odbc_driver postgres)

winenv_set_managed() {
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f >/dev/null 2>&1
}

winenv_prepare_prefix() {
    # A prefix of an earlier version of this script marked itself ready once
    # it had its fonts mapped and its windows unmanaged.
    if [ -f "$WINEPREFIX/.vellary-ready" ]; then
        touch "$WINEPREFIX/.vellary-created" "$WINEPREFIX/.vellary-step-unmanaged_windows"
        rm -f "$WINEPREFIX/.vellary-ready"
    fi
    if [ ! -f "$WINEPREFIX/.vellary-created" ]; then
        echo "winenv: creating Wine prefix in $WINEPREFIX (once, about 20 seconds)" >&2
        wineboot -i >/dev/null 2>&1 </dev/null
        wineserver -w
        touch "$WINEPREFIX/.vellary-created"
    fi
    local step ran=
    for step in "${PREFIX_STEPS[@]}"; do
        [ -f "$WINEPREFIX/.vellary-step-$step" ] && continue
        # The environment's persistent server (of an earlier start) would never
        # end, and the wait below with it: a new step ends it first.
        [ -n "$ran" ] || wineserver -k >/dev/null 2>&1
        if "prefix_step_$step"; then
            touch "$WINEPREFIX/.vellary-step-$step"
            ran=1
        else
            echo "winenv: prefix step $step failed" >&2
        fi
    done
    # Registry changes reach the files when the server ends.
    [ -n "$ran" ] && wineserver -w
    return 0
}

# ---- processes --------------------------------------------------------------------

winenv_alive() { [ -s "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

winenv_start_display() {
    rm -f "$WINENV_STATE/user.display"
    if [ -n "${VELLARY_USER_DISPLAY:-}" ]; then
        echo "$VELLARY_USER_DISPLAY" >"$WINENV_STATE/user.display"
        return 0
    fi
    winenv_alive "$WINENV_STATE/xvfb.pid" && [ -s "$WINENV_STATE/xvfb.display" ] && return 0
    rm -f "$WINENV_STATE/xvfb.display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WINENV_STATE/xvfb.display" >/dev/null 2>&1 </dev/null &
    echo $! >"$WINENV_STATE/xvfb.pid"
    for _ in $(seq 50); do [ -s "$WINENV_STATE/xvfb.display" ] && break; sleep 0.1; done
    tr -d '\n ' <"$WINENV_STATE/xvfb.display" >"$WINENV_STATE/xvfb.tmp" && mv "$WINENV_STATE/xvfb.tmp" "$WINENV_STATE/xvfb.display"
}

# Wine's desktop process starts with the first program that uses windows and
# ends shortly after the last; a program that only holds the desktop keeps it
# for every program started until stop.
winenv_start_desktop_holder() {
    local holder="$VELLARY_BUILD/bin/DesktopHolder.exe"
    [ -f "$holder" ] || return 0
    winenv_alive "$WINENV_STATE/holder.pid" && return 0
    wine "$holder" >/dev/null 2>&1 </dev/null &
    echo $! >"$WINENV_STATE/holder.pid"
}

# The first process of a Wine session that loads the spooler refreshes the
# printer list from CUPS; test programs that load it at that same moment can
# find no printer. Load it once here, and wait until it is done.
winenv_warm_spooler() {
    local warmup="$VELLARY_BUILD/bin/SpoolerWarmup.exe"
    [ -f "$warmup" ] || return 0
    timeout 60 wine "$warmup" >/dev/null 2>&1 </dev/null || true
}

winenv_start_services() {
    local step
    for step in "${SERVICE_STEPS[@]}"; do
        "service_step_$step" || echo "winenv: service step $step failed" >&2
    done
    return 0
}

winenv_start_locked() {
    WINENV_SERVICE_NAME="${1:-}" winenv_start_services
    winenv_prepare_prefix
    winenv_start_display
    winenv_env "${1:-}"
    wineserver -p >/dev/null 2>&1 </dev/null
    # On a user's display the window manager manages the windows like any
    # other; on a private display there is none, and Wine draws the frames.
    if [ -n "${VELLARY_USER_DISPLAY:-}" ]; then winenv_set_managed Y; else winenv_set_managed N; fi
    # Start Wine's background processes now, with no terminal or pipe of a
    # test's to inherit.
    wineboot >/dev/null 2>&1 </dev/null
    winenv_start_desktop_holder
    winenv_warm_spooler
    touch "$WINENV_STATE/started"
}

winenv_start() {
    mkdir -p "$VELLARY_BUILD"
    winenv_env "${1:-}"
    mkdir -p "$WINENV_STATE"
    # Parallel test programs may each find the environment down: one starts
    # it, the others wait. What it starts must not inherit the lock (fd 9).
    (
        flock 9
        winenv_start_locked "${1:-}" 9>&-
    ) 9>"$WINENV_STATE/lock"
    winenv_env "${1:-}"
}

# Quick check for wine-run.sh: everything start makes is there and running.
winenv_running() {
    winenv_paths "${1:-}"
    [ -f "$WINENV_STATE/started" ] && [ -f "$WINENV_PREFIX/.vellary-created" ] &&
        { [ -s "$WINENV_STATE/user.display" ] || winenv_alive "$WINENV_STATE/xvfb.pid"; } &&
        { [ ! -f "$VELLARY_BUILD/bin/DesktopHolder.exe" ] || winenv_alive "$WINENV_STATE/holder.pid"; } &&
        { [ "$(winenv_name "${1:-}")" != test ] || [ -z "$(winenv_postgres_bin)" ] ||
          [ -f "$VELLARY_BUILD/winenv/postgres/data/postmaster.pid" ]; }
}

winenv_stop() {
    winenv_env "${1:-}"
    wineserver -k >/dev/null 2>&1 || true
    [ "$(winenv_name "${1:-}")" = test ] && winenv_stop_postgres
    local pid
    for pid in holder xvfb; do
        winenv_alive "$WINENV_STATE/$pid.pid" && kill "$(cat "$WINENV_STATE/$pid.pid")" 2>/dev/null
        rm -f "$WINENV_STATE/$pid.pid"
    done
    rm -f "$WINENV_STATE/xvfb.display" "$WINENV_STATE/user.display" "$WINENV_STATE/started"
}

case "${1:-env}" in
    env)    winenv_env "${2:-}" ;;
    start)  VELLARY_BUILD="$(mkdir -p "$2" && cd "$2" && pwd)"; winenv_start "${3:-}" ;;
    ensure) VELLARY_BUILD="$(mkdir -p "$2" && cd "$2" && pwd)"; winenv_running "${3:-}" || winenv_start "${3:-}" ;;
    stop)   VELLARY_BUILD="$(cd "$2" && pwd)"; winenv_stop "${3:-}" ;;
    scheduler) winenv_ensure_scheduler ;;
esac
