#!/usr/bin/env bash
# Builds one program (its progress and any error shown) and starts it in this terminal,
# on the simulated programmer unless DEVPROG_PORT says otherwise.
#   scripts/run.sh PROGRAM [ARGS...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SUITE_BUILD_DIR:-$top/build}
if [[ $# -lt 1 || -z $1 ]]; then
  echo "usage: scripts/run.sh PROGRAM [ARGS...]" >&2
  exit 2
fi
program=$1; shift

# The programs: the folders of programs/ with a CMakeLists.txt.
names=()
for folder in "$top"/programs/*/; do
  [[ -f $folder/CMakeLists.txt ]] && names+=("$(basename "$folder")")
done
if ! printf '%s\n' "${names[@]}" | grep -qxF -- "$program"; then
  echo "run.sh: no program named $program" >&2
  # The names holding it, else those fewest edits away.
  nearest=$(printf '%s\n' "${names[@]}" | awk -v word="$program" '
    function distance(a, b,    i, j, la, lb, d, cost) {
      la = length(a); lb = length(b)
      for (i = 0; i <= la; i++) d[i, 0] = i
      for (j = 0; j <= lb; j++) d[0, j] = j
      for (i = 1; i <= la; i++)
        for (j = 1; j <= lb; j++) {
          cost = substr(a, i, 1) != substr(b, j, 1)
          d[i, j] = d[i - 1, j] + 1
          if (d[i, j - 1] + 1 < d[i, j]) d[i, j] = d[i, j - 1] + 1
          if (d[i - 1, j - 1] + cost < d[i, j]) d[i, j] = d[i - 1, j - 1] + cost
        }
      return d[la, lb]
    }
    BEGIN { word = tolower(word); best = -1 }
    {
      if (word != "" && index($0, word)) { held[++h] = $0; next }
      n = distance(word, $0)
      if (best < 0 || n < best) { best = n; k = 0 }
      if (n == best) near[++k] = $0
    }
    END {
      if (h) for (i = 1; i <= h && i <= 6; i++) print held[i]
      else for (i = 1; i <= k && i <= 6; i++) print near[i]
    }')
  echo "run.sh: the nearest: $(echo "$nearest" | paste -sd ' ' | sed 's/ /, /g')" >&2
  exit 2
fi

echo "run.sh: building $program in $build" >&2
if ! "$top/scripts/build.sh" --programs --target "$program" >&2; then
  echo "run.sh: the build of $program failed (the errors are above)" >&2
  exit 1
fi
exec "$build/bin/$program" "$@"
