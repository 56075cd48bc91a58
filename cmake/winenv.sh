#!/usr/bin/env bash
# The Wine test environment, kept inside the build tree (never the user's own prefix).
#   source winenv.sh env          sets WINEPREFIX, WINEDEBUG, LANG and DISPLAY
#   winenv.sh start BUILD_DIR     creates the prefix, maps the Chinese fonts, starts
#                                 a persistent wineserver and an Xvfb display
#   winenv.sh stop BUILD_DIR      stops what start started
# Code page 936 comes from LANG=zh_CN.UTF-8 (the glibc locale must exist).

winenv_env() {
    export WINEPREFIX="$VELLARY_BUILD/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    export LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
    if [ -f "$VELLARY_BUILD/xvfb.display" ]; then
        export DISPLAY=":$(cat "$VELLARY_BUILD/xvfb.display")"
    fi
}

winenv_start() {
    mkdir -p "$VELLARY_BUILD"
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
