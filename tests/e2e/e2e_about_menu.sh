#!/usr/bin/env bash
# The menu bar works with the mouse and the keyboard: Help > About (reached from the File menu
# with the arrow keys) opens the splash picture as the about box, which stays until a key closes
# it.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_about_menu
e2e_start_x
e2e_start_app
e2e_wait_main_window >/dev/null
splash=$(e2e_splash_window)
[ -n "$splash" ] || e2e_fail "no splash window"
main=$(e2e_main_window)
e2e_key "$splash" Escape
e2e_settle 1
[ "$(e2e_windows | grep -c "^$splash\$" || true)" = 0 ] || e2e_fail "a key did not close the splash"

# Wide enough for the whole menu bar.
xdotool windowsize --sync "$main" 1000 700 || true
e2e_settle 1
# File is the first menu; Left wraps round to Help; Up wraps round to its last item, About.
e2e_click "$main" 20 10
e2e_settle 1
e2e_shot file-menu >/dev/null
xdotool key --delay 200 Left Up Return
e2e_settle 2
about=$(e2e_splash_window)
e2e_shot about >/dev/null
[ -n "$about" ] || e2e_fail "Help > About opened no about box"
e2e_key "$about" space
e2e_settle 1
[ "$(e2e_windows | grep -c "^$about\$" || true)" = 0 ] || e2e_fail "a key did not close the about box"
e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
e2e_log "ok"
