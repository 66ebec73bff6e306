#!/usr/bin/env bash
# The narration window opens right of the map with the chapter of the start date, follows time
# steps forward and backward across a chapter start, a command link clicked in it moves the date
# and the map, and the help page opens from the Help menu and the F1 key.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_narration
e2e_start_x
e2e_start_app
main=$(e2e_wait_main_window)
splash=$(e2e_splash_window)
if [ -n "$splash" ]; then
    e2e_key "$splash" Escape
    e2e_settle 1
fi

narr=""
for w in $(e2e_windows); do
    if [ "$w" != "$main" ] && [ "$w" != "$splash" ]; then narr=$w; fi
done
[ -n "$narr" ] || e2e_fail "no narration window"
read -r mx my mw mh <<<"$(e2e_geometry "$main")"
read -r nx ny nw nh <<<"$(e2e_geometry "$narr")"
e2e_log "main $mx $my ${mw}x$mh, narration $nx $ny ${nw}x$nh"
[ "$nx" -ge $((mx + mw)) ] || e2e_fail "the narration window is not right of the main window"
[ "$ny" -ge "$my" ] && [ "$nh" -lt "$mh" ] || e2e_fail "the narration window is not beside the map"

narr_area="${nw}x${nh}+${nx}+${ny}"
map_area="$((mw - 60))x$((mh - 120))+$((mx + 30))+$((my + 90))"
link_line="$((nw - 40))x18+$((nx + 2))+$((ny + nh - 19))"
start=$(e2e_shot start)
[ "$(e2e_distinct_colours "$start" "$narr_area")" -gt 8 ] || e2e_fail "the narration shows no page"

# Time steps: from 1830.9 to 1834.0, where the next chapter begins, and one step back.
e2e_key "$main" $(for _ in $(seq 31); do echo plus; done)
e2e_settle 3
forward=$(e2e_shot forward)
[ "$(e2e_region_diff "$start" "$forward" "$narr_area")" -gt 100 ] ||
    e2e_fail "the narration did not move on to the next chapter"
e2e_key "$main" minus
e2e_settle 2
back=$(e2e_shot back)
[ "$(e2e_region_diff "$forward" "$back" "$narr_area")" -gt 100 ] ||
    e2e_fail "the narration did not go back a chapter"

# A jump back to 1831 through a command link: the page's year links stand at the left of its
# paragraphs. Find a link by the link line: it shows text only while the pointer is over a link.
link_sum() { import -window root -crop "$link_line" png:- | md5sum; }
xdotool mousemove --window "$narr" $((nw - 19)) 30
sleep 0.5
blank=$(link_sum)
found=""
for y in 12 30 48 66 84 102 120; do
    for x in $(seq 10 8 $((nw - 40))); do
        xdotool mousemove --window "$narr" "$x" "$y"
        sleep 0.15
        if [ "$(link_sum)" != "$blank" ]; then
            found="$x $y"
            break 2
        fi
    done
done
[ -n "$found" ] || e2e_fail "no link found in the narration"
e2e_log "link at $found"
hover=$(e2e_shot hover)
read -r lx ly <<<"$found"
e2e_click "$narr" $((lx + 3)) "$ly"
e2e_settle 4
clicked=$(e2e_shot clicked)
[ "$(e2e_region_diff "$hover" "$clicked" "$map_area")" -gt 100 ] ||
    e2e_fail "the command link did not move the map"
[ "$(e2e_region_diff "$hover" "$clicked" "$narr_area")" -gt 100 ] ||
    e2e_fail "the command link did not move the narration"

# The help page: Help > Using Varnholt (File, Left to Help, Down to its first item).
e2e_click "$main" 20 10
e2e_settle 1
xdotool key --delay 200 Left Down Return
e2e_settle 3
help=$(e2e_shot help-menu)
[ "$(e2e_region_diff "$clicked" "$help" "$narr_area")" -gt 100 ] ||
    e2e_fail "Help > Using Varnholt did not show the help page"
# Window > Narrate brings the chapter back; F1 shows the help page again.
e2e_key "$main" ctrl+2
e2e_settle 3
chapter=$(e2e_shot chapter-again)
[ "$(e2e_region_diff "$help" "$chapter" "$narr_area")" -gt 100 ] ||
    e2e_fail "Window > Narrate did not bring the chapter back"
e2e_key "$main" F1
e2e_settle 3
f1=$(e2e_shot help-f1)
[ "$(e2e_region_diff "$chapter" "$f1" "$narr_area")" -gt 100 ] || e2e_fail "F1 showed no help page"
[ "$(e2e_region_diff "$help" "$f1" "$narr_area")" -lt 50 ] || e2e_fail "F1 showed another page"

e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
e2e_log "ok"
