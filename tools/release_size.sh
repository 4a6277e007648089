#!/bin/sh
# Prints the release's size and what it is made of, each part after
# compression as the release carries it, and what unpacking costs.
#   release_size.sh RELEASE UNPACKED SHOW PAYLOAD_HEADER SHADER_HEADER PACK_PAYLOAD
release=$1 unpacked=$2 show=$3 payload_header=$4 header=$5 pack=$6
size() { wc -c < "$1" | tr -d ' '; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The bytes of a payload header's array; a part's size packed on its own.
payload_bytes() { sed -n '/payload\[\]/,$p' "$1" | tr -cd , | wc -c | tr -d ' '; }
packed_size() { "$pack" "$1" "$work/part.h" && payload_bytes "$work/part.h"; }
total=$(size "$release")
payload=$(payload_bytes "$payload_header")
# The minified texts as the program holds them, and the host's machine code.
sed -n '/_minified\[\] =/,/)GLSL";/p' "$header" | grep -v '_minified\[\] =' > "$work/shaders"
shaders=$(packed_size "$work/shaders")
objcopy -O binary --only-section=.text "$unpacked" "$work/text"
code=$(packed_size "$work/text")
# Unpacking alone: a file-size limit stops the launcher at writing the show
# (and without a display the show would stop at once). Its processor time
# (user and system) and its peak memory.
unpacking=$( (trap '' XFSZ; ulimit -f 8; DISPLAY= /usr/bin/time -f '%e %U %S %M' "$release") 2>&1 | tail -n 1 |
  awk '{ printf "%d ms of processor time (%d ms on the clock), %d MB", ($2 + $3) * 1000, $1 * 1000, $4 / 1024 }')
# The second prompt says "STILL 35 KBS FREE...": at most 64 KiB - 35 KiB.
echo "64k release: $total of 65536 bytes ($(( 100 * total / 65536 ))%), $(( 29696 - total )) to spare under 29696 (35 KiB free, as the show says)"
echo "  launcher and unpacker       $(( total - payload ))"
echo "  packed show                 $payload (of $(size "$show") unpacked)"
echo "    host code        ~$code"
echo "    shader text      ~$shaders"
echo "    everything else  ~$(( payload - code - shaders ))"
echo "  unpacking: $unpacking"
