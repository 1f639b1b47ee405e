#!/usr/bin/env bash
# make-sound.sh OUT KIND SOURCE [WORDS] [RATE]
# Makes one sound of the course into OUT (an mp3), by KIND:
#   say  SOURCE is a text the voice speaks at RATE (1 by default, lower is slower); OUT.phones
#        gets the phones the voice used.
#   tune SOURCE is an ABC tune played once; WORDS, if any, are spoken over its start (their
#        phones go to OUT.phones).
#   loop SOURCE is an ABC tune played as background music: a whole number of bars cut so that
#        its end runs into its start.
# Spoken sounds and tunes keep at most a few milliseconds of silence at each end and are set
# to the speech level; loops are set to the music level. TIRAVO_LETTERS names the table of
# the letters' sounds ("<letter>\t<phones>\t<rate>"), said for the word "phonics<letter>";
# TIRAVO_WORDS the words the voice would say otherwise ("<word>\t<syllables>", each syllable
# "((<phones>) <stress>)").
set -Eeuo pipefail
out=$1 kind=$2 source=$3 words=${4:-} rate=${5:-1}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
font=/usr/share/sounds/sf2/TimGM6mb.sf2
# EBU R128 levels: speech at -16 LUFS, the background music 12 LU under it.
speech_level=-16 music_level=-28 peak_limit=-1.5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "make-sound.sh: cannot make $out as $kind from \"$source\"" >&2' ERR

ff() { ffmpeg -hide_banner -nostdin -loglevel error -y "$@"; }
calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }
duration() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1"; }

# "<loudness> <true peak>" of the sound $1, whose samples last $2 seconds. Loudness is the
# integrated loudness, or for a sound shorter than the 0.4 s that integration needs, the
# loudest 0.4 s window around it.
measure() {
  local short=0 pad=
  if awk "BEGIN { exit !($2 < 0.4) }"; then short=1 pad=apad=pad_dur=0.4,; fi
  ffmpeg -hide_banner -nostdin -nostats -i "$1" -af "${pad}ebur128=peak=true" -f null - 2>&1 |
    awk -v short=$short '
      / M:/ { for (i = 1; i < NF; i++) if ($i == "M:" && (m == "" || $(i+1) > m)) m = $(i+1) }
      /^ +I:/ { l = $2 } /Peak:/ { p = $2 } END { print short ? m : l, p }'
}

# Encodes the wave $1 into the mp3 $2.
encode() {
  local channels
  channels=$(ffprobe -v error -show_entries stream=channels -of csv=p=0 "$1")
  lame --quiet -q 2 -b $((channels == 1 ? 96 : 128)) "$1" "$2"
}

# Encodes the wave $1 at the loudness $2 into the mp3 $3, holding true peaks under the limit
# with a limiter. The mp3 is measured, as it will be heard, and the gain corrected until it
# comes within 0.25 LU of the target (the limiter takes off some of what the gain adds).
level() {
  local in=$1 target=$2 out=$3 length pass loud peak source_peak gain filter
  length=$(duration "$in")
  read -r loud source_peak < <(measure "$in" "$length")
  gain=$(calc "$target - ($loud)")
  for pass in 1 2 3 4 5 6; do
    filter="volume=${gain}dB"
    if awk "BEGIN { exit !($source_peak + $gain > $peak_limit - 0.5) }"; then
      filter+=",alimiter=limit=$(calc "10 ^ (($peak_limit - 0.7) / 20)"):attack=1:release=30:level=0"
    fi
    ff -i "$in" -af "$filter" -c:a pcm_s16le "$work/levelled.wav"
    encode "$work/levelled.wav" "$out"
    read -r loud peak < <(measure "$out" "$length")
    awk "BEGIN { exit !(($target - $loud) ^ 2 < 0.0625) }" && break
    gain=$(calc "$gain + $target - ($loud)")
  done
}

# Cuts the silence at both ends of a wave down to 5 ms.
trim() {
  local cut=start_periods=1:start_threshold=-55dB:start_silence=0.005:detection=peak
  ff -i "$1" -af "silenceremove=$cut,areverse,silenceremove=$cut,areverse" "$2"
}

