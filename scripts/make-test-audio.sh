#!/usr/bin/env bash
# Makes the test audio of the interaction checks (tests/Kinemora/Interaction/Media/TestTone.mp3): 23.3 s of
# a chord at 44100 Hz as a 32 kbit/s mono MP3 whose title tag is its base name, with artist and album tags.
# The file is committed; run this only to make it again.
set -euo pipefail
cd "$(dirname "$0")/.."
out=tests/Kinemora/Interaction/Media/TestTone.mp3
mkdir -p "$(dirname "$out")"
ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=23.3" \
    -f lavfi -i "sine=frequency=554.37:sample_rate=44100:duration=23.3" \
    -filter_complex "amix=inputs=2:duration=first,volume=0.5" \
    -ac 1 -ar 44100 -c:a libmp3lame -b:a 32k -map_metadata -1 -fflags +bitexact -flags:a +bitexact \
    -metadata title=TestTone -metadata artist="Kinemora Test Voices" -metadata album="Interaction Checks" \
    -id3v2_version 3 "$out"
echo "$out"
