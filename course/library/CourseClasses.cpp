#include "course/library/CourseClasses.h"

#include "course/containers/AudioDependentContainer.h"
#include "course/containers/games/GamesAnimation.h"
#include "course/display/audioplayer/AudioPlayerHandle.h"
#include "course/display/audioplayer/AudioPlayerPlayButton.h"
#include "course/display/audioplayer/AudioPlayerProgressBar.h"
#include "course/display/audioplayer/AudioPlayerProgressControl.h"
#include "course/display/audioplayer/AudioPlayerStopButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeControl.h"
#include "course/display/audioplayer/AudioPlayerVolumeIndicator.h"
#include "course/display/audioplayer/TiravoAudioPlayer.h"
#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "course/display/components/misc/Border.h"
#include "course/library/Library.h"
#include "course/props/SWFProps.h"
#include "course/swf/SWF.h"

namespace tiravo {

void registerCourseClasses(platform::ClassRegistry& registry) {
  registry.registerClass<Library>(Library::staticClassInfo().fullName());
  registry.registerClass<SWFProps>(SWFProps::staticClassInfo().fullName());
  registry.registerClass<SWF>(SWF::staticClassInfo().fullName());
  registry.registerClass<Border>(Border::staticClassInfo().fullName());
  registry.registerClass<InteractiveAnimatingMC>(
      InteractiveAnimatingMC::staticClassInfo().fullName());
  registry.registerClass<GamesAnimation>(GamesAnimation::staticClassInfo().fullName());
  registry.registerClass<TiravoAudioPlayer>(TiravoAudioPlayer::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerPlayButton>(
      AudioPlayerPlayButton::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerStopButton>(
      AudioPlayerStopButton::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerVolumeButton>(
      AudioPlayerVolumeButton::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerProgressControl>(
      AudioPlayerProgressControl::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerProgressBar>(
      AudioPlayerProgressBar::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerHandle>(AudioPlayerHandle::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerVolumeControl>(
      AudioPlayerVolumeControl::staticClassInfo().fullName());
  registry.registerClass<AudioPlayerVolumeIndicator>(
      AudioPlayerVolumeIndicator::staticClassInfo().fullName());
  registry.registerClass<AudioDependentContainer>(
      AudioDependentContainer::staticClassInfo().fullName());
}

}  // namespace tiravo
