# Sourced by smoke.sh: the Linux game hosts and the released Windows game joins it over loopback, each seat a
# computer opponent, for one whole first-to-1 match, the joiner showing its own view only. Both must end it at the
# same step with the same state checksum and winner, as each says on standard error ("net: over ..."), and neither
# may lose the other on the way. Uses smoke.sh's answer_box, window_id, fail and $game, $linux_build, $work.

NETWORK_MATCH_BOUND_S=900  # a whole match takes two to five minutes of real time; this only stops a hang

# The first line of log $1 that starts with $2, or nothing.
log_line() { grep -a -m1 "^$2" "$1" 2>/dev/null || true; }

play_network_match() {
  local started=$SECONDS port host_pid joiner_pid host_end joiner_end
  port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  mkdir -p "$work/network-host"
  SDL_AUDIODRIVER=dummy "$linux_build/durnavel" --window --scale 1 --language sk --data "$linux_build/Data" \
    --profiles "$work/network-host/profiles.dat" --host "$port" --play-as "UI Predator" --wins 1 --detail low \
    > "$work/network-host.log" 2>&1 &
  host_pid=$!
  (cd "$game" && exec wine durnavel.exe --join "127.0.0.1:$port" --play-as "UI Robocop" --own-view) > "$work/network-joiner.log" 2>&1 &
  joiner_pid=$!
  answer_box "Start FullScreen?" Return
  while (( SECONDS - started < NETWORK_MATCH_BOUND_S )); do
    host_end=$(log_line "$work/network-host.log" "net: \(over\|ended\)")
    joiner_end=$(log_line "$work/network-joiner.log" "net: \(over\|ended\)")
    [ -n "$host_end" ] && [ -n "$joiner_end" ] && break
    kill -0 "$host_pid" 2>/dev/null && kill -0 "$joiner_pid" 2>/dev/null || break
    sleep 1
  done
  kill "$host_pid" "$joiner_pid" 2>/dev/null || true
  wait "$host_pid" "$joiner_pid" 2>/dev/null || true
  wineserver -k 2>/dev/null || true
  [[ $host_end == "net: over "* && $joiner_end == "net: over "* ]] ||
    fail "the network match did not end on both sides within $((SECONDS - started)) s (host: '$host_end', joiner: '$joiner_end'); logs:
$(cat "$work/network-host.log")
--
$(grep -av '^ALSA' "$work/network-joiner.log")"
  # Step, checksum and winner; what each machine waited and sent is its own.
  [ "${host_end%% waited=*}" = "${joiner_end%% waited=*}" ] ||
    fail "the Linux host and the Windows joiner ended apart: '$host_end' against '$joiner_end'"
  echo "windows smoke: both ended at ${host_end%% waited=*} in $((SECONDS - started)) s"
}
