/*
 * Lets headers name the audio types by pointer or reference without including their definitions.
 */
#pragma once

namespace platform {

class AudioOutput;
class MemoryFile;
class Mixer;
class SdlAudioOutput;
class SilentAudioOutput;
class Sound;
class SoundChannel;
class SoundDecodeQueue;
class SoundDecoder;
struct AudioFormat;
struct SoundData;
struct Voice;

}  // namespace platform
