#include "toolkit/display/video/VideoState.h"

namespace toolkit {

// In this order: the blocker is clear while the members are made, and set right after.
bool VideoState::instantiationBlocker = false;
const VideoState VideoState::STOPPED(1);
const VideoState VideoState::PLAYING(2);
const VideoState VideoState::PAUSED(3);
const VideoState VideoState::RESET(4);
const bool VideoState::membersMade = (instantiationBlocker = true);

}  // namespace toolkit
