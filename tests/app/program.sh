#!/usr/bin/env bash
# The installed program, as a player meets it. Run under xvfb-run with the build folder as its argument.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$1" --component game --prefix "$scratch/installed" >/dev/null
cd "$scratch"
game=(installed/bin/ninefold --data-dir data)
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

refuses() {
    local said
    said=$(timeout 60 "${@:2}" 2>&1) && fail "started: ${*:2}"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "wanted one line about '$1', got: $said"
}

# It opens a window, saves, plays its sounds, takes a tap and closes cleanly, with no complaint, though the variable
# that asks a copy of it about the card is set.
NINEFOLD_ASK_CARD= SDL_AUDIODRIVER=dummy "${game[@]}" --window 540x960 2>said &
window=$(timeout 60 xdotool search --sync --onlyvisible --name Ninefold)
timeout 60 sh -c 'until [ -f data/player.dat ]; do sleep 0.1; done' || fail "nothing was saved"
xdotool mousemove --window "$window" 270 840 click 1 windowsize "$window" 400 900 sleep 0.5
kill $!
wait $! || fail "the game ended with $?: $(<said)"
if grep -v "signed in" said; then fail "the game complained"; fi

refuses "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "${game[@]}"
refuses "data directory" installed/bin/ninefold --data-dir said/data
rm installed/share/ninefold/assets/art/town/town.half.*
refuses "missing asset" "${game[@]}"
