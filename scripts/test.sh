#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit tests, frames
# rendered offscreen, and the real show under Xvfb with PulseAudio. Then the
# sanitizer builds, each in a tree of its own: the unit tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the show with
# ThreadSanitizer for about 10 s under Xvfb with sound. SANITIZERS=0 skips
# those.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
(cd build && ctest --output-on-failure "$@")
[ "${SANITIZERS:-1}" = 0 ] && exit 0

# sanitized DIR KINDS TARGET...: configures and builds a sanitizer tree.
sanitized() {
  local dir=$1 kinds=$2
  shift 2
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$kinds" >/dev/null
  # The build runs instrumented generators of its own; their leaks at exit
  # are no matter.
  ASAN_OPTIONS=detect_leaks=0 cmake --build "$dir" -j"$(nproc)" --target "$@"
}

sanitized build-asan address,undefined unit_tests
# The GL driver is loaded for good: closing the last display unloads it
# otherwise, and what it still holds would be reported as leaked from an
# unknown module.
driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n1 || true)
LD_PRELOAD="${driver:+$(g++ -print-file-name=libasan.so) $driver}" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -L unit --output-on-failure

sanitized build-tsan thread zephol hud_reader
bash tests/tsan_show.sh build-tsan
