#!/usr/bin/env bash
# Installs the Debian 12 packages of the named groups (scripts/deps/<group>.txt), only those that are missing.
set -euo pipefail
deps_dir="$(dirname "$0")/deps"
packages=()
for group in "${@:-build}"; do
  mapfile -t -O "${#packages[@]}" packages < <(sed -e 's/#.*//' "$deps_dir/$group.txt" | tr -s ' \t' '\n' | sed '/^$/d')
done
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi
