#pragma once

namespace platform {

class AudioOutput;
class MemoryFile;
class Mixer;
class SdlAudioOutput;
class SilentAudioOutput;
class Sound;
class SoundChannel;
class SoundDecoder;
struct AudioFormat;
struct DecodedSound;
struct SoundData;
struct Voice;

}  // namespace platform
