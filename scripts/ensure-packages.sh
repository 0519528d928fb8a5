#!/usr/bin/env bash
# Installs the Debian packages of the named lists that are missing (as root), or names
# them and fails (as any other user).
#   scripts/ensure-packages.sh build [test]   scripts/packages-build.txt, scripts/packages-test.txt
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [[ $# -lt 1 ]]; then
  echo "usage: scripts/ensure-packages.sh build [test]" >&2
  exit 2
fi
wanted=()
for list in "$@"; do
  if [[ ! -f $here/packages-$list.txt ]]; then
    echo "ensure-packages.sh: no package list named $list" >&2
    exit 2
  fi
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -v '^#' "$here/packages-$list.txt" | sed '/^$/d')
done
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0
if [[ $(id -u) -eq 0 ]]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
