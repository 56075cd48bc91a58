#!/usr/bin/env bash
# The Wine test environment, kept inside the build tree (never the user's own prefix).
#   source winenv.sh env          sets WINEPREFIX, WINEDEBUG, LANG and DISPLAY
#   winenv.sh start BUILD_DIR     creates the prefix, maps the Chinese fonts, starts
#                                 a persistent wineserver and an Xvfb display
#   winenv.sh stop BUILD_DIR      stops what start started
# start also makes sure the CUPS PDF queue of the print tests exists (a machine-wide
# cupsd and queue, shared by every checkout, left running by stop).
# Code page 936 comes from LANG=zh_CN.UTF-8 (the glibc locale must exist).

winenv_env() {
    export WINEPREFIX="$VELLARY_BUILD/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
    # Where the CUPS PDF queue writes its files (read by the print tests).
    export VELLARY_PDF_DIR="$HOME/PDF"
    if [ -f "$VELLARY_BUILD/xvfb.display" ]; then
        export DISPLAY=":$(cat "$VELLARY_BUILD/xvfb.display")"
    fi
}

# The print tests' real printer: a CUPS PDF queue, made the default destination.
# Wine reads the printers from CUPS only in the first process of a session that
# loads the spooler, so this runs before any Wine process of the session starts.
# PDFs land in $HOME/PDF as "<document name>...job_<n>.pdf". Without CUPS
# (cupsd not installed) the print tests that need it skip.
winenv_print_queue() {
    local queue=VellaryPDF ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    command -v cupsd >/dev/null 2>&1 && [ -f "$ppd" ] || return 0
    if ! lpstat -r 2>/dev/null | grep -q "is running"; then
        # Installing cups does not start its scheduler here; it keeps running
        # for the other checkouts after stop.
        (cupsd -f </dev/null >/dev/null 2>&1 &)
        for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
    fi
    if ! lpstat -p "$queue" >/dev/null 2>&1; then
        lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" >/dev/null 2>&1
    fi
    lpadmin -d "$queue" >/dev/null 2>&1
    mkdir -p "$HOME/PDF"
}

# The database tests reach SQLite through Wine's odbc32 and the host's
# unixODBC: the driver "SQLite3" must be registered (the package usually does).
winenv_odbc_driver() {
    command -v odbcinst >/dev/null 2>&1 || return 0
    odbcinst -q -d -n SQLite3 >/dev/null 2>&1 && return 0
    local lib
    lib="$(ls /usr/lib/*/odbc/libsqlite3odbc.so 2>/dev/null | head -n1)"
    [ -n "$lib" ] || return 0
    printf '[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=%s\nSetup=%s\n' "$lib" "$lib" |
        odbcinst -i -d -r >/dev/null 2>&1 || true
}

winenv_start() {
    mkdir -p "$VELLARY_BUILD"
    winenv_print_queue
    winenv_odbc_driver
    winenv_env
    if [ ! -f "$WINEPREFIX/.vellary-ready" ]; then
        echo "winenv: creating Wine prefix in $WINEPREFIX"
        wineboot -i >/dev/null 2>&1 </dev/null
        wineserver -w
        local font="WenQuanYi Zen Hei"
        for name in "宋体" "SimSun" "新宋体" "NSimSun" "黑体" "SimHei"; do
            wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /d "$font" /f >/dev/null 2>&1
        done
        # Without a window manager Wine waits for one at every hide or destroy
        # of a managed top-level window; unmanaged windows need no such wait.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.vellary-ready"
    fi
    if [ ! -s "$VELLARY_BUILD/xvfb.display" ] || ! kill -0 "$(cat "$VELLARY_BUILD/xvfb.pid" 2>/dev/null)" 2>/dev/null; then
        rm -f "$VELLARY_BUILD/xvfb.display"
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$VELLARY_BUILD/xvfb.display" >/dev/null 2>&1 &
        echo $! >"$VELLARY_BUILD/xvfb.pid"
        for _ in $(seq 50); do [ -s "$VELLARY_BUILD/xvfb.display" ] && break; sleep 0.1; done
        tr -d '\n ' <"$VELLARY_BUILD/xvfb.display" >"$VELLARY_BUILD/xvfb.tmp" && mv "$VELLARY_BUILD/xvfb.tmp" "$VELLARY_BUILD/xvfb.display"
    fi
    winenv_env
    wineserver -p >/dev/null 2>&1 </dev/null
    # Start Wine's background processes now, with no terminal or pipe of a
    # test's to inherit.
    wineboot >/dev/null 2>&1 </dev/null
}

winenv_stop() {
    winenv_env
    wineserver -k >/dev/null 2>&1 || true
    if [ -f "$VELLARY_BUILD/xvfb.pid" ]; then
        kill "$(cat "$VELLARY_BUILD/xvfb.pid")" 2>/dev/null || true
        rm -f "$VELLARY_BUILD/xvfb.pid" "$VELLARY_BUILD/xvfb.display"
    fi
}

case "${1:-env}" in
    env)   winenv_env ;;
    start) VELLARY_BUILD="$(mkdir -p "$2" && cd "$2" && pwd)"; winenv_start ;;
    stop)  VELLARY_BUILD="$(cd "$2" && pwd)"; winenv_stop ;;
esac
