#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests, frames
# rendered offscreen, and the real show under Xvfb with PulseAudio.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd build
ctest --output-on-failure "$@"
