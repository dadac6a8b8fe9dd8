#!/usr/bin/env bash
# Network play's input delay, traffic and waiting steps at round trips of 0, 50, 100 and 200 ms, and at 100 ms with
# 20 ms jitter and 2 % loss: two real games, each seat a computer opponent, first to one win at low detail, in the
# namespaces of scripts/net-lab.sh (as root). A round plays every link once, all at the same time, so that the links
# of one round share the machine's load; the figures are medians over the rounds. The games report what they agreed
# and counted on their standard error ("net: started ...", "net: over ...").
# Usage: bench/net_lab_bench.sh [build folder] [rounds]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$(cd "${1:-build}" && pwd)
rounds=${2:-3}
links=("0 0 0" "50 0 0" "100 0 0" "200 0 0" "100 20 2")
readonly MATCH_WAIT_S=600  # a first-to-one match of the two computer opponents ends well within this

# One match across a lab; prints "delay step_ms rtt steps host_waited join_waited host_sent host_received
# host_key_ms join_key_ms host_key_max join_key_max host_datagrams_sent host_datagrams_received rtt_spread", or fails
# when the match did not end alike on both sides.
play_one() {
  local work=$1
  rm -rf "$work" && mkdir -p "$work"
  local game=("$build_dir/durnavel" --data "$build_dir/Data" --scale 1 --window --wins 1 --detail low)
  ip netns exec "$NETLAB_HOST_NS" "${game[@]}" --profiles "$work/host.dat" --play-as "UI Predator" --host \
    >"$work/host.txt" 2>&1 &
  local host=$!
  ip netns exec "$NETLAB_JOIN_NS" "${game[@]}" --profiles "$work/join.dat" --play-as "UI Robocop" \
    --join "$NETLAB_HOST_ADDR" >"$work/join.txt" 2>&1 &
  local join=$! second
  for ((second = 0; second < MATCH_WAIT_S; second++)); do
    grep -qs '^net: \(over\|ended\)' "$work/host.txt" && grep -qs '^net: \(over\|ended\)' "$work/join.txt" && break
    sleep 1
  done
  kill "$host" "$join" 2>/dev/null || true
  wait "$host" "$join" 2>/dev/null || true
  local started over joined
  started=$(grep -m1 '^net: started' "$work/host.txt" || true)
  over=$(grep -m1 '^net: over' "$work/host.txt" || true)
  joined=$(grep -m1 '^net: over' "$work/join.txt" || true)
  if [ -z "$over" ] || [ "${over%% waited=*}" != "${joined%% waited=*}" ]; then
    echo "net bench: a match did not end alike on both sides (see $work)" >&2
    return 1
  fi
  value() { sed -n "s/.* $1=\([0-9]*\).*/\1/p" <<<"$2"; }
  echo "$(value delay "$started") $(value step_ms "$started") $(value rtt "$started") $(value step "$over")" \
    "$(value waited "$over") $(value waited "$joined") $(value sent "$over") $(value received "$over")" \
    "$(value key_ms "$over") $(value key_ms "$joined") $(value key_max_ms "$over") $(value key_max_ms "$joined")" \
    "$(value datagrams_sent "$over") $(value datagrams_received "$over") $(value spread "$started")"
}
export -f play_one
export build_dir MATCH_WAIT_S

results=$(mktemp -d /tmp/net-bench.XXXXXX)
xvfb=""
pids=()
# A lab still running is ended too: each tears down its namespaces on TERM.
trap '((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$results"' EXIT
trap 'exit 130' INT TERM
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$results/display" 2>/dev/null &
xvfb=$!
for ((tenth = 0; tenth < 100; tenth++)); do [ -s "$results/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$results/display") SDL_AUDIODRIVER=dummy
echo "net bench: $rounds rounds; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores at the start"
for ((round = 0; round < rounds; round++)); do
  pids=()
  for ((i = 0; i < ${#links[@]}; i++)); do
    link=(${links[i]})
    bash scripts/net-lab.sh run --rtt "${link[0]}" --jitter "${link[1]}" --loss "${link[2]}" -- \
      bash -c 'play_one "$0" >"$0.line"' "$results/match$i" &
    pids+=($!)
  done
  for ((i = 0; i < ${#links[@]}; i++)); do
    wait "${pids[i]}" || { echo "net bench: link ${links[i]} failed" >&2; exit 1; }
    echo "${links[i]} $(cat "$results/match$i.line")" >>"$results/all"
  done
  pids=()
  echo "net bench: round $((round + 1)) done; load average $(cut -d' ' -f1-3 /proc/loadavg); per link D, rtt, spread," \
    "waited (both sides) of steps:"
  tail -n ${#links[@]} "$results/all" | awk '{ printf "  %s/%s/%s%%: D %s, rtt %s, spread %s, waited %d of %d\n", $1, $2, $3,
    $4, $6, $18, $8 + $9, 2 * $7 }'

done

# Per link, medians over the rounds: the agreed delay (steps, and ms) and its goal (half the link's round trip plus
# one step), the round trip the host measured and how much it varied, the time from a change of keys to the step that applies it (mean over
# both sides, and the longest), bytes a second each way over the match's steps as ENet counts them and with each
# datagram's 28 bytes of IP and UDP headers, and the steps that waited on either side.
printf '%-16s %3s %5s %5s %5s %6s %6s %7s %7s %7s %7s %7s %6s\n' "link rtt/jit/loss" "D" "D ms" "goal" "rtt" \
  "spread" "key ms" "key max" "out B/s" "in B/s" "out+IP" "in+IP" "waited"
for link in "${links[@]}"; do
  awk -v l="$link" '
    function median(a, n,   i, j, t) {
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    $1 " " $2 " " $3 == l {
      n++; step = $5; d[n] = $4; dm[n] = $4 * step; rtt[n] = $6; seconds = $7 * step / 1000
      w[n] = $8 + $9; o[n] = $10 / seconds; r[n] = $11 / seconds
      k[n] = ($12 + $13) / 2; km[n] = $14 > $15 ? $14 : $15
      oi[n] = ($10 + 28 * $16) / seconds; ri[n] = ($11 + 28 * $17) / seconds; sp[n] = $18
    }
    END {
      split(l, p, " ")
      printf "%-16s %3s %5s %5s %5s %6s %6s %7s %7.0f %7.0f %7.0f %7.0f %6s\n", p[1] "/" p[2] "/" p[3] "%",
        median(d, n), median(dm, n), p[1] / 2 + step, median(rtt, n), median(sp, n), median(k, n), median(km, n),
        median(o, n), median(r, n), median(oi, n), median(ri, n), median(w, n)
    }' "$results/all"
done
echo "net bench: load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
