#!/usr/bin/env bash
# Each program's executable carries its own program and family only, and is smaller
# than all programs linked into one.
#   family_symbols.sh ALL-IN-ONE PROGRAM...
set -euo pipefail
all=${1:?usage: family_symbols.sh ALL-IN-ONE PROGRAM...}
shift
if ! command -v nm >/dev/null 2>&1; then
  echo "nm is not installed: skipped"
  exit 77
fi

# The namespace of a program folder's profile and family (its name as a C identifier).
identifier() { sed -e 's/[^A-Za-z0-9]/_/g' -e 's/^[0-9]/_&/' <<<"$1"; }
# The V8 family's module and family code, and the PALCE V8 protocol and family.
v8_symbols='(^| )(gal16v8|gal_v8_family)::'
palce_symbols='(^| )(palce_v8|palce_v8_family)::'

status=0
all_size=$(stat -c %s "$all")
declare -A program_of  # a program folder's namespace -> its program
for program in "$@"; do
  program_of[$(identifier "$(basename "$program")")]=$(basename "$program")
done
for program in "$@"; do
  name=$(basename "$program")
  symbols=$(nm -C "$program")
  # Each program namespace the executable carries, once.
  while read -r space; do
    other_name=${program_of[$space]:-}
    if [ -n "$other_name" ] && [ "$other_name" != "$name" ]; then
      echo "$name carries the program $other_name"
      status=1
    fi
  done < <(grep -oE 'programs::[A-Za-z0-9_]+::' <<<"$symbols" | sort -u | sed -e 's/^programs:://' -e 's/::$//')
  case $name in
    gal16v8-pld | gal20v8-pld | palce16v8-pld | palce20v8-pld)
      grep -Eq "$v8_symbols" <<<"$symbols" || { echo "$name lacks its own family"; status=1; } ;;
    *)
      if grep -Eq "$v8_symbols" <<<"$symbols"; then
        echo "$name carries the V8 family"
        status=1
      fi ;;
  esac
  case $name in
    palce16v8-pld | palce20v8-pld)
      grep -Eq "$palce_symbols" <<<"$symbols" || { echo "$name lacks the PALCE protocol"; status=1; } ;;
    *)
      if grep -Eq "$palce_symbols" <<<"$symbols"; then
        echo "$name carries the PALCE protocol"
        status=1
      fi ;;
  esac
  size=$(stat -c %s "$program")
  if [ "$size" -ge "$all_size" ]; then
    echo "$name ($size bytes) is not smaller than all programs in one ($all_size bytes)"
    status=1
  fi
done
exit $status
