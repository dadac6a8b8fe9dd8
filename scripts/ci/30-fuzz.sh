#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time from a seed corpus of the data generator's own
# files, plus every input kept under tests/fuzz/regressions/<target>/. Any crash, leak, overflow or hang (an input that takes
# over 10 s) fails the check and leaves the input in <build>/fuzz/artifacts; keep it under tests/fuzz/regressions/<target>/
# once fixed, so every later run tries it again.
# Usage: scripts/ci/30-fuzz.sh [build folder]; FUZZ_SECONDS sets the time per target (60), JOBS the build jobs.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=$(mkdir -p "${1:-build}" && cd "${1:-build}" && pwd)
seconds=${FUZZ_SECONDS:-60}
jobs=${JOBS:-$(nproc)}
fuzz_dir="$build_dir/fuzz"
CC=clang CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDURNAVEL_FUZZ=ON \
  -DDURNAVEL_TESTS=OFF >/dev/null
cmake --build "$fuzz_dir" -j"$jobs" --target tga_fuzzer profile_fuzzer packet_fuzzer
# The seeds come from the main build's data, so this tree builds no generator of its own.
cmake --build "$build_dir" --target durnavel_data >/dev/null

# Seeds: the generated pictures and one whose rows are no multiple of four bytes, and for the profile file the shipped empty file and records cut from those pictures
# (whole ones, a trailing fragment, and more than the table holds).
seeds="$fuzz_dir/seeds"
rm -rf "$seeds" && mkdir -p "$seeds/tga_fuzzer" "$seeds/profile_fuzzer" "$seeds/packet_fuzzer"
find "$build_dir/Data/Image" -name '*.tga' -exec cp {} "$seeds/tga_fuzzer/" \;
bash scripts/ci/lib/odd-rows-picture.sh >"$seeds/tga_fuzzer/odd-rows.tga"
cp "$build_dir/Data/profiles.dat" "$seeds/profile_fuzzer/empty"
picture="$build_dir/Data/Image/sk/PozadieO24RLE.tga"
for bytes in 392 980 47040; do head -c "$bytes" "$picture" >"$seeds/profile_fuzzer/$bytes"; done

# The profile target saves a file per input: on a memory file system its flushes to disk cost nothing.
if [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
status=0
# Packets: one of each kind, as the game sends them (printf writes the bytes; little-endian fields).
printf '\x01DRNV\x01\x00\x051.0.0\x01\x02\x03\x04\x05\x06\x07\x08' >"$seeds/packet_fuzzer/hello"
printf '\x02\x03abc\x01\x00\x00\x00\x05\x00\x00\x00\x02\x00\x00\x00\x01' >"$seeds/packet_fuzzer/ready"
printf '\x03\x05\x03\x01\x10\x20\x30\x40\x02\x2c\x01\x00\x00' >"$seeds/packet_fuzzer/start"
printf '\x04\x07\x00\x00\x00\x02\x00\x00\x00\x02\x03\x01\x02\x11' >"$seeds/packet_fuzzer/inputs"
printf '\x05\x40\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08' >"$seeds/packet_fuzzer/checksum"
printf '\x07\x03\x00abc' >"$seeds/packet_fuzzer/summary"
printf '\x08\x01\x02\x00' >"$seeds/packet_fuzzer/settings"
printf '\x09\x01\x10\x00\x00\x00' >"$seeds/packet_fuzzer/echo"
printf 'DRNVQ\x01\x00' >"$seeds/packet_fuzzer/discovery-request"
printf 'DRNVA\x01\x00\x38\x6d\x01\x02\x03\x04\x050.9.0' >"$seeds/packet_fuzzer/discovery-answer"
for target in tga_fuzzer profile_fuzzer packet_fuzzer; do
  corpus="$fuzz_dir/corpus/$target"
  artifacts="$fuzz_dir/artifacts/$target/"
  mkdir -p "$corpus" "$artifacts" "tests/fuzz/regressions/$target"
  log="$fuzz_dir/$target.log"
  echo "== $target for $seconds s"
  if ! "$fuzz_dir/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts" "$corpus" "$seeds/$target" "tests/fuzz/regressions/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    status=1
  fi
  grep -E '^Done [0-9]+ runs|stat::number_of_executed_units' "$log" || true
done
exit $status
