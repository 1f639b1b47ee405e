/*
 * Declares the video types by name, enough for headers that hold only pointers or references.
 */
#pragma once

namespace platform {

class MediaInput;
class SoundTrackDecoder;
class Video;
class VideoDecodeThread;
class VideoDecoder;
class VideoPlane;
class VideoPlanes;
class VideoStatusEvent;
class VideoStream;
struct VideoFrame;

}  // namespace platform
