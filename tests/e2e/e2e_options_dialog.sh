#!/usr/bin/env bash
# The options dialog as a user meets it: a person looked up with Location Date moves the map and
# the date; each colour scheme (EU membership last) recolours the map; a drag on the overview zooms the map; a PNG
# saved at the finest resolution holds the map and its caption band; the full-screen box takes
# the main window to full screen and back.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_options_dialog

diff_pixels() { e2e_region_diff "$@"; }
e2e_start_x 1600x1000x24
settings_dir="$(e2e_settings_dir)"
mkdir -p "$settings_dir"
settings="$settings_dir/com.brenlow.Meridane.2025B.txt"
printf 'x0 = 9000\ny0 = 11000\ndate = 20005\nscalei = 15\nlang = en\n' >"$settings"

e2e_start_app
e2e_wait_window >/dev/null
e2e_settle 3
# The splash is 600 x 245; the main window is the widest of the others (the narration window
# stands beside it).
main="" splash="" widest=0
for w in $(e2e_windows); do
    read -r _ _ wd ht <<<"$(e2e_geometry "$w")"
    if [ "$wd" = 600 ] && [ "$ht" = 245 ]; then
        splash=$w
    elif [ "$wd" -gt "$widest" ]; then
        main=$w widest=$wd
    fi
done
[ -n "$main" ] || e2e_fail "no main window"
[ -z "$splash" ] || e2e_key "$splash" Escape
e2e_settle 1

# Window > Options (Ctrl+3) shows the dialog, which the first drawing made hidden.
e2e_key "$main" ctrl+3
e2e_settle 2
dlg=""
for w in $(e2e_windows); do
    read -r _ _ wd ht <<<"$(e2e_geometry "$w")"
    if [ "$wd" = 707 ] && [ "$ht" = 482 ]; then dlg=$w; fi
done
[ -n "$dlg" ] || e2e_fail "Window > Options showed no 707 x 482 dialog"
# There is no window manager: put the dialog beside the main window's map.
xdotool windowmove --sync "$dlg" 880 500 2>/dev/null || xdotool windowmove "$dlg" 880 500
e2e_settle 1
e2e_shot dialog "$dlg" >/dev/null

read -r mx my mw mh <<<"$(e2e_geometry "$main")"
# The map: the main window below its control strip and left of the dialog; the date field: the
# window's top left corner.
map_region="$((860 - mx - 40))x$((mh - 140))+$((mx + 40))+$((my + 100))"
date_region="120x70+$mx+$my"
before=$(e2e_shot before)

# Colour schemes at 2000.5, when the EU has members: each row of the scheme popup in turn (grey,
# near-white, EU membership) recolours the map.
last=$before
for scheme in grey near-white eu; do
    e2e_click "$dlg" 534 452
    e2e_settle 1
    xdotool key --delay 150 Down Return
    e2e_settle 4
    shot=$(e2e_shot "$scheme")
    recoloured=$(diff_pixels "$last" "$shot" "$map_region")
    e2e_log "$scheme scheme: $recoloured map pixels changed"
    [ "$recoloured" -gt 1000 ] || e2e_fail "the $scheme scheme did not recolour the map"
    last=$shot
done
eu=$last
e2e_shot eu-dialog "$dlg" >/dev/null

# Query type "people" (row 0 of the popup), then Location Date.
e2e_click "$dlg" 238 23
e2e_settle 1
xdotool key --delay 150 Up Up Return
e2e_settle 2
e2e_shot people "$dlg" >/dev/null
e2e_click "$dlg" 260 322
e2e_settle 4
person=$(e2e_shot person)
moved=$(diff_pixels "$eu" "$person" "$map_region")
dated=$(diff_pixels "$eu" "$person" "$date_region")
e2e_log "person: $moved map pixels and $dated date-field pixels changed"
[ "$moved" -gt 1000 ] || e2e_fail "Location Date did not move the map ($moved pixels)"
[ "$dated" -gt 0 ] || e2e_fail "Location Date did not change the date field"

