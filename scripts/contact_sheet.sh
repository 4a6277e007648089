#!/usr/bin/env bash
# Builds the tools and draws the whole show as one picture: a frame every
# 2 s from 0 to 338, drawn at 1280x720 and shrunk to 160x90 tiles, into
# build/contact_sheet.png. Extra arguments go to the tool (--every, --tile...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
exec build/tools/contact_sheet "$@" build/contact_sheet.png
