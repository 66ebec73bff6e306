#!/usr/bin/env bash
# The time animation at speed 8 over the whole range and back, as a user runs it: at each zoom
# (set with Page Up and Page Down) the to-start glyph of the time control runs the map back to
# 1000.0, the to-end glyph forward to 2003.0 and the to-start glyph back again, all by one-tenth
# steps. Where it stops, the map is compared with the full drawing that the stop glyph makes of the
# same date: they may differ only in pockets of a few pixels (no patch of differing pixels larger
# than most_patch), and where the full drawing shows a colour the stepped map shows the same, but
# for a few seam pixels.
#
# E2E_ZOOMS lists the zoom steps to try (default "16", where the redraw has the most to repair; the
# program opens at 13). E2E_ZOOMS="10 13 16" runs the whole try, a minute a zoom in the sanitizer
# build; the test command keeps to one, as the in-process samples cover zooms 7 to 16.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_animation_steps
e2e_start_x
e2e_start_app
e2e_open_main_window
win=$E2E_WIN
menu=$E2E_MENU
date_box="64x24+20+$((menu + 13))"
# The map canvas, less a margin (the identification label and the headline may show at its top).
map_box="760x560+30+$((menu + 160))"
time_y=$((menu + 26))
to_start_x=121
to_end_x=217
stop_x=169
# A recoloured area is thousands of pixels; a seam the repair does not compare a few.
most_pixels=40
# The largest patch of differing pixels (four-neighbour connected): a pocket that no seed reaches.
most_patch=4
# The blank land of the map (the ground the full drawing leaves unfilled).
blank="srgb(198,194,184)"

shot() { e2e_shot "$1" "$win"; }
focus_map() { e2e_click "$win" 500 $((menu + 400)); }

# Runs the animation with one press of the time control and waits until the date field stops.
run_to() {
    local name=$1 x=$2 previous current n=0
    e2e_click "$win" "$x" "$time_y"
    e2e_settle 2
    previous=$(shot "$name-0")
    while :; do
        n=$((n + 1))
        [ "$n" -lt 200 ] || e2e_fail "the animation ($name) did not end"
        e2e_settle 3
        current=$(shot "$name-$n")
        [ "$(e2e_region_diff "$previous" "$current" "$date_box")" = 0 ] && break
        rm -f "$previous"
        previous=$current
    done
    echo "$current"
}

check_zoom() {
    local zoom=$1 key count i
    focus_map
    if [ "$zoom" -lt 13 ]; then key=Prior; count=$((13 - zoom)); else key=Next; count=$((zoom - 13)); fi
    for ((i = 0; i < count; i++)); do e2e_key "$win" "$key"; done
    e2e_settle 3
    run_to "z$zoom-start" $to_start_x >/dev/null
    local at_end stepped fresh again
    at_end=$(run_to "z$zoom-end" $to_end_x)
    stepped=$(run_to "z$zoom-back" $to_start_x)
    # The stop glyph draws the whole map anew at the same date.
    e2e_click "$win" $stop_x "$time_y"
    e2e_settle 3
    fresh=$(shot "z$zoom-fresh")
    [ "$(e2e_region_diff "$at_end" "$stepped" "$date_box")" != 0 ] ||
        e2e_fail "zoom $zoom: the animation did not come back from the end"
    local differ coloured largest
    differ=$(e2e_region_diff "$stepped" "$fresh" "$map_box")
    # The differing pixels where the full drawing is not blank land.
    convert "$stepped" "$fresh" -crop "$map_box" +repage -compose difference -composite \
        -threshold 0 "$E2E_DIR/z$zoom-differ.png"
    convert "$fresh" -crop "$map_box" +repage -fill white +opaque "$blank" -fill black \
        -opaque "$blank" "$E2E_DIR/z$zoom-coloured.png"
    coloured=$(convert "$E2E_DIR/z$zoom-differ.png" "$E2E_DIR/z$zoom-coloured.png" \
        -compose multiply -composite -format "%[fx:round(mean*w*h)]" info:)
    largest=$(convert "$E2E_DIR/z$zoom-differ.png" -define connected-components:verbose=true \
        -connected-components 4 null: | awk '$NF ~ /255/ && $4 > m { m = $4 } END { print m + 0 }')
    e2e_log "zoom $zoom: the stepped map and the full drawing differ in $differ pixels," \
        "$coloured of them where the full drawing shows a colour; the largest patch has $largest"
    [ "$coloured" -le "$most_pixels" ] ||
        e2e_fail "zoom $zoom: $coloured pixels of the stepped map show another colour than the full drawing"
    [ "$largest" -le "$most_patch" ] ||
        e2e_fail "zoom $zoom: a patch of $largest pixels of the stepped map differs from the full drawing"
    # Back to the opening zoom.
    focus_map
    if [ "$zoom" -lt 13 ]; then key=Next; else key=Prior; fi
    for ((i = 0; i < count; i++)); do e2e_key "$win" "$key"; done
    e2e_settle 2
}

for zoom in ${E2E_ZOOMS:-16}; do check_zoom "$zoom"; done
e2e_log "ok"
