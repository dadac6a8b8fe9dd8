#!/usr/bin/env bash
# Two real games over a link of 100 ms round trip, 20 ms jitter and 2 % loss between two network namespaces
# (scripts/net-lab.sh): a whole match of two computer opponents ends alike on both sides, and a 10 s partition ends a
# match on both sides with the profiles kept. First the link itself is measured, so a lab that delays nothing cannot
# pass for one that does. Beside it, in a plain lab of its own, a match started from the menus: the joiner picks the
# host from the games its broadcast found. Needs root; where namespaces cannot be made, one line says so.
# Usage: scripts/ci/55-net-lab.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(cd "${1:-build}" && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "net lab: skipped: network namespaces need root"
  exit 0
fi
cmake --build "$build_dir" --target durnavel_net_lab_test >/dev/null
start=$(date +%s)
# Played in real time like the other, so it runs alongside; its output comes after the slow lab's.
menu_log=$(mktemp)
trap 'rm -f "$menu_log"' EXIT
bash scripts/net-lab.sh run -- "$build_dir/tests/durnavel_net_lab_test" --gtest_filter="NetLabMenuTest.*" \
  >"$menu_log" 2>&1 &
menu_lab=$!
trap 'kill "$menu_lab" 2>/dev/null; exit 130' INT TERM
status=0
bash scripts/net-lab.sh run --rtt 100 --jitter 20 --loss 2 -- bash -c '
  set -euo pipefail
  # Loss is measured by the games, not here: 50 pings would see it too rarely to tell.
  avg=$(ip netns exec "$NETLAB_HOST_NS" ping -c 20 -i 0.2 -q "$NETLAB_JOIN_ADDR" | sed -n "s|.*= [0-9.]*/\([0-9]*\).*|\1|p")
  echo "net lab: measured round trip ${avg:-none} ms"
  [ -n "$avg" ] && ((avg >= 80 && avg <= 160)) || { echo "net lab: the link does not hold 100 ms" >&2; exit 1; }
  "$0" --gtest_filter="NetLabTest.*" 2> >(grep -v "^_XSERVTrans\|^ALSA" >&2)
' "$build_dir/tests/durnavel_net_lab_test" || status=$?
menu_status=0
wait "$menu_lab" || menu_status=$?
grep -v "^_XSERVTrans\|^ALSA" "$menu_log" || true
if [ "$status" -eq 77 ] && [ "$menu_status" -eq 77 ]; then exit 0; fi
echo "net lab: $(($(date +%s) - start)) s"
if [ "$status" -ne 0 ]; then exit "$status"; fi
exit "$menu_status"
