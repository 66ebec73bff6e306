#!/usr/bin/env bash
# Full screen under a window manager (xfwm4), as users see it: the full-screen box takes the main
# window to the whole screen, and a press on an edge strip brings it back to its windowed size
# and place, wholly on the screen, so that the compass rose, the zoom control and the headline
# strip along its edges are seen again.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_fullscreen_wm
e2e_start_x 1600x1000x24
e2e_start_wm
settings_dir="$(e2e_settings_dir)"
mkdir -p "$settings_dir"
printf 'x0 = 9000\ny0 = 11000\ndate = 18150\nscalei = 15\nlang = en\n' \
    >"$settings_dir/com.brenlow.Meridane.2025B.txt"

e2e_start_app
main=$(e2e_wait_main_window)
splash=$(e2e_splash_window)
[ -z "$splash" ] || e2e_key "$splash" Escape
e2e_settle 1
read -r mx my mw mh <<<"$(e2e_geometry "$main")"
e2e_log "windowed: $mx $my $mw x $mh"
[ $((mx + mw)) -le 1600 ] && [ $((my + mh)) -le 1000 ] || e2e_fail "the window opened off the screen"
e2e_shot windowed-before >/dev/null

# Window > Options (Ctrl+3), then its full-screen box.
e2e_key "$main" ctrl+3
dlg="" end=$((SECONDS + 20 * E2E_SLOW))
while [ -z "$dlg" ] && [ $SECONDS -lt $end ]; do
    for w in $(e2e_windows); do
        read -r _ _ wd ht <<<"$(e2e_geometry "$w")"
        if [ "$wd" = 707 ] && [ "$ht" = 482 ]; then dlg=$w; fi
    done
    sleep 0.3
done
[ -n "$dlg" ] || e2e_fail "Window > Options showed no dialog"
e2e_settle 1
e2e_click "$dlg" 228 392
e2e_wait_geometry "$main" "0 0 1600 1000"
e2e_settle 2
e2e_shot fullscreen >/dev/null
e2e_log "full screen: $(e2e_geometry "$main")"

# A press on the top edge strip leaves full screen: the window comes back to its size and place.
xdotool mousemove 800 1 click 1
e2e_wait_geometry "$main" "$mx $my $mw $mh"
e2e_settle 2
shot=$(e2e_shot windowed-after)
e2e_log "windowed again: $(e2e_geometry "$main")"
[ "$(e2e_distinct_colours "$shot" "${mw}x${mh}+$mx+$my")" -gt 8 ] || e2e_fail "the window shows nothing"

# Once more, leaving by the box of the dialog, which the options button of the full-screen window
# (locked to its top right corner) shows again, the menu bar being hidden.
wait_dialog() {
    local end=$((SECONDS + 20 * E2E_SLOW))
    until e2e_windows | grep -qx "$dlg"; do
        [ $SECONDS -lt $end ] || e2e_fail "$1 showed no dialog"
        sleep 0.3
    done
    e2e_settle 1
}
e2e_key "$main" ctrl+3
wait_dialog "Window > Options"
e2e_click "$dlg" 228 392
e2e_wait_geometry "$main" "0 0 1600 1000"
e2e_settle 2
e2e_click "$main" $((1600 - 1000 + 815)) 36
wait_dialog "the options button"
e2e_shot fullscreen-dialog >/dev/null
e2e_click "$dlg" 228 392
e2e_wait_geometry "$main" "$mx $my $mw $mh"
e2e_settle 2
e2e_shot windowed-again >/dev/null
e2e_log "windowed after the box: $(e2e_geometry "$main")"

e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
e2e_log "ok"
