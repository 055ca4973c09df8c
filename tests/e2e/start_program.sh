#!/usr/bin/env bash
# Starts the built program as a person would, on a fresh data home under Xvfb: lays out the
# program folder (the executable beside the shipped 3D installation), waits until the main
# window is on the screen, checks that the first run opened the forum page through the desktop,
# then ends the program by its PID.
# Usage: start_program.sh EXECUTABLE INSTALLATION_FOLDER
set -euo pipefail
exe="$1"
installation="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/program" "$tmp/data" "$tmp/bin"
cp "$exe" "$tmp/program/ferno"
cp -r "$installation/." "$tmp/program/"

# The desktop's opener records what it is asked to open.
cat > "$tmp/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$1" >> "$tmp/opened"
OPENER
chmod +x "$tmp/bin/xdg-open"

export PATH="$tmp/bin:$PATH" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
export TMP_FOLDER="$tmp"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$TMP_FOLDER/program/ferno" & pid=$!
  found=""
  for _ in $(seq 1 150); do
    if xwininfo -root -tree | grep -q "福彩3D三码组选"; then found=yes; break; fi
    if ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.2
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ -z "$found" ]; then echo "the main window did not appear"; exit 1; fi
  echo "the main window appeared"
'
if ! grep -q "^http://bbs.ferno.invalid/" "$tmp/opened" 2>/dev/null; then
  echo "the first run did not open the forum page"
  exit 1
fi
echo "the first run opened the forum page"
