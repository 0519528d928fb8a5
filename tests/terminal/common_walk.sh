#!/usr/bin/env bash
# Walks one program's common path in a tmux pane from its row of common_walks.tsv: the
# type chosen, a file a public tool made loaded, the operation with its result texts, the
# part read back, the buffer saved and compared with the tool's file. Skipped (77) when a
# tool the row names is missing.
#   common_walk.sh TABLE PROGRAM-NAME PATH-TO-PROGRAM
#
# A row's fields, tab-separated (an empty field is "-"):
#   program  environment  tools  make  type  load  operate  results  read  save  compare
# make and compare are shell commands run in the scratch directory, with this script's
# directory in $walk_dir. type, load, operate,
# read and save are steps split by " | ", each "KEYS > TEXT": the tmux keys sent (a word
# "=NAME" is typed as it stands), then the text awaited, or "@ready" for the main menu,
# "@rows N TEXT" for TEXT on N rows, "@gone TEXT" for TEXT to leave the screen, "@paged
# TEXT" through the pages of a listing. results
# are texts split by " | " that the screen shows once the operation's steps are done.
set -euo pipefail

table=${1:?usage: common_walk.sh TABLE PROGRAM-NAME PATH-TO-PROGRAM}
name=${2:?usage: common_walk.sh TABLE PROGRAM-NAME PATH-TO-PROGRAM}
program=$(realpath "${3:?usage: common_walk.sh TABLE PROGRAM-NAME PATH-TO-PROGRAM}")
. "$(dirname "${BASH_SOURCE[0]}")/tmux_pane.sh"

row=$(awk -F '\t' -v n="$name" '$1 == n' "$table")
[ -n "$row" ] || { echo "no row for $name in $table"; exit 1; }
[ "$(grep -c . <<<"$row")" -eq 1 ] || { echo "more than one row for $name"; exit 1; }
IFS=$'\t' read -r _ environment tools make type load operate results read save compare <<<"$row"
[ -n "$compare" ] || { echo "the row for $name has fewer than 11 fields"; exit 1; }

# "-" stands for an empty field.
field() { [ "$1" = - ] && echo "" || printf '%s' "$1"; }

# Splits a field on " | " into the array `parts`.
split_parts() {
  parts=()
  local rest=$1
  while [[ $rest == *" | "* ]]; do
    parts+=("${rest%%" | "*}")
    rest=${rest#*" | "}
  done
  [ -n "$rest" ] && parts+=("$rest")
  return 0
}

send() {
  local word
  for word in $1; do
    if [[ $word == =* ]]; then keys -l "${word#=}"; else keys "$word"; fi
  done
}

await() {
  local text=$1 count
  case $text in
    "") ;;
    @ready) ready ;;
    "@rows "*)
      text=${text#@rows }
      count=${text%% *}
      wait_rows "${text#* }" "$count"
      ;;
    "@gone "*) wait_gone "${text#@gone }" ;;
    "@paged "*) wait_paged "${text#@paged }" ;;
    *) wait_for "$text" ;;
  esac
}

# The steps of a field, in order.
walk() {
  local step
  split_parts "$(field "$1")"
  for step in "${parts[@]}"; do
    if [[ $step != *">"* ]]; then
      send "$step"
      continue
    fi
    send "${step%%>*}"
    step=${step#*>}
    await "${step# }"
  done
}

# shellcheck disable=SC2046
needs tmux $(field "$tools")
walk_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export walk_dir
pane_setup "walk-$name"
cd "$work"
# A make command that exits 77 names a missing tool: the walk is skipped.
if [ -n "$(field "$make")" ]; then
  made=0
  bash -c "set -euo pipefail; $make" >/dev/null || made=$?
  [ "$made" -ne 77 ] || exit 77
  [ "$made" -eq 0 ] || fail "the image could not be made"
fi

# shellcheck disable=SC2046
start_program "$program" $(field "$environment")
walk "$type"
walk "$load"
walk "$operate"
split_parts "$(field "$results")"
for text in "${parts[@]}"; do
  screen | grep -qF -- "$text" || fail "the operation shows \"$text\""
done
walk "$read"
walk "$save"
keys Q
wait_for "exit=0"
[ -z "$(field "$compare")" ] || bash -c "set -euo pipefail; $compare" || fail "the saved file differs: $compare"
echo PASS
