#!/usr/bin/env bash
# Two test hosts in network namespaces of their own, joined by a bridge in a third ("the wire"), with a round trip,
# jitter and loss of our choosing, for running the game's two sides as if on two machines. Needs root.
#
#   scripts/net-lab.sh run [--rtt MS] [--jitter MS] [--loss PCT] -- COMMAND [ARG...]
#       makes the lab, runs COMMAND with NETLAB_HOST_NS, NETLAB_JOIN_NS, NETLAB_HOST_ADDR, NETLAB_JOIN_ADDR and
#       NETLAB_STATE set, then removes everything it made (also when COMMAND or the set-up fails) and exits with
#       COMMAND's status. Exit 77 with one line on standard error when namespaces cannot be made here.
#   scripts/net-lab.sh partition on|off    (from inside COMMAND) drops every packet between the hosts, or stops.
#   scripts/net-lab.sh loss PCT            (from inside COMMAND) each host drops PCT % of what it receives.
#
# The delay comes from vde_switch and wirefilter on the host's link, because this kernel has no netem: the host's
# veth sits on its own bridge with tap A, which vde_switch serves; wirefilter carries that switch's frames to tap B,
# which is on the wire's bridge. One wirefilter delays both directions, so it holds half the round trip each way.
# Loss and partitions are nftables rules inside the two hosts. The hosts have no default route, as on a network without
# a router (the menu match's LAN discovery relies on that).
set -euo pipefail

readonly HOST_ADDR=10.213.0.1
readonly JOIN_ADDR=10.213.0.2
readonly STOP_WAIT_TENTHS=50  # how long a process in the lab gets to end on SIGTERM before SIGKILL

die() { echo "net lab: $*" >&2; exit 1; }
in_ns() { local ns=$1; shift; ip netns exec "$ns" "$@"; }

require_state() { [ -n "${NETLAB_STATE:-}" ] && [ -d "$NETLAB_STATE" ] || die "'$1' works only inside 'run'"; }

set_partition() {
  require_state partition
  local ns
  for ns in "$NETLAB_HOST_NS" "$NETLAB_JOIN_NS"; do
    in_ns "$ns" nft delete table inet netlab_cut 2>/dev/null || true
    if [ "$1" = on ]; then
      in_ns "$ns" nft -f - <<'EOF'
table inet netlab_cut {
  chain input { type filter hook input priority -10; policy drop; iifname "lo" accept; }
  chain output { type filter hook output priority -10; policy drop; oifname "lo" accept; }
}
EOF
    fi
  done
}

set_loss() {
  require_state loss
  local percent=$1 ns
  [[ "$percent" =~ ^[0-9]+$ ]] && ((percent <= 100)) || die "loss must be a whole percentage, not '$percent'"
  for ns in "$NETLAB_HOST_NS" "$NETLAB_JOIN_NS"; do
    in_ns "$ns" nft delete table inet netlab_loss 2>/dev/null || true
    ((percent == 0)) && continue
    in_ns "$ns" nft -f - <<EOF
table inet netlab_loss {
  chain input { type filter hook input priority 0; policy accept; iifname "lo" accept; numgen random mod 100 < $percent drop; }
}
EOF
  done
}

# Ends every process still in the lab's namespaces (those COMMAND started there, vde_switch, wirefilter), then removes
# the namespaces and the state folder. Safe to run on a half-made lab.
teardown() {
  local ns pids tenth
  for ns in "${namespaces[@]}"; do
    [ -e "/run/netns/$ns" ] || continue
    pids=$(ip netns pids "$ns" 2>/dev/null || true)
    [ -n "$pids" ] && kill $pids 2>/dev/null || true
    for ((tenth = 0; tenth < STOP_WAIT_TENTHS; tenth++)); do
      [ -z "$(ip netns pids "$ns" 2>/dev/null)" ] && break
      sleep 0.1
    done
    pids=$(ip netns pids "$ns" 2>/dev/null || true)
    [ -n "$pids" ] && kill -KILL $pids 2>/dev/null || true
    ip netns delete "$ns" 2>/dev/null || echo "net lab: could not remove namespace $ns" >&2
  done
  [ -n "${state:-}" ] && rm -rf "$state"
}

