#!/usr/bin/env bash
# Runs one command on a private X server (Xvfb) with a window manager
# (openbox), as a student's desktop has, and stops both afterwards. Each run
# takes a free display of its own, so that several can run at once.
set -euo pipefail

workdir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && wait "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb writes its display number once it accepts connections. Without
# -noreset the server resets whenever its last client leaves (the check
# below), and a window manager that connects meanwhile fails.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$workdir/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$workdir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$workdir/display")"
xdpyinfo >/dev/null

# The window manager is ready once it announces itself on the root window.
# A manager that fails to start is started again, a few times at most.
wm_ready() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null
}
for attempt in 1 2 3; do
  HOME="$workdir" openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    wm_ready && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  wm_ready && break
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
  wm_pid=""
  echo "openbox did not start (attempt $attempt):" >&2
  cat "$workdir/openbox.log" >&2
  sleep 0.5
done
[ -n "$wm_pid" ] || exit 1

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
exit "$status"
