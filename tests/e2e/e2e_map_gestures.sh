#!/usr/bin/env bash
# The map under the mouse, as a user drives it: a click on a region shows the identification
# label beside the pointer; a drag moves the map with the pointer; the wheel zooms and zooms back;
# a press on the compass rose pans the map by 20 pixels. Each step is checked on screenshots.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_map_gestures
e2e_start_x 1600x1000x24
e2e_start_app
e2e_wait_window >/dev/null
e2e_settle 3

# The main window is the program's largest window (the splash is 600 x 245).
main="" area=0
for w in $(e2e_windows); do
    read -r _ _ wd ht <<<"$(e2e_geometry "$w")"
    if [ "$wd" = 600 ] && [ "$ht" = 245 ]; then
        xdotool key --window "$w" Escape 2>/dev/null || true
        continue
    fi
    if [ $((wd * ht)) -gt "$area" ]; then main=$w area=$((wd * ht)); fi
done
[ -n "$main" ] || e2e_fail "no main window"
e2e_settle 2
read -r WX WY WW WH <<<"$(e2e_geometry "$main")"
e2e_log "main window at $WX,$WY size ${WW}x$WH"
e2e_focus "$main"
e2e_settle 1

# Screen coordinates of a window point.
sx() { echo $((WX + $1)); }
sy() { echo $((WY + $1)); }

# The differing pixels of a region of screenshot A and a region of the same size of screenshot B
# (so that a shifted region can be compared); colours within 3 % count as equal.
shifted_diff() { # A B WxH+X+Y WxH+X2+Y2
    local n
    convert "$1" -crop "$3" +repage "$E2E_DIR/crop-a.png"
    convert "$2" -crop "$4" +repage "$E2E_DIR/crop-b.png"
    n=$(compare -metric AE -fuzz 3% "$E2E_DIR/crop-a.png" "$E2E_DIR/crop-b.png" null: 2>&1 || true)
    echo "${n%% *}"
}

frame="176,176,176" # the label's frame (ctlgrey1)
cx=$((WW / 2)) cy=$((WH / 2))

# 1. A click on a region: the label's frame runs from 2 pixels right of the pointer, its bottom
# row on the pointer's row and its top 21 rows above. Points on the sea or on a line name
# nothing, so a few points are tried.
labelled=""
for off in "0 0" "-120 -60" "150 80" "-200 100" "100 -120" "-60 160" "220 -40" "-240 -140"; do
    read -r ox oy <<<"$off"
    px=$((cx + ox)) py=$((cy + oy))
    xdotool mousemove "$(sx $px)" "$(sy $py)" click 1
    sleep 0.8
    shot=$(e2e_shot "click-$px-$py")
    if [ "$(e2e_pixel "$shot" "$(sx $((px + 2)))" "$(sy $py)")" = "$frame" ] &&
        [ "$(e2e_pixel "$shot" "$(sx $((px + 2)))" "$(sy $((py - 21)))")" = "$frame" ] &&
        [ "$(e2e_pixel "$shot" "$(sx $((px + 40)))" "$(sy $((py - 21)))")" = "$frame" ]; then
        labelled="$px,$py"
        break
    fi
done
[ -n "$labelled" ] || e2e_fail "no click showed the identification label"
e2e_log "label shown for a click at $labelled"
# The label fades out and is gone after about 5 seconds.
sleep 6
shot=$(e2e_shot label-gone)
[ "$(e2e_pixel "$shot" "$(sx $((px + 2)))" "$(sy $((py - 21)))")" != "$frame" ] ||
    e2e_fail "the label did not fade away"

# 2. A drag: the pointer is held a moment first (movement in the first quarter second of a press
# is lost), then moved by (80, 50); after the release the map stands shifted by the same amount.
before=$(e2e_shot drag-before)
x1=$((cx - 100)) y1=$((cy - 60))
xdotool mousemove "$(sx $x1)" "$(sy $y1)" mousedown 1
sleep 0.5
xdotool mousemove "$(sx $((x1 + 1)))" "$(sy $y1)" # the drag starts here
sleep 0.05
for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove "$(sx $((x1 + 1 + 10 * i)))" "$(sy $((y1 + 50 * i / 8)))"
    sleep 0.05
