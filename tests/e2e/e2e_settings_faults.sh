#!/usr/bin/env bash
# The settings file where it cannot be written or read as a file:
# - on a full disk (a small tmpfs as the settings folder; needs root, skipped otherwise) Quit shows
#   a message box, ends with status 0 once it is dismissed, and leaves the old file whole;
# - a named pipe under the settings name does not hang the start: a message box, then the main
#   window; the Quit after it reports the pipe nobody reads and leaves it a pipe.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_settings_faults
if [ "$(id -u)" != 0 ]; then
    echo "skipped: mounting a tmpfs needs root"
    exit 77
fi
dir="$(e2e_settings_dir)"
settings="$dir/com.brenlow.Meridane.2025B.txt"
mkdir -p "$dir"
if ! mount -t tmpfs -o size=64k tmpfs "$dir"; then
    echo "skipped: no tmpfs could be mounted"
    exit 77
fi
cleanup_mount() {
    local rc=$?
    e2e_cleanup || true
    umount -l "$dir" 2>/dev/null || true
    exit $rc
}
trap cleanup_mount EXIT

# wait_box: the id of a message box: a window titled Varnholt that is not the splash and was not
# on the screen when before_box ran (the narration window bears the same title).
shown_before=""
before_box() { shown_before=" $(e2e_windows | tr '\n' ' ') "; }
wait_box() {
    local end=$((SECONDS + 120 * E2E_SLOW)) w x y wd ht
    while [ $SECONDS -lt $end ]; do
        e2e_app_running || e2e_fail "the program ended while waiting for a message box"
        for w in $(xdotool search --onlyvisible --pid "$APP_PID" --name '^Varnholt$' 2>/dev/null || true); do
            [[ "$shown_before" != *" $w "* ]] || continue
            read -r x y wd ht <<<"$(e2e_geometry "$w")"
            if [ "$wd" != 600 ] || [ "$ht" != 245 ]; then
                echo "$w"
                return 0
            fi
        done
        sleep 0.5
    done
    e2e_fail "no message box within $((120 * E2E_SLOW))s"
}

e2e_start_x

# 1. A full disk: the old settings stay whole.
old=$'x0 = 9000\ny0 = 11000\ndate = 15005\nscalei = 15\nlang = en'
printf '%s\n' "$old" >"$settings"
yes filler >"$dir/filler" 2>/dev/null || true
e2e_start_app
main=$(e2e_wait_main_window)
before_box
e2e_key "$main" ctrl+q
box=$(wait_box)
e2e_settle 1
e2e_shot full-disk-message >/dev/null
e2e_key "$box" Return
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
[ "$(cat "$settings")" = "$old" ] || e2e_fail "settings after a save on a full disk: $(cat "$settings")"
for f in "$dir"/.*partial; do
    [ ! -e "$f" ] || e2e_fail "a temporary file is left: $f"
done
rm -f "$dir/filler" "$settings"

# 2. A named pipe under the settings name: the start goes on, the quit does not hang.
mkfifo "$settings"
shown_before=" "
e2e_start_app
box=$(wait_box)
e2e_settle 1
e2e_shot pipe-message >/dev/null
e2e_key "$box" Return
main=$(e2e_wait_main_window)
e2e_shot pipe-main-window >/dev/null
before_box
e2e_key "$main" ctrl+q
box=$(wait_box)
e2e_shot pipe-quit-message >/dev/null
e2e_key "$box" Return
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
[ -p "$settings" ] || e2e_fail "the pipe was replaced"
e2e_log "ok"
