#!/usr/bin/env bash
# A program's executable carries its own program and family only, and is smaller than
# all programs linked into one; the names of every program tell which namespaces are
# another program's.
#   family_symbols.sh ALL-IN-ONE PROGRAM NAME...
set -euo pipefail
usage="usage: family_symbols.sh ALL-IN-ONE PROGRAM NAME..."
all=${1:?$usage}
program=${2:?$usage}
shift 2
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
for other in "$@"; do
  program_of[$(identifier "$other")]=$other
done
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

# The code PATTERN names: carried by the programs listed after WHAT and by no other.
owned_by() {
  local pattern=$1 what=$2 owner=0 carried=0
  shift 2
  for o in "$@"; do [ "$o" = "$name" ] && owner=1; done
  grep -Eq "$pattern" <<<"$symbols" && carried=1
  if [ $owner = 1 ] && [ $carried = 0 ]; then
    echo "$name lacks $what"
    status=1
  elif [ $owner = 0 ] && [ $carried = 1 ]; then
    echo "$name carries $what"
    status=1
  fi
  return 0
}
owned_by "$v8_symbols" "the V8 family" gal16v8-pld gal20v8-pld palce16v8-pld palce20v8-pld
owned_by "$palce_symbols" "the PALCE protocol" palce16v8-pld palce20v8-pld

size=$(stat -c %s "$program")
if [ "$size" -ge "$all_size" ]; then
  echo "$name ($size bytes) is not smaller than all programs in one ($all_size bytes)"
  status=1
fi
exit $status
