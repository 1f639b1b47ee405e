#!/usr/bin/env bash
# make-sounds.sh MOVIE_SOUNDS GLOBAL_SOUNDS SOUND_FOLDER CACHE
# Speaks every sound of the course with espeak-ng in a slow, friendly voice and encodes it with
# lame. MOVIE_SOUNDS lists "<movie folder>\t<file>" lines; a movie's file lands in
# SOUND_FOLDER/<movie folder>/<file>. GLOBAL_SOUNDS lists "<file>\t<text>" lines, which land in
# SOUND_FOLDER itself. A movie's own sound says what its name says: "a.mp3" the letter,
# "ant.mp3" the word, "aAnt.mp3" the letter and then the word. Each distinct text is spoken
# once into CACHE and reused.
set -euo pipefail
movie_sounds=$1 global_sounds=$2 sound_folder=$3 cache=$4
voice=(-v en-gb+f3 -s 115 -p 62 -g 6)
mkdir -p "$cache" "$sound_folder"

# The text a movie's own sound file speaks.
spoken() {
  local stem=${1%.mp3}
  if [[ $stem =~ ^[a-z]$ ]]; then
    echo "${stem^^}."
  elif [[ $stem =~ ^([a-z])([A-Z][a-z]+)$ ]]; then
    echo "${BASH_REMATCH[1]^^}. ${BASH_REMATCH[2],,}."
  else
    echo "$stem."
  fi
}

# "<target>\t<text>" for every file to make.
plan=$(mktemp)
trap 'rm -f "$plan"' EXIT
while IFS=$'\t' read -r file text; do
  if [[ -n $file ]]; then printf '%s\t%s\n' "$sound_folder/$file" "$text"; fi
done <"$global_sounds" >>"$plan"
while IFS=$'\t' read -r folder file; do
  if [[ -n $file ]]; then
    printf '%s\t%s\n' "$sound_folder/${folder:+$folder/}$file" "$(spoken "$file")"
  fi
done <"$movie_sounds" >>"$plan"

# The cache file of a text: spoken by this voice, it is made once.
cached() { echo "$cache/$(printf '%s|%s' "${voice[*]}" "$1" | sha1sum | cut -c1-16).mp3"; }

# Speaks each text missing from the cache, several at a time.
export TIRAVO_VOICE="${voice[*]}"
cut -f2 "$plan" | sort -u | while IFS= read -r text; do
  file=$(cached "$text")
  [[ -s $file ]] || printf '%s\0%s\0' "$text" "$file"
done | xargs -0 -r -n 2 -P 8 sh -c '
  espeak-ng $TIRAVO_VOICE -w "$2.wav" "$1" &&
  lame --quiet -b 64 --resample 44.1 "$2.wav" "$2.part" &&
  mv "$2.part" "$2" && rm -f "$2.wav"' _

while IFS=$'\t' read -r target text; do
  file=$(cached "$text")
  mkdir -p "$(dirname "$target")"
  cmp -s "$file" "$target" 2>/dev/null || cp "$file" "$target"
done <"$plan"
