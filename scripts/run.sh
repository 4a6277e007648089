#!/usr/bin/env bash
# Installs what is missing, builds the show and runs it: fullscreen, or 1280x720 with the argument w.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null
exec build/host/64k "$@"
