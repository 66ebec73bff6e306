#!/usr/bin/env bash
# The program starts on the shipped atlas with its splash, main window and menu bar; Ctrl+Q writes
# the settings file and ends it with status 0; the next start reads the file back (view, date,
# zoom and language) and the next quit writes the same values again.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_start_quit
e2e_start_x
settings="$(e2e_settings_dir)/com.brenlow.Meridane.2025B.txt"

# First start: no settings file, the defaults.
e2e_start_app
e2e_wait_main_window >/dev/null
shot=$(e2e_shot start-defaults)
# The splash window: frameless 600 x 245, showing the German picture, and the main window.
splash=$(e2e_splash_window)
[ -n "$splash" ] || e2e_fail "no 600 x 245 splash window"
main=$(e2e_main_window)
read -r sx sy _ _ <<<"$(e2e_geometry "$splash")"
colours=$(e2e_distinct_colours "$shot" "600x245+$sx+$sy")
[ "$colours" -gt 8 ] || e2e_fail "the splash shows no picture ($colours colours)"
# A click on the splash closes it (at the release).
e2e_click "$splash" 300 120
e2e_settle 2
for w in $(e2e_windows); do
    [ "$w" != "$splash" ] || e2e_fail "the splash is still open after a click"
done
shot=$(e2e_shot main-window)
# The menu bar: the top strip of the main window holds captions (more than its background).
read -r mx my mw _ <<<"$(e2e_geometry "$main")"
colours=$(e2e_distinct_colours "$shot" "${mw}x20+$mx+$my")
[ "$colours" -gt 2 ] || e2e_fail "the main window shows no menu captions ($colours colours)"

e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
[ -f "$settings" ] || e2e_fail "no settings file after Quit"
expected=$'x0 = 10500\ny0 = 12000\ndate = 18309\nscalei = 13\nlang = de'
[ "$(cat "$settings")" = "$expected" ] || e2e_fail "settings after the first quit: $(cat "$settings")"

# Second start: other values, read back and written again unchanged.
printf 'x0 = 9000\ny0 = 11000\ndate = 15005\nscalei = 15\nlang = en\n' >"$settings"
e2e_start_app
e2e_wait_main_window >/dev/null
e2e_shot start-english >/dev/null
main=$(e2e_main_window)
e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
expected=$'x0 = 9000\ny0 = 11000\ndate = 15005\nscalei = 15\nlang = en'
[ "$(cat "$settings")" = "$expected" ] || e2e_fail "settings after the second quit: $(cat "$settings")"
e2e_log "ok"
