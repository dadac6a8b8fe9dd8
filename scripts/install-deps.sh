#!/usr/bin/env bash
# Installs the Debian 12 packages of the named groups (scripts/deps/<group>.txt), only those that are missing. A group
# whose list has the line "# without recommends" gets only what its packages depend on.
set -euo pipefail
deps_dir="$(dirname "$0")/deps"
packages=()
lean_packages=()
for group in "${@:-build}"; do
  list="$deps_dir/$group.txt"
  mapfile -t group_packages < <(sed -e 's/#.*//' "$list" | tr -s ' \t' '\n' | sed '/^$/d')
  if grep -qx '# without recommends' "$list"; then
    lean_packages+=("${group_packages[@]}")
  else
    packages+=("${group_packages[@]}")
  fi
done
missing() {
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
  done
}
mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_lean_packages < <(missing "${lean_packages[@]}")
if ((${#missing_packages[@]} + ${#missing_lean_packages[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  if ((${#missing_packages[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing_packages[@]}"
  fi
  if ((${#missing_lean_packages[@]})); then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing_lean_packages[@]}"
  fi
fi
