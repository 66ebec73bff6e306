# A small harness for the main window's end-to-end checks: the real varnholt on a private X server
# (Xvfb), driven by xdotool, looked at through screenshots (ImageMagick).
#
# Environment: VARNHOLT_BIN (the program) and E2E_OUT (screenshots and logs), both set by ctest;
# E2E_SLOW scales every wait. A check exits 77 (skipped) when a tool is missing.
set -euo pipefail

W_DIR_OF_LIB="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
: "${VARNHOLT_BIN:=$W_DIR_OF_LIB/../../build-asan/bin/varnholt}"
: "${E2E_OUT:=$W_DIR_OF_LIB/../../build-asan/e2e}"
: "${E2E_SLOW:=1}"
W_APP=""
W_XVFB=""
W_DIR=""

w_log() { echo "[window e2e $(date +%H:%M:%S)] $*" >&2; }
w_fail() {
    w_log "FAIL: $*"
    exit 1
}

w_cleanup() {
    local rc=$?
    local pid
    for pid in $W_APP $W_XVFB; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ $rc -ne 0 ] && [ -f "$W_DIR/app.log" ]; then tail -n 20 "$W_DIR/app.log" >&2 || true; fi
    return $rc
}

# w_start NAME [WxHxD]: work folder with a private HOME, Xvfb on a free display, the program.
w_start() {
    local tool n
    for tool in Xvfb xdotool import convert compare; do
        command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
    done
    [ -x "$VARNHOLT_BIN" ] || w_fail "no program at $VARNHOLT_BIN"
    W_DIR="$(mkdir -p "$E2E_OUT" && cd "$E2E_OUT" && pwd)/$1"
    rm -rf "$W_DIR"
    mkdir -p "$W_DIR/home" "$W_DIR/runtime"
    chmod 700 "$W_DIR/runtime"
    export HOME="$W_DIR/home" XDG_RUNTIME_DIR="$W_DIR/runtime"
    export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    trap w_cleanup EXIT
    mkfifo "$W_DIR/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1600x1000x24}" -nolisten tcp 3>"$W_DIR/display" \
        >"$W_DIR/xvfb.log" 2>&1 &
    W_XVFB=$!
    read -r -t $((30 * E2E_SLOW)) n <"$W_DIR/display" || w_fail "Xvfb gave no display"
    export DISPLAY=":$n"
    QT_QPA_PLATFORM=xcb "$VARNHOLT_BIN" >"$W_DIR/app.log" 2>&1 &
    W_APP=$!
    w_log "varnholt on $DISPLAY, work folder $W_DIR"
}

# w_window PATTERN: the id of the program's visible window whose name matches, waiting for it.
w_window() {
    local end=$((SECONDS + 120 * E2E_SLOW)) id
    while [ $SECONDS -lt $end ]; do
        kill -0 "$W_APP" 2>/dev/null || w_fail "the program ended"
        id=$(xdotool search --onlyvisible --pid "$W_APP" --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.5
    done
    w_fail "no window $1"
}

w_settle() { sleep "$(( ${1:-2} * E2E_SLOW ))"; }

# w_size WIN: "W H" of a window.
w_size() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$WIDTH $HEIGHT"
}

w_click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }

# w_key WIN KEY...: keys to the window (there is no window manager: it is focused first).
w_key() {
    local win=$1
    shift
    xdotool windowraise "$win" windowfocus "$win"
    xdotool key --delay 60 "$@"
}

# w_shot NAME WIN: the window raised and captured into $W_DIR/NAME.png; prints the path.
w_shot() {
    xdotool windowraise "$2"
    sleep 0.3
    import -window "$2" "$W_DIR/$1.png"
    echo "$W_DIR/$1.png"
}

# w_pixel FILE X Y: "R,G,B" of a point.
w_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

w_expect_pixel() {
    local got
    got=$(w_pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || w_fail "pixel ($2,$3) of $(basename "$1") is $got, expected $4"
}

# w_same A B WxH+X+Y: whether a region of two screenshots is the same, pixel for pixel.
w_same() {
    convert "$1" -crop "$3" +repage "$W_DIR/region-a.png"
    convert "$2" -crop "$3" +repage "$W_DIR/region-b.png"
    local n
    n=$(compare -metric AE "$W_DIR/region-a.png" "$W_DIR/region-b.png" null: 2>&1 || true)
    [ "${n%% *}" = 0 ]
}
