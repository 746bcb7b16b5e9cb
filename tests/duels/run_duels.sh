#!/usr/bin/env bash
# A duel between two players, each with a data folder of their own: Mia sends her look
# (send.txt), her friend opens the code and answers it (take.txt), Mia opens the answer
# (answer.txt). Each step's last answer is the code the next one is given with --duel. The
# received name never reaches the taker's save file.
#   tests/duels/run_duels.sh WORKDIR GAME [GAME ARGS...]
# GAME is the game's command line: build/dressup, or node build-web/game/dressup-node.js.
# The steps' screenshots and shared cards are left in WORKDIR/shots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=${1:?usage: run_duels.sh WORKDIR GAME [ARGS...]}
shift
game=("$@")
rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)

step() {  # step NAME DATA [--duel CODE]: runs NAME.txt, prints its last answer's value
  local name=$1 data=$2
  shift 2
  if ! (cd "$work" && "${game[@]}" --headless --data-dir "$work/$data" --seed 1 "$@" --script "$here/$name.txt") \
      >"$work/$name.jsonl" 2>"$work/$name.log"; then
    echo "duel step $name failed:" >&2
    grep '"ok":false' "$work/$name.jsonl" >&2 || tail -n 5 "$work/$name.log" >&2
    exit 1
  fi
  tail -n 1 "$work/$name.jsonl" | sed -E 's/^.*"value":"([^"]*)".*$/\1/'
}

code=$(step send mia)
[[ $code =~ ^[0-9A-Z-]+$ ]] || { echo "send.txt made no code: $code" >&2; exit 1; }
answer=$(step take friend --duel "https://www.example.com/dressup-show/play/#duel=$code")
[[ $answer == *".$code" ]] || { echo "take.txt's answer does not answer $code: $answer" >&2; exit 1; }
if grep -q "Mia" "$work/friend/SavedGame.json"; then
  echo "the friend's save file holds the received name" >&2
  exit 1
fi
step answer mia --duel "$answer" >/dev/null
for who in mia friend; do
  [[ -f $work/$who/cache/sharedImage.png ]] || { echo "no card was shared in $who's game" >&2; exit 1; }
  cp "$work/$who/cache/sharedImage.png" "$work/shots/card_$who.png"
done
echo "duel: $code answered by ${answer%%.*}"
