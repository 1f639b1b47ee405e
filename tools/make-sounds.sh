#!/usr/bin/env bash
# make-sounds.sh MOVIE_SOUNDS GLOBAL_SOUNDS SOUND_FOLDER CACHE SPOKEN_LIST
# Makes every sound of the course (tools/sounds/make-sound.sh makes each one). MOVIE_SOUNDS
# lists "<movie folder>\t<file>" lines; a movie's file lands in SOUND_FOLDER/<movie folder>/
# <file> and says what its name says: "a.mp3" the letter's sound, "ant.mp3" the word,
# "aAnt.mp3" the letter's sound and then the word. GLOBAL_SOUNDS lists "<file>\t<kind>\t
# <source>[\t<words>]" lines (kinds as make-sound.sh takes them, a tune's source relative to
# GLOBAL_SOUNDS), which land in SOUND_FOLDER itself; letter-sounds.tsv beside it gives each
# letter's phones, words.tsv the words said otherwise than the voice would. Each distinct sound is made once into CACHE and reused. SPOKEN_LIST gets
# "<file below SOUND_FOLDER>\t<phones>" for every sound with words, the phones the voice used.
set -euo pipefail
movie_sounds=$1 global_sounds=$2 sound_folder=$3 cache=$4 spoken_list=$5
tools=$(cd "$(dirname "${BASH_SOURCE[0]}")/sounds" && pwd)
sources=$(cd "$(dirname "$global_sounds")" && pwd)
export TIRAVO_LETTERS=$sources/letter-sounds.tsv TIRAVO_WORDS=$sources/words.tsv
mkdir -p "$cache" "$sound_folder"

# The rate at which a letter's own sound is said.
letter_rate() { awk -F'\t' -v letter="$1" '$1 == letter { print $3 }' "$TIRAVO_LETTERS"; }

# Plans are "|"-separated: tabs would run empty fields together when read.
# "<kind>|<source>|<words>|<rate>" for a movie's own sound file.
movie_recipe() {
  local stem=${1%.mp3}
  if [[ $stem =~ ^[a-z]$ ]]; then
    printf 'say|phonics%s.||%s\n' "$stem" "$(letter_rate "$stem")"
  elif [[ $stem =~ ^([a-z])([A-Z][a-z]+)$ ]]; then
    printf 'say|phonics%s. %s.||1\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[2],,}"
  else
    printf 'say|%s.||1\n' "$stem"
  fi
}

# "<target>|<kind>|<source>|<words>|<rate>" for every file to make.
plan=$(mktemp)
trap 'rm -f "$plan"' EXIT
while IFS=$'\t' read -r file kind source words; do
  [[ -n $file ]] || continue
  [[ $kind == say ]] || source=$sources/$source
  printf '%s|%s|%s|%s|1\n' "$file" "$kind" "$source" "$words"
done <"$global_sounds" >>"$plan"
while IFS=$'\t' read -r folder file; do
  [[ -n $file ]] || continue
  printf '%s|%s\n' "${folder:+$folder/}$file" "$(movie_recipe "$file")"
done <"$movie_sounds" >>"$plan"

# A sound's cache file is named by everything that goes into it: the makers, the letters'
# and words' phones, its recipe and, for a tune, the tune itself.
makers=$(cat "$tools/make-sound.sh" "$tools/speak.scm" "$TIRAVO_LETTERS" "$TIRAVO_WORDS" | sha1sum | cut -c1-16)
cached() {
  { echo "$makers|$1|$2|$3|$4"; [[ $1 == say ]] || cat "$2"; } | sha1sum |
    awk -v cache="$cache" '{ print cache "/" substr($1, 1, 16) ".mp3" }'
}

# Makes each sound missing from the cache, four at a time.
cut -d'|' -f2- "$plan" | sort -u | while IFS='|' read -r kind source words rate; do
  file=$(cached "$kind" "$source" "$words" "$rate")
  [[ -s $file ]] || printf '%s\0%s\0%s\0%s\0%s\0' "$file" "$kind" "$source" "$words" "$rate"
done | xargs -0 -r -n 5 -P 4 "$tools/make-sound.sh"

: >"$spoken_list.part"
while IFS='|' read -r target kind source words rate; do
  file=$(cached "$kind" "$source" "$words" "$rate")
  mkdir -p "$(dirname "$sound_folder/$target")"
  cmp -s "$file" "$sound_folder/$target" 2>/dev/null || cp "$file" "$sound_folder/$target"
  if [[ -f $file.phones ]]; then
    printf '%s\t%s\n' "$target" "$(xargs <"$file.phones")" >>"$spoken_list.part"
  fi
done <"$plan"
mv "$spoken_list.part" "$spoken_list"
