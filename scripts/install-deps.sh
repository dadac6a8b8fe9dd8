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
missing_of() {
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
  done
}
mapfile -t missing < <(missing_of "${packages[@]}")
mapfile -t missing_lean < <(missing_of "${lean_packages[@]}")
((${#missing[@]} + ${#missing_lean[@]})) || exit 0
give_up() {
  echo "Cannot install the missing Debian packages ($1); as root, run: apt-get install ${missing[*]} ${missing_lean[*]}" >&2
  exit 1
}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || give_up "no sudo"
  sudo -v || give_up "sudo refused"
  sudo_cmd=(sudo)
fi
install() { "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@" || give_up "apt-get install failed"; }
"${sudo_cmd[@]}" apt-get update || give_up "apt-get update failed"
if ((${#missing[@]})); then install "${missing[@]}"; fi
if ((${#missing_lean[@]})); then install --no-install-recommends "${missing_lean[@]}"; fi