done
sleep 0.3
box="400x240"
# While the button is held the preview already shows the map shifted, on blank ground where
# it uncovers the picture.
preview=$(e2e_shot drag-preview)
moving=$(shifted_diff "$before" "$preview" "$box+$(sx $((cx - 250)))+$(sy $((cy - 150)))" \
    "$box+$(sx $((cx - 170)))+$(sy $((cy - 100)))")
xdotool mouseup 1
sleep 2
after=$(e2e_shot drag-after)
e2e_log "drag preview: $moving pixels differ from the shifted map"
[ "$moving" -lt 500 ] || e2e_fail "the preview did not follow the pointer ($moving pixels differ)"
same=$(shifted_diff "$before" "$after" "$box+$(sx $((cx - 250)))+$(sy $((cy - 150)))" \
    "$box+$(sx $((cx - 170)))+$(sy $((cy - 100)))")
unmoved=$(shifted_diff "$before" "$after" "$box+$(sx $((cx - 250)))+$(sy $((cy - 150)))" \
    "$box+$(sx $((cx - 250)))+$(sy $((cy - 150)))")
e2e_log "drag: $same pixels differ from the shifted map, $unmoved from the unmoved one"
[ "$same" -lt 2000 ] || e2e_fail "the map did not follow the drag ($same pixels differ)"
[ "$unmoved" -gt 5000 ] || e2e_fail "the map did not move ($unmoved pixels differ)"

# 3. The wheel: three steps closer change the map; three steps back give the map again.
before=$(e2e_shot wheel-before)
xdotool mousemove "$(sx $cx)" "$(sy $cy)"
for i in 1 2 3; do xdotool click 4; sleep 0.1; done
sleep 1.5
closer=$(e2e_shot wheel-closer)
mapbox="600x360+$(sx $((cx - 300)))+$(sy $((cy - 180)))"
changed=$(shifted_diff "$before" "$closer" "$mapbox" "$mapbox")
for i in 1 2 3; do xdotool click 5; sleep 0.1; done
sleep 1.5
back=$(e2e_shot wheel-back)
restored=$(shifted_diff "$before" "$back" "$mapbox" "$mapbox")
e2e_log "wheel: $changed pixels changed closer, $restored differ after zooming back"
[ "$changed" -gt 20000 ] || e2e_fail "the wheel did not zoom ($changed pixels changed)"
[ "$restored" -lt 3000 ] || e2e_fail "zooming back did not restore the map ($restored differ)"

# 4. The compass rose in the window's top right corner (found by its idle picture, below the
# menu bar): a press on its right sector pans the map 20 pixels, drawn at the release.
rose_pic="$(dirname "$VARNHOLT_BIN")/../Resources/btn0f.bmp"
[ -f "$rose_pic" ] || e2e_fail "no rose picture at $rose_pic"
xdotool mousemove "$(sx $cx)" "$(sy $cy)"
sleep 0.5
before=$(e2e_shot rose-before)
rose_top=""
convert "$rose_pic" "$E2E_DIR/rose.png"
for t in $(seq 0 60); do
    if [ "$(shifted_diff "$before" "$E2E_DIR/rose.png" "54x54+$(sx $((WW - 54)))+$(sy "$t")" \
        54x54+0+0)" = 0 ]; then
        rose_top=$t
        break
    fi
done
[ -n "$rose_top" ] || e2e_fail "no compass rose in the top right corner"
xdotool mousemove "$(sx $((WW - 54 + 45)))" "$(sy $((rose_top + 27)))" mousedown 1
sleep 0.3
xdotool mouseup 1
sleep 2
after=$(e2e_shot rose-after)
same=$(shifted_diff "$before" "$after" "$box+$(sx $((cx - 200)))+$(sy $((cy - 120)))" \
    "$box+$(sx $((cx - 220)))+$(sy $((cy - 120)))")
unmoved=$(shifted_diff "$before" "$after" "$box+$(sx $((cx - 200)))+$(sy $((cy - 120)))" \
    "$box+$(sx $((cx - 200)))+$(sy $((cy - 120)))")
e2e_log "rose: $same pixels differ from the map 20 pixels to the left, $unmoved from the unmoved"
[ "$same" -lt 2000 ] || e2e_fail "the rose did not pan by 20 pixels ($same pixels differ)"
[ "$unmoved" -gt 2000 ] || e2e_fail "the rose did not move the map ($unmoved pixels differ)"

e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
e2e_log "ok"
