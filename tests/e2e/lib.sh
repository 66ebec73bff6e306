# End-to-end checks of the desktop program: the real varnholt on a private X server (Xvfb),
# driven by xdotool, looked at through screenshots (ImageMagick). Source it from a check script:
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init my_check              # work folder, private HOME, cleanup trap
#   e2e_start_x                    # Xvfb on a free display
#   e2e_start_wm                   # optional: a window manager (xfwm4), as users have one
#   e2e_start_app                  # varnholt in the background (APP_PID)
#   main=$(e2e_wait_main_window)   # waits for the main window (its largest window)
#   e2e_open_main_window           # or: that, the splash closed, E2E_WIN and E2E_MENU set
#   e2e_splash_window              # the 600 x 245 splash, if open
#   e2e_key "$main" ctrl+q
#   e2e_wait_exit 60               # its exit status in E2E_STATUS
#
# Environment (ctest sets both; by hand they default to the asan build tree of this checkout):
#   VARNHOLT_BIN  the program         E2E_OUT  folder for screenshots and logs
# A check exits 77 (skipped) when Xvfb, xdotool or ImageMagick are missing.
#
# Every helper fails the check (exit non-zero, message on stderr) when its step fails; the trap
# always ends the program and the X server.

set -euo pipefail

E2E_LIB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
: "${VARNHOLT_BIN:=$E2E_LIB_DIR/../../build-asan/bin/varnholt}"
: "${E2E_OUT:=$E2E_LIB_DIR/../../build-asan/e2e}"
# The sanitizer build is slow: every wait scales with this factor.
: "${E2E_SLOW:=1}"

APP_PID=""
XVFB_PID=""
WM_PID=""
WM_BUS_PID=""
E2E_STATUS=""
E2E_DIR=""
E2E_WIN=""
E2E_MENU=""

e2e_log() { echo "[e2e $(date +%H:%M:%S)] $*" >&2; }
e2e_fail() {
    e2e_log "FAIL: $*"
    exit 1
}

e2e_require() {
    local tool
    for tool in Xvfb xdotool import convert compare; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is missing (bash tools/setup.sh installs it)"
            exit 77
        fi
    done
    [ -x "$VARNHOLT_BIN" ] || e2e_fail "no program at $VARNHOLT_BIN"
}

# e2e_init NAME: a fresh work folder $E2E_OUT/NAME with a private HOME and XDG folders, so that
# the settings file of the check never touches the user's; installs the cleanup trap.
e2e_init() {
    e2e_require
    E2E_DIR="$(mkdir -p "$E2E_OUT" && cd "$E2E_OUT" && pwd)/$1"
    rm -rf "$E2E_DIR"
    mkdir -p "$E2E_DIR/home" "$E2E_DIR/runtime"
    chmod 700 "$E2E_DIR/runtime"
    export HOME="$E2E_DIR/home"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
    export XDG_DATA_DIRS=/usr/local/share:/usr/share XDG_CONFIG_DIRS=/etc/xdg
    # Leaks are the unit tests' business; here the program's exit status must be its own.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    trap e2e_cleanup EXIT
    e2e_log "work folder $E2E_DIR"
}

# The folder that holds the program's settings file under the private HOME.
e2e_settings_dir() { echo "$XDG_DATA_HOME/Varnholt"; }

# e2e_start_x [WxHxD]: Xvfb on the first free display (it picks and reports the number itself).
e2e_start_x() {
    local screen="${1:-1600x1000x24}" fifo="$E2E_DIR/displayfd" n
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$fifo" \
        >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! read -r -t $((30 * E2E_SLOW)) n <"$fifo"; then
        e2e_fail "Xvfb reported no display (see $E2E_DIR/xvfb.log)"
    fi
    rm -f "$fifo"
    export DISPLAY=":$n"
    unset WAYLAND_DISPLAY
    e2e_log "Xvfb on $DISPLAY ($screen)"
}

# e2e_start_wm: the window manager xfwm4 on the X server (exit 77, skipped, when it is missing);
# waits until it manages the screen. xfwm4 brings no fonts, so the pictures of names stay those
# of the checks without it. Its output goes to $E2E_DIR/wm.log.
e2e_start_wm() {
    [ -n "${DISPLAY:-}" ] || e2e_fail "e2e_start_x first"
    if ! command -v xfwm4 >/dev/null 2>&1; then
        echo "skipped: xfwm4 is missing (bash tools/setup.sh installs it)"
        exit 77
    fi
    # xfwm4 keeps its settings in xfconf, which it reaches over a session bus of its own.
    local bus
    bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) ||
        e2e_fail "no session bus for xfwm4"
    WM_BUS_PID=$(echo "$bus" | sed -n 2p)
    DBUS_SESSION_BUS_ADDRESS=$(echo "$bus" | sed -n 1p) \
        xfwm4 --compositor=off --sm-client-disable >"$E2E_DIR/wm.log" 2>&1 &
    WM_PID=$!
    local end=$((SECONDS + 30 * E2E_SLOW))
    # The desktops are a window manager's: the X server alone has none.
    until xdotool get_num_desktops >/dev/null 2>&1; do
        kill -0 "$WM_PID" 2>/dev/null || e2e_fail "xfwm4 ended (see $E2E_DIR/wm.log)"
        [ $SECONDS -lt $end ] || e2e_fail "xfwm4 did not start within $((30 * E2E_SLOW))s"
        sleep 0.2
    done
    e2e_log "xfwm4 manages $DISPLAY"
}