# The wire's switch is a hub in the wire's namespace; wirefilter is started there too, so teardown finds both.
delay_host_link() {
  local half=$1 spread=$2
  ip -n "$wire" link set vhost nomaster
  ip -n "$wire" link add dhost type bridge
  ip -n "$wire" tuntap add dev tapa mode tap
  ip -n "$wire" tuntap add dev tapb mode tap
  ip -n "$wire" link set vhost master dhost
  ip -n "$wire" link set tapa master dhost
  ip -n "$wire" link set tapb master br0
  local dev
  for dev in dhost tapa tapb; do ip -n "$wire" link set "$dev" up; done
  in_ns "$wire" vde_switch --daemon --hub --tap tapa --sock "$state/switch" </dev/null >"$state/switch.log" 2>&1
  in_ns "$wire" setsid -f sh -c "sleep infinity | wirefilter -v '$state/switch:tap://tapb' -d $half+$spread" \
    </dev/null >"$state/wirefilter.log" 2>&1
}

# Both hosts answer once the wire carries frames (the vde pieces need a moment to attach).
wait_for_link() {
  local attempt
  for ((attempt = 0; attempt < 40; attempt++)); do
    in_ns "$host" ping -c 1 -W 1 -q "$JOIN_ADDR" >/dev/null 2>&1 && return 0
  done
  die "the hosts never reached each other (see $state/*.log)"
}

run_lab() {
  local rtt=0 jitter=0 loss=0
  while (($#)); do
    case $1 in
      --rtt) rtt=$2; shift 2 ;;
      --jitter) jitter=$2; shift 2 ;;
      --loss) loss=$2; shift 2 ;;
      --) shift; break ;;
      *) die "unknown option '$1'" ;;
    esac
  done
  (($#)) || die "run needs a command after --"
  [[ "$rtt$jitter" =~ ^[0-9]+$ ]] || die "--rtt and --jitter take whole milliseconds"
  local tool
  for tool in ip nft vde_switch wirefilter ping; do
    command -v "$tool" >/dev/null || die "$tool is missing (scripts/deps/netlab.txt lists its package)"
  done

  local id="dnl$$"
  wire="$id-wire" host="$id-host" join="$id-join"
  namespaces=()
  child=""
  trap teardown EXIT
  trap '[ -n "$child" ] && kill "$child" 2>/dev/null; exit 130' INT TERM
  if ! ip netns add "$wire" 2>"/tmp/$id.err"; then
    echo "net lab: skipped: network namespaces cannot be made here ($(head -c 200 "/tmp/$id.err"))" >&2
    rm -f "/tmp/$id.err"
    exit 77
  fi
  rm -f "/tmp/$id.err"
  namespaces=("$wire")
  ip netns add "$host" && namespaces+=("$host")
  ip netns add "$join" && namespaces+=("$join")
  state=$(mktemp -d "/tmp/$id.XXXXXX")

  ip -n "$wire" link add br0 type bridge
  ip -n "$wire" link set br0 up
  local ns side addr
  for side in host join; do
    ns=${!side}
    addr=$HOST_ADDR; [ "$side" = join ] && addr=$JOIN_ADDR
    ip -n "$wire" link add "v$side" type veth peer name eth0 netns "$ns"
    ip -n "$wire" link set "v$side" master br0
    ip -n "$wire" link set "v$side" up
    ip -n "$ns" link set lo up
    ip -n "$ns" addr add "$addr/24" dev eth0
    ip -n "$ns" link set eth0 up
  done
  if ((rtt > 0 || jitter > 0)); then delay_host_link $((rtt / 2)) $((jitter / 2)); fi

  export NETLAB_HOST_NS=$host NETLAB_JOIN_NS=$join NETLAB_HOST_ADDR=$HOST_ADDR NETLAB_JOIN_ADDR=$JOIN_ADDR
  export NETLAB_STATE=$state
  wait_for_link
  set_loss "$loss"
  # In the background: bash runs a trap only once a foreground child ends, and a signalled lab must come down at once.
  local status=0
  "$@" &
  child=$!
  wait "$child" || status=$?
  exit "$status"
}

case ${1:-} in
  run) shift; run_lab "$@" ;;
  partition) [[ "${2:-}" =~ ^(on|off)$ ]] || die "partition on|off"; set_partition "$2" ;;
  loss) [ -n "${2:-}" ] || die "loss PCT"; set_loss "$2" ;;
  *) sed -n '2,/^set -euo/p' "$0" | sed '$d' >&2; exit 2 ;;
esac
