#!/usr/bin/env bash
# The narration window opens right of the map with the chapter of the start date, follows time
# steps forward and backward across a chapter start, a command link clicked in it moves the date
# and the map, and the help page opens from the F1 key.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_narration
# The link search below knows where the generated atlas's chapters put their map links: the
# program runs from a copy beside that atlas.
bin_dir=$(dirname "$VARNHOLT_BIN")
mkdir -p "$E2E_DIR/prog/bin"
cp "$VARNHOLT_BIN" "$E2E_DIR/prog/bin/varnholt"
rm -rf "$E2E_DIR/prog/Resources"
cp -r "$bin_dir/../Resources-generated" "$E2E_DIR/prog/Resources"
VARNHOLT_BIN="$E2E_DIR/prog/bin/varnholt"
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

region_diff() { e2e_region_diff "$@"; }

narr_area="${nw}x${nh}+${nx}+${ny}"
map_area="$((mw - 60))x$((mh - 120))+$((mx + 30))+$((my + 90))"
strip_area="200x50+$mx+$((my + 20))"
link_line="$((nw - 40))x18+$((nx + 2))+$((ny + nh - 19))"
start=$(e2e_shot start)
[ "$(e2e_distinct_colours "$start" "$narr_area")" -gt 8 ] || e2e_fail "the narration shows no page"

# Time steps: from 1830.9 to 1834.0, where the next chapter begins, and one step back to the
# chapter before.
e2e_key "$main" $(for _ in $(seq 31); do echo plus; done)
e2e_settle 3
forward=$(e2e_shot forward)
[ "$(region_diff "$start" "$forward" "$narr_area")" -gt 100 ] ||
    e2e_fail "the narration did not move on to the next chapter"
e2e_key "$main" minus
e2e_settle 2
back=$(e2e_shot back)
[ "$(region_diff "$forward" "$back" "$narr_area")" -gt 100 ] ||
    e2e_fail "the narration did not go back a chapter"

# Window > Narrate shows the chapter of the year nearest to 1833.9 at that year's anchor: the
# paragraph of 1834 at the top. A command link of it is found by the link line, which shows
# text only while the pointer is over a link: its second line, then its first after the year.
e2e_key "$main" ctrl+2
e2e_settle 3
narrate=$(e2e_shot narrate)
[ "$(region_diff "$back" "$narrate" "$narr_area")" -gt 100 ] ||
    e2e_fail "Window > Narrate did not show the chapter of the year"
link_sum() { import -window root -crop "$link_line" png:- | md5sum; }
xdotool mousemove --window "$narr" $((nw - 19)) 30
sleep 1
blank=$(link_sum)
found=""
for y in 28 10; do
    for x in $(seq 60 10 $((nw - 60))); do
        xdotool mousemove --window "$narr" "$x" "$y"
        sleep 0.2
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
[ "$(region_diff "$hover" "$clicked" "$strip_area")" -gt 20 ] ||
    e2e_fail "the command link did not move the date"
# The link fits the map to a view region ("vr").
[ "$(region_diff "$hover" "$clicked" "$map_area")" -gt 100 ] ||
    e2e_fail "the command link did not move the map"
[ "$(region_diff "$hover" "$clicked" "$narr_area")" -gt 100 ] ||
    e2e_fail "the command link did not move the narration"

# The help page from the F1 key; Window > Narrate brings the chapter back.
e2e_key "$main" F1
e2e_settle 3
help=$(e2e_shot help)
[ "$(region_diff "$clicked" "$help" "$narr_area")" -gt 100 ] || e2e_fail "F1 showed no help page"
e2e_key "$main" ctrl+2
e2e_settle 3
chapter=$(e2e_shot chapter-again)
[ "$(region_diff "$help" "$chapter" "$narr_area")" -gt 100 ] ||
    e2e_fail "Window > Narrate did not bring the chapter back"

e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
e2e_log "ok"
