#!/usr/bin/env bash
# scripts/run for a game whose program is already running, as a person who follows the README
# may do: a first program runs in the background (offscreen), then scripts/run lays out the
# program folder again and starts a second program, which must come up and show its own message
# that the program is already running, not fail on the running executable. Run once with the
# same executable in the program folder and once with a running executable that the build has
# since replaced. Builds the Release program through scripts/run. Needs xvfb-run and xwininfo.
# Usage: run_beside_running.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
prog="$root/build/program-3d"
tmp="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# The desktop's opener does nothing: the first start opens the forum page through it.
mkdir -p "$tmp/bin"
printf '#!/bin/sh\nexit 0\n' > "$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
export PATH="$tmp/bin:$PATH"
unset ASAN_OPTIONS

fail() { echo "FAIL ($1): $2"; exit 1; }

# Waits until the program of PID holds the data folder of XDG_DATA_HOME: the settings file is
# installed there only after the lock is taken.
wait_for_first() {
  local what="$1" pid="$2" log="$3"
  for _ in $(seq 1 6000); do
    if compgen -G "$XDG_DATA_HOME/FernoData/Ferno/*/SET3DV90" >/dev/null; then return 0; fi
    if ! kill -0 "$pid" 2>/dev/null; then cat "$log"; fail "$what" "the first program ended"; fi
    sleep 0.2
  done
  fail "$what" "the first program did not start"
}

# scripts/run again, in a virtual desktop: it must keep running with the second program showing
# a message box (a dialog window with the program's title) and no main window.
second_run_is_refused() {
  local what="$1"
  TMP_FOLDER="$tmp" ROOT="$root" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    QT_QPA_PLATFORM=xcb "$ROOT/scripts/run" > "$TMP_FOLDER/second.log" 2>&1 & pid=$!
    shown=""
    for _ in $(seq 1 600); do
      if ! kill -0 "$pid" 2>/dev/null; then break; fi
      for w in $(xwininfo -root -tree | grep "\"三码组选\": (\"ferno\"" | awk "{print \$1}"); do
        if xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then shown=yes; fi
      done
      if [ -n "$shown" ]; then break; fi
      sleep 0.2
    done
    sleep 2
    main=""
    if xwininfo -root -tree | grep -q "福彩3D三码组选"; then main=yes; fi
    alive=""
    if kill -0 "$pid" 2>/dev/null; then alive=yes; fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if [ -z "$alive" ]; then echo "scripts/run ended:"; cat "$TMP_FOLDER/second.log"; exit 1; fi
    if [ -z "$shown" ]; then echo "the second program showed no message box"; exit 1; fi
    if [ -n "$main" ]; then echo "the second program opened its main window beside the first"; exit 1; fi
  ' || fail "$what" "the second start was not refused with its message"
  if grep -q "Text file busy" "$tmp/second.log"; then fail "$what" "scripts/run wrote into the running program"; fi
}

# 1. The program folder already holds the built executable, and it runs.
export XDG_DATA_HOME="$tmp/data1"
QT_QPA_PLATFORM=offscreen "$root/scripts/run" > "$tmp/first1.log" 2>&1 &
pids+=("$!")
wait_for_first "same executable" "$!" "$tmp/first1.log"
second_run_is_refused "same executable"
kill "${pids[0]}" 2>/dev/null || true
echo "the same executable: the second start showed its message"

# 2. The running executable is an older one: scripts/run puts the new one in its place.
export XDG_DATA_HOME="$tmp/data2"
cp "$root/build/release/ferno" "$prog/.ferno.old"
printf '\0' >> "$prog/.ferno.old"  # another file that runs as well
mv -f "$prog/.ferno.old" "$prog/ferno"
QT_QPA_PLATFORM=offscreen "$prog/ferno" > "$tmp/first2.log" 2>&1 &
pids+=("$!")
wait_for_first "a replaced executable" "$!" "$tmp/first2.log"
second_run_is_refused "a replaced executable"
cmp -s "$root/build/release/ferno" "$prog/ferno" || fail "a replaced executable" "the program folder kept the old one"
echo "a replaced executable: put in place beside the running one, the second start showed its message"
