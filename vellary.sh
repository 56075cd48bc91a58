#!/usr/bin/env bash
# One entry point for newcomers and CI:
#   ./vellary.sh run    installs what is missing, builds, and starts the program under Wine
#   ./vellary.sh test   installs what is missing, builds, and runs every test under Wine
#   ./vellary.sh build  installs what is missing and builds
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${VELLARY_BUILD:-$top/build}"
export VELLARY_BUILD="$build"
# Parallel jobs for the build and ctest (several checkouts may build at once).
jobs="${VELLARY_JOBS:-$(nproc)}"

packages=(cmake make g++-mingw-w64-x86-64-posix wine wine64 fonts-wine xvfb fonts-wqy-zenhei googletest
          locales x11-apps imagemagick cups cups-client printer-driver-cups-pdf
          poppler-utils unixodbc libsqliteodbc odbc-mdbtools tdsodbc odbc-postgresql postgresql
          dpkg-dev zbar-tools)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "vellary: installing ${missing[*]}"
        local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
    fi
    # Wine takes its ANSI code page (936) from the glibc locale zh_CN.UTF-8.
    if ! locale -a 2>/dev/null | grep -qi '^zh_CN.utf8$'; then
        local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
        $sudo sed -i 's/^# *zh_CN.UTF-8 UTF-8/zh_CN.UTF-8 UTF-8/' /etc/locale.gen
        grep -q '^zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
        $sudo locale-gen >/dev/null
    fi
}

# Zint's barcode encoder (its C backend, BSD licence) is built from Debian's
# source package: fetched once into build/ with the ordinary source client.
fetch_zint() {
    compgen -G "$build/zint-*/backend/library.c" >/dev/null && return 0
    local sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
    local apt=(apt-get -o DPkg::Lock::Timeout=900 -q)
    if ! apt-cache showsrc zint 2>/dev/null | grep -q '^Package: zint'; then
        if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
            local suite; suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
            echo "vellary: adding a deb-src entry for $suite (Zint's source package)"
            printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
                "$suite" | $sudo tee /etc/apt/sources.list.d/vellary-deb-src.sources >/dev/null
        fi
        $sudo "${apt[@]}" update
    fi
    mkdir -p "$build"
    (cd "$build" && "${apt[@]}" source zint)
}

configure_and_build() {
    fetch_zint
    cmake -S "$top" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
          -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j"$jobs"
}

case "${1:-}" in
    build)
        install_missing; configure_and_build ;;
    test)
        install_missing; configure_and_build
        # The test environment: its own prefix, wineserver and Xvfb display,
        # so the tests never touch a program started with `run`.
        "$top/cmake/winenv.sh" start "$build" test
        trap '"$top/cmake/winenv.sh" stop "$build" test' EXIT
        (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 300) ;;
    run)
        install_missing; configure_and_build
        # The program shows on the user's own display when there is one,
        # otherwise on a private Xvfb display.
        export VELLARY_USER_DISPLAY="${DISPLAY:-}"
        "$top/cmake/winenv.sh" start "$build" run
        trap '"$top/cmake/winenv.sh" stop "$build" run' EXIT
        source "$top/cmake/winenv.sh" env run
        if [ -z "$VELLARY_USER_DISPLAY" ]; then
            echo "vellary: no DISPLAY is set, so Vellary runs on the private X display $DISPLAY (1280x1024)."
            echo "  A screenshot of it:  xwd -root -silent -display $DISPLAY | convert xwd:- vellary.png"
            echo "  Stop the program:    close its window, press Ctrl+C here, or run: $top/cmake/winenv.sh stop $build run"
        fi
        wine "$build/bin/Vellary.exe" "${@:2}" ;;
    *)
        echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac
