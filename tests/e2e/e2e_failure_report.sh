#!/usr/bin/env bash
# A failure no handler catches, here in the start-up (a string table longer than the state holds),
# ends in the report box "ERROR. Please notify Tamvik. ..." and, once it is dismissed, in a
# non-zero exit status.
source "$(dirname "$0")/lib.sh"
e2e_init e2e_failure_report
bin_dir=$(dirname "$VARNHOLT_BIN")
[ -x "$bin_dir/varnholt-resources" ] || e2e_fail "no varnholt-resources beside the program"

# The program finds its atlas in Resources/ beside its bin/ folder: a copy with a broken atlas.
mkdir -p "$E2E_DIR/prog/bin"
cp "$VARNHOLT_BIN" "$E2E_DIR/prog/bin/varnholt"
"$bin_dir/varnholt-resources" unpack "$bin_dir/../Resources" "$E2E_DIR/plain" >/dev/null
for i in $(seq 1 1100); do printf '"entry %d"\r\n' "$i"; done >>"$E2E_DIR/plain/de/varnstr.mit"
"$bin_dir/varnholt-resources" pack "$E2E_DIR/plain" "$E2E_DIR/prog/Resources" >/dev/null
VARNHOLT_BIN="$E2E_DIR/prog/bin/varnholt"

e2e_start_x
e2e_start_app
box=$(e2e_wait_window --name '^Varnholt$')
e2e_settle 2
shot=$(e2e_shot report)
read -r bx by bw bh <<<"$(e2e_geometry "$box")"
[ "$bw" != 600 ] || [ "$bh" != 245 ] || e2e_fail "the splash, not the report, is in front"
[ "$(e2e_distinct_colours "$shot" "${bw}x${bh}+$bx+$by")" -gt 2 ] || e2e_fail "the report box is empty"
e2e_key "$box" Return
e2e_wait_exit 60
[ "$E2E_STATUS" != 0 ] || e2e_fail "the program ended with status 0 after an unhandled failure"
e2e_log "ok (status $E2E_STATUS)"