# e2e_wait_geometry WIN "X Y W H" [S]: waits (default 20 s) until the window has that geometry
# (a "-" for any value); fails with the last one seen.
e2e_wait_geometry() {
    local w=$1 want=$2 timeout=$((${3:-20} * E2E_SLOW)) got end i ok
    local -a wa ga
    read -r -a wa <<<"$want"
    end=$((SECONDS + timeout))
    while :; do
        got=$(e2e_geometry "$w")
        read -r -a ga <<<"$got"
        ok=1
        for i in 0 1 2 3; do
            [ "${wa[$i]}" = - ] || [ "${wa[$i]}" = "${ga[$i]}" ] || ok=0
        done
        [ $ok = 1 ] && return 0
        [ $SECONDS -lt $end ] || e2e_fail "the window is at $got, not at $want within ${timeout}s"
        sleep 0.2
    done
}

# e2e_start_app [ARGS...]: the program on the X server, its output in $E2E_DIR/app.log.
e2e_start_app() {
    [ -n "${DISPLAY:-}" ] || e2e_fail "e2e_start_x first"
    QT_QPA_PLATFORM=xcb "$VARNHOLT_BIN" "$@" >>"$E2E_DIR/app.log" 2>&1 &
    APP_PID=$!
    E2E_STATUS=""
    e2e_log "varnholt started (pid $APP_PID)"
}

