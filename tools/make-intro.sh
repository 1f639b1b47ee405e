#!/usr/bin/env bash
# make-intro.sh OUTPUT: the course's intro video, a few seconds long: the letters A to M pop
# up one after another in bright colours under a friendly title, while a voice greets the
# learner.
set -euo pipefail
output=$1
font=/usr/share/fonts/truetype/andika/Andika-Bold.ttf
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$output")"

# The greeting in the course's voice, at the level of its other spoken sounds.
sounds=$(cd "$(dirname "${BASH_SOURCE[0]}")/../content/sounds" && pwd)
TIRAVO_LETTERS=$sounds/letter-sounds.tsv TIRAVO_WORDS=$sounds/words.tsv \
  "$(dirname "${BASH_SOURCE[0]}")/sounds/make-sound.sh" "$work/voice.mp3" say \
  "Hello! Let's learn the letters, A to M!"

colours=(E53935 FB8C00 FDD835 43A047 1E88E5 8E24AA D81B60 00ACC1 7CB342 F4511E 3949AB FFB300 00897B)
filters="drawtext=fontfile=$font:text='Letters A to M':fontsize=84:fontcolor=0x1E6FD9:x=(w-text_w)/2:y=150"
letters=(A B C D E F G H I J K L M)
for i in "${!letters[@]}"; do
  x=$((92 + i * 66))
  start=$(awk "BEGIN { print 0.4 + $i * 0.2 }")
  filters+=",drawtext=fontfile=$font:text='${letters[$i]}':fontsize=96:fontcolor=0x${colours[$i]}"
  filters+=":x=$x:y=380-20*max(0\,1-(t-$start)*4):enable='gte(t,$start)'"
done
ffmpeg -loglevel error -y \
  -f lavfi -i "color=c=0xFFF8E7:s=1024x768:r=24:d=5" \
  -i "$work/voice.mp3" \
  -filter_complex "[0:v]${filters}[v];[1:a]apad,aresample=44100[a]" \
  -map "[v]" -map "[a]" -t 5 -c:v libx264 -pix_fmt yuv420p -c:a aac -b:a 96k \
  "$work/intro.mp4"
mv "$work/intro.mp4" "$output"
