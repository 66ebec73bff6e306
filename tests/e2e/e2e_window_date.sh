#!/usr/bin/env bash
# The main window driven as a user drives it: the + and - keys step the date, a click on the step
# button steps it, a typed date with Return jumps there, the time control runs an animation that
# stops at the end of the range. Screenshots of the date field and of the map are compared.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_window_date
e2e_start_x
e2e_start_app
win=$(e2e_wait_main_window)
splash=$(e2e_splash_window)
[ -z "$splash" ] || e2e_key "$splash" Escape
e2e_settle 3

# Opening size: 60 % of the screen's width (the height holds the menu bar too).
read -r _ _ width height <<<"$(e2e_geometry "$win")"
[ "$width" = 960 ] || e2e_fail "window width $width, expected 960"
[ "$height" -ge 800 ] || e2e_fail "window height $height, expected at least 800"

# Where things are, in window coordinates: the content area lies below the menu bar.
menu=$((height - 800))
date_box="64x24+$((0 + 20))+$((menu + 13))"      # the date field
map_box="400x300+$((20 + 100))+$((menu + 54 + 100))" # a part of the map
step_x=15
time_y=$((menu + 26))

focus_map() { e2e_click "$win" 500 $((menu + 400)); }
shot() { e2e_shot "$1" "$win"; }
type_date() {
    e2e_click "$win" 50 $((menu + 25))
    xdotool key --delay 60 Delete
    xdotool type --delay 60 "$1"
    xdotool key --delay 60 Return
    e2e_settle 2
}
same() { [ "$(e2e_region_diff "$@")" = 0 ]; }

focus_map
e2e_settle 1
start=$(shot start)

# Three tenths forward by key, three back: the date field changes, then shows the start again.
e2e_key "$win" plus plus plus
e2e_settle 1
plus3=$(shot plus3)
same "$start" "$plus3" "$date_box" && e2e_fail "the + key did not change the date field"
e2e_key "$win" minus minus minus
e2e_settle 1
back=$(shot back)
same "$start" "$back" "$date_box" || e2e_fail "three - keys did not bring the date back"

# The step button: its upper part one tenth later (as one + key), its lower part back.
e2e_key "$win" plus
e2e_settle 1
plus1=$(shot plus1)
e2e_key "$win" minus
e2e_settle 1
e2e_click "$win" $step_x $((menu + 21))
e2e_settle 1
step=$(shot step)
same "$plus1" "$step" "$date_box" || e2e_fail "the step button did not step one tenth forward"
e2e_click "$win" $step_x $((menu + 32))
e2e_settle 1
stepback=$(shot stepback)
same "$start" "$stepback" "$date_box" || e2e_fail "the step button's lower part did not step back"

# A typed date with Return jumps: the date and the map change; typing the first date again
# shows the first date field again.
type_date 1712
jumped=$(shot jumped)
same "$start" "$jumped" "$date_box" && e2e_fail "the typed date did not change the date field"
same "$start" "$jumped" "$map_box" && e2e_fail "the jump did not change the map"
type_date 2003
end=$(shot end)
type_date 2002
e2e_settle 1
before_run=$(shot before_run)
same "$end" "$before_run" "$date_box" && e2e_fail "the jump to 2002 did not change the date field"

# The forward triangle of the time control: speed 3, ten tenths at 400 ms to the end of the range.
e2e_click "$win" 210 $time_y
e2e_settle 2
running=$(shot running)
same "$before_run" "$running" "$date_box" && e2e_fail "the animation did not move the date"
same "$end" "$running" "$date_box" && e2e_fail "the animation reached the end too early"
e2e_settle 6
stopped=$(shot stopped)
same "$end" "$stopped" "$date_box" || e2e_fail "the animation did not stop at 2003.0"
e2e_settle 2
again=$(shot again)
same "$stopped" "$again" "$date_box" || e2e_fail "the date still moves after the animation"
# The smallest window: the right-hand group moves left, the map canvas shrinks to 409 x 115 and
# the window's background shows between it and the right edge.
xdotool mousemove --window "$win" 200 $((menu + 120)) # off the buttons: they are drawn unlit
xdotool windowsize "$win" 450 $((200 + menu))
e2e_settle 3
small=$(shot small)
e2e_expect_pixel "$small" 300 $((menu + 14)) 176,176,176 # the zoom control's top edge, unlit
e2e_expect_pixel "$small" 440 $((menu + 100)) 32,32,32   # background right of the map
[ "$(e2e_pixel "$small" 30 $((menu + 100)))" != 32,32,32 ] || e2e_fail "no map in the small window"
e2e_log "ok"
