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
((${#missing[@]})) || exit 0
give_up() {
  echo "Cannot install the missing Debian packages ($1); as root, run: apt-get install ${missing[*]}" >&2
  exit 1
}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || give_up "no sudo"
  sudo -v || give_up "sudo refused"
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update || give_up "apt-get update failed"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}" || give_up "apt-get install failed"