# Speaks the text $1 at the rate $2 into the wave $3 (44.1 kHz) and its phones into $4.
speak() {
  local letters
  letters=$(awk -F'\t' 'NF >= 2 { printf "(\"phonics%s\" ((%s) 1)) ", $1, $2 }' "$TIRAVO_LETTERS"
             awk -F'\t' 'NF >= 2 { printf "(\"%s\" %s) ", $1, $2 }' "$TIRAVO_WORDS")
  printf '(set! tiravo-text "%s")\n(set! tiravo-rate %s)\n(set! tiravo-wave "%s")\n' \
    "${1//\"/\\\"}" "$2" "$work/voice.wav" >"$work/say.scm"
  printf '(set! tiravo-phones "%s")\n(set! tiravo-letters (quote (%s)))\n(load "%s")\n' \
    "$4" "$letters" "$here/speak.scm" >>"$work/say.scm"
  festival -b "$work/say.scm"
  ff -i "$work/voice.wav" -ar 44100 "$work/voice44.wav"
  trim "$work/voice44.wav" "$3"
}

# Plays the ABC tune $1, repeated $2 times, into the stereo wave $3.
play() {
  awk -v times="$2" '/^([A-Za-z]:|%)/ && !body { print; next } { body = 1; tune = tune $0 "\n" }
                     END { for (i = 0; i < times; i++) printf "%s", tune }' "$1" >"$work/tune.abc"
  abc2midi "$work/tune.abc" -o "$work/tune.mid" -silent >/dev/null
  fluidsynth -ni -q -R 1 -C 0 -g 0.6 -r 44100 -F "$work/tune.wav" "$font" "$work/tune.mid" >/dev/null
  ff -i "$work/tune.wav" -ac 2 "$3"
}

# The length of one pass of an ABC tune in seconds: its bars (one bar line each) at its meter
# and tempo ("M:3/4", "Q:1/4=120").
tune_length() {
  awk -F'[:/=]' '/^M:/ { beats = $2 / $3 } /^Q:/ { rate = $4 * $2 / $3 / 60 }
                 !/^([A-Za-z]:|%)/ { bars += gsub(/\|/, "|") }
                 END { printf "%.6f", bars * beats / rate }' "$1"
}

case $kind in
  say)
    speak "$source" "$rate" "$work/sound.wav" "$out.phones"
    level "$work/sound.wav" "$speech_level" "$out.part"
    ;;
  tune)
    # What rings on after its last bar fades out within 0.2 s.
    play "$source" 1 "$work/played.wav"
    end=$(calc "$(tune_length "$source") + 0.2")
    ff -i "$work/played.wav" -af "atrim=end=$end,afade=t=out:st=$(calc "$end - 0.25"):d=0.25" \
      "$work/played-end.wav"
    trim "$work/played-end.wav" "$work/tune-trimmed.wav"
    if [[ -n $words ]]; then
      speak "$words" "$rate" "$work/words.wav" "$out.phones"
      ff -i "$work/tune-trimmed.wav" -i "$work/words.wav" \
        -filter_complex "[1]volume=1.6,aformat=channel_layouts=stereo[v];[0][v]amix=inputs=2:duration=longest:normalize=0" \
        "$work/sound.wav"
    else
      mv "$work/tune-trimmed.wav" "$work/sound.wav"
    fi
    level "$work/sound.wav" "$speech_level" "$out.part"
    ;;
  loop)
    # Three passes, of which the middle one is kept: it begins with the notes still ringing
    # from the pass before, as every repetition after the first does. Its last 10 ms fade
    # into the 10 ms that precede it, which are what leads into its first sample.
    play "$source" 3 "$work/played.wav"
    length=$(tune_length "$source")
    pass=$(awk "BEGIN { printf \"%d\", $length * 44100 + 0.5 }") fade=441
    if ((pass <= fade)); then
      echo "make-sound.sh: the tune $source has no bars to loop (each ends with \"|\")" >&2
      exit 1
    fi
    ff -i "$work/played.wav" -filter_complex \
      "[0]asplit[a][b];[a]atrim=start_sample=$pass:end_sample=$((2 * pass)),asetpts=N/SR/TB[body];[b]atrim=start_sample=$((pass - fade)):end_sample=$pass,asetpts=N/SR/TB[lead];[body][lead]acrossfade=ns=$fade:c1=tri:c2=tri" \
      -c:a pcm_s16le "$work/sound.wav"
    read -r loud peak < <(measure "$work/sound.wav" "$length")
    ff -i "$work/sound.wav" -af "volume=$(calc "$music_level - ($loud)")dB" "$work/final.wav"
    encode "$work/final.wav" "$out.part"
    ;;
  *)
    echo "make-sound.sh: unknown kind \"$kind\" for $out" >&2
    exit 1
    ;;
esac

mv "$out.part" "$out"