# A drag on the overview map zooms the main map to the box.
e2e_drag "$dlg" 470 250 520 260
e2e_settle 4
dragged=$(e2e_shot dragged)
zoomed=$(diff_pixels "$person" "$dragged" "$map_region")
e2e_log "overview drag: $zoomed map pixels changed"
[ "$zoomed" -gt 1000 ] || e2e_fail "the overview drag did not change the map"

# Finest resolution, then Save: the save dialog takes a path, the message is acknowledged.
png="$E2E_DIR/finest.png"
e2e_click "$dlg" 556 102
e2e_click "$dlg" 460 77
# A busy machine can take seconds to open the save dialog: type only once it is there.
e2e_wait_window --name 'Save' --timeout 60 >/dev/null
e2e_settle 1
e2e_shot save-dialog >/dev/null
xdotool key --delay 60 ctrl+a
xdotool type --delay 30 "$png"
xdotool key Return
for _ in $(seq 1 $((120 * E2E_SLOW))); do
    [ -s "$png" ] && break
    sleep 0.5
done
e2e_settle 2
e2e_shot saved-message >/dev/null
xdotool key Return
e2e_settle 2
[ -f "$png" ] || e2e_fail "no PNG file was saved"
read -r pw ph <<<"$(identify -format '%w %h' "$png")"
e2e_log "saved $pw x $ph"
[ $((pw % 4)) = 0 ] && [ $((ph % 4)) = 0 ] && [ "$pw" -gt 2000 ] ||
    e2e_fail "the finest picture is $pw x $ph, not four times a canvas"
band="$((pw - 2))x50+1+$((ph - 51))"
map_part="$((pw - 2))x$((ph - 60))+1+1"
[ "$(e2e_distinct_colours "$png" "$map_part")" -gt 8 ] || e2e_fail "the saved picture holds no map"
band_colours=$(e2e_distinct_colours "$png" "$band")
[ "$band_colours" -gt 1 ] || e2e_fail "the caption band holds no caption"
e2e_expect_pixel "$png" 0 0 0,0,0
e2e_expect_pixel "$png" $((pw - 1)) $((ph - 1)) 255,255,255
convert "$png" -crop "900x52+0+$((ph - 52))" +repage "$E2E_DIR/finest-caption.png"
convert "$png" -resize 25% "$E2E_DIR/finest-small.png"

# Full screen and back. Without a window manager the X server keeps the window's size, so the
# check looks at what the program does itself: the dialog and the narration window go away, and
# leaving brings the main window back to its place and size.
e2e_click "$dlg" 228 392
e2e_settle 3
e2e_shot fullscreen >/dev/null
visible=$(e2e_windows | wc -l)
e2e_log "full screen: $visible visible window(s), main $(e2e_geometry "$main")"
[ "$visible" = 1 ] || e2e_fail "full screen left $visible windows visible"
# The menu bar is hidden: the main window's options button (locked to its top right corner)
# brings the dialog back.
read -r _ _ fw _ <<<"$(e2e_geometry "$main")"
e2e_click "$main" $((fw - 1000 + 815)) 36
e2e_settle 2
[ "$(e2e_windows | grep -c "^$dlg\$" || true)" = 1 ] || e2e_fail "the options button showed no dialog"
e2e_click "$dlg" 228 392
e2e_settle 3
e2e_shot windowed >/dev/null
read -r bx by bw bh <<<"$(e2e_geometry "$main")"
[ "$bw $bh" = "$mw $mh" ] || e2e_fail "leaving full screen left the main window $bw x $bh, not $mw x $mh"

e2e_key "$main" ctrl+q
e2e_wait_exit 60
[ "$E2E_STATUS" = 0 ] || e2e_fail "Quit ended with status $E2E_STATUS"
grep -q '^date = 20005$' "$settings" && e2e_fail "the date was not moved: $(cat "$settings")"
e2e_log "settings at the end: $(tr '\n' ' ' <"$settings")"
e2e_log "ok"
