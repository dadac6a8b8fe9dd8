#!/usr/bin/env bash
# Plays the end-to-end journeys and copies their pictures of the main menu, a match and the results screen into
# docs/screenshots/ for the README. Run after a build; the first argument is the build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
"$build_dir/tests/test_e2e" --gtest_filter='JourneyTest.*'
shots="$build_dir/screenshots/e2e"
mkdir -p docs/screenshots
# Without the files' time stamps, so an unchanged picture gives an unchanged file.
convert "$shots/journey_menu.png" -strip docs/screenshots/menu.png
convert "$shots/match_driven.png" -strip docs/screenshots/match.png
convert "$shots/results.png" -strip docs/screenshots/results.png