e2e_app_running() { [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; }

# e2e_wait_window [xdotool search args...] [--timeout S]: the id of the first visible window of
# the program that matches (default: any), waiting for it. Example: --name '^Varnholt$'.
e2e_wait_window() {
    local timeout=$((120 * E2E_SLOW)) args=() ids
    while [ $# -gt 0 ]; do
        if [ "$1" = --timeout ]; then
            timeout=$(($2 * E2E_SLOW))
            shift 2
        else
            args+=("$1")
            shift
        fi
    done
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        e2e_app_running || e2e_fail "the program ended while waiting for a window (log: $E2E_DIR/app.log)"
        ids=$(xdotool search --onlyvisible --pid "$APP_PID" "${args[@]}" 2>/dev/null || true)
        if [ -n "$ids" ]; then
            echo "$ids" | head -n 1
            return 0
        fi
        sleep 0.5
    done
    e2e_fail "no window ${args[*]} within ${timeout}s"
}

# e2e_windows: the ids of all visible windows of the program, one a line (maybe none).
e2e_windows() { xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true; }

# e2e_geometry WIN: prints "X Y W H" of a window on the screen.
e2e_geometry() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# e2e_splash_window: the id of the program's visible splash window (600 x 245), or nothing.
e2e_splash_window() {
    local w x y wd ht
    for w in $(e2e_windows); do
        read -r x y wd ht <<<"$(e2e_geometry "$w")"
        if [ "$wd" = 600 ] && [ "$ht" = 245 ]; then
            echo "$w"
            return 0
        fi
    done
}

# e2e_main_window: the id of the program's largest visible window other than the splash (the main
# window: the narration window and the dialogs beside it are smaller).
e2e_main_window() {
    local w x y wd ht best="" area=0
    for w in $(e2e_windows); do
        read -r x y wd ht <<<"$(e2e_geometry "$w")"
        if [ "$wd" = 600 ] && [ "$ht" = 245 ]; then continue; fi
        if [ $((wd * ht)) -gt "$area" ]; then
            area=$((wd * ht))
            best=$w
        fi
    done
    [ -n "$best" ] || e2e_fail "no main window"
    echo "$best"
}

# e2e_wait_main_window [S]: waits (default 180 s) until the program shows a window other than the
# splash (the main window opens once the atlas is loaded), lets it paint, and prints its id.
e2e_wait_main_window() {
    local timeout=$((${1:-180} * E2E_SLOW)) end w x y wd ht
    end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        e2e_app_running || e2e_fail "the program ended before its main window opened (log: $E2E_DIR/app.log)"
        for w in $(e2e_windows); do
            read -r x y wd ht <<<"$(e2e_geometry "$w")"
            if [ "$wd" != 600 ] || [ "$ht" != 245 ]; then
                sleep "$((2 * E2E_SLOW))"
                e2e_main_window
                return 0
            fi
        done
        sleep 0.5
    done
    e2e_fail "no main window within ${timeout}s"
}

# e2e_open_main_window [S]: waits for the main window, closes the splash if it is open and lets
# the map paint (S seconds, default 3); sets E2E_WIN to the main window's id and E2E_MENU to the
# height of the menu bar above the window's 800 pixels of content.
e2e_open_main_window() {
    local splash height
    E2E_WIN=$(e2e_wait_main_window)
    splash=$(e2e_splash_window)
    [ -z "$splash" ] || e2e_key "$splash" Escape
    e2e_settle "${1:-3}"
    read -r _ _ _ height <<<"$(e2e_geometry "$E2E_WIN")"
    E2E_MENU=$((height - 800))
}

# e2e_focus WIN: keyboard focus to the window (there is no window manager to activate it).
e2e_focus() {
    xdotool windowraise "$1" windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# e2e_click WIN X Y [BUTTON]: a click at window coordinates.
e2e_click() {
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

# e2e_drag WIN X1 Y1 X2 Y2: press at the first point, move in steps, release at the second.
e2e_drag() {
    local w=$1 x1=$2 y1=$3 x2=$4 y2=$5 i
    xdotool mousemove --window "$w" "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$w" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.05
    done
    xdotool mouseup 1
}

# e2e_key WIN KEY...: key presses (xdotool names: ctrl+q, Return, e, plus) to the focused window.
e2e_key() {
    local w=$1
    shift
    e2e_focus "$w"
    xdotool key --delay 60 "$@"
}

# e2e_type WIN TEXT: typed text.
e2e_type() {
    e2e_focus "$1"
    xdotool type --delay 60 "$2"
}

# e2e_settle [S]: lets the program paint (scaled by E2E_SLOW).
e2e_settle() { sleep "$(( ${1:-2} * E2E_SLOW ))"; }

# e2e_shot NAME [WIN]: a screenshot of the whole screen (or of one window) to $E2E_DIR/NAME.png;
# prints the file's path.
e2e_shot() {
    local file="$E2E_DIR/$1.png"
    if [ $# -ge 2 ]; then
        import -window "$2" "$file"
    else
        import -window root "$file"
    fi
    echo "$file"
}

# e2e_pixel FILE X Y: the colour at a point as "R,G,B" in decimal.
e2e_pixel() {
    convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# e2e_expect_pixel FILE X Y R,G,B: fails unless the point has exactly that colour.
e2e_expect_pixel() {
    local got
    got=$(e2e_pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || e2e_fail "pixel ($2,$3) of $(basename "$1") is $got, expected $4"
}

# e2e_region_diff A B WxH+X+Y: the number of differing pixels between the same region of two
# screenshots (0 = equal).
e2e_region_diff() {
    # Through files: ImageMagick's policy may refuse to read /dev/fd.
    local n
    convert "$1" -crop "$3" +repage "$E2E_DIR/region-a.png"
    convert "$2" -crop "$3" +repage "$E2E_DIR/region-b.png"
    n=$(compare -metric AE "$E2E_DIR/region-a.png" "$E2E_DIR/region-b.png" null: 2>&1 >/dev/null || true)
    echo "${n%% *}"
}

# e2e_distinct_colours FILE [WxH+X+Y]: how many different colours a screenshot (region) holds;
# a window that painted nothing has one.
e2e_distinct_colours() {
    if [ $# -ge 2 ]; then
        convert "$1" -crop "$2" +repage -unique-colors -format '%w' info:
    else
        convert "$1" -unique-colors -format '%w' info:
    fi
}

# e2e_wait_exit [S]: waits for the program to end; its exit status lands in E2E_STATUS. Fails
# when it is still running after S seconds.
e2e_wait_exit() {
    local timeout=$((${1:-60} * E2E_SLOW)) end
    end=$((SECONDS + timeout))
    while e2e_app_running && [ $SECONDS -lt $end ]; do sleep 0.3; done
    e2e_app_running && e2e_fail "the program still runs after ${timeout}s"
    set +e
    wait "$APP_PID"
    E2E_STATUS=$?
    set -e
    APP_PID=""
    e2e_log "varnholt ended with status $E2E_STATUS"
}

# e2e_stop_app: ends the program if it still runs (TERM, then KILL).
e2e_stop_app() {
    if e2e_app_running; then
        kill "$APP_PID" 2>/dev/null || true
        local i
        for i in $(seq 1 50); do
            e2e_app_running || break
            sleep 0.1
        done
        e2e_app_running && kill -9 "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
    APP_PID=""
}

e2e_cleanup() {
    local rc=$?
    e2e_stop_app
    if [ -n "$WM_PID" ]; then
        kill "$WM_PID" 2>/dev/null || true
        wait "$WM_PID" 2>/dev/null || true
        WM_PID=""
    fi
    if [ -n "$WM_BUS_PID" ]; then
        kill "$WM_BUS_PID" 2>/dev/null || true
        WM_BUS_PID=""
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
    if [ $rc -ne 0 ] && [ -n "$E2E_DIR" ] && [ -f "$E2E_DIR/app.log" ]; then
        e2e_log "program log (last lines):"
        tail -n 30 "$E2E_DIR/app.log" >&2 || true
    fi
    return $rc
}
