#!/bin/sh
# Prints the release's size and what it is made of, each part after
# compression as the release carries it.
#   release_size.sh RELEASE UNPACKED PACKED.lzma SHADER_HEADER
release=$1 unpacked=$2 packed=$3 header=$4
size() { wc -c < "$1" | tr -d ' '; }
xzsize() { xz --format=lzma -9e -c | wc -c | tr -d ' '; }
total=$(size "$release")
payload=$(( $(size "$packed") - 13 ))
# The minified texts as the program holds them, and the host's machine code.
shaders=$(sed -n '/_minified\[\] =/,/)GLSL";/p' "$header" | grep -v '_minified\[\] =' | xzsize)
text=$(mktemp)
objcopy -O binary --only-section=.text "$unpacked" "$text"
code=$(xzsize < "$text")
rm -f "$text"
echo "64k release: $total of 65536 bytes ($(( 100 * total / 65536 ))%), $(( 65536 - total )) to spare"
echo "  launcher and unpacker       $(( total - payload ))"
echo "  packed show                 $payload (of $(size "${packed%.lzma}") unpacked)"
echo "    host code        ~$code"
echo "    shader text      ~$shaders"
echo "    everything else  ~$(( payload - code - shaders ))"
