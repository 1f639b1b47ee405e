#include "course/library/CourseClasses.h"

#include "course/containers/AudioDependentContainer.h"
#include "course/containers/activities/interactivetrace/BoundIndicator.h"
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "course/containers/activities/interactivetrace/TracePathContainer.h"
#include "course/containers/games/GamesAnimation.h"
#include "course/containers/games/InfoButton.h"
#include "course/containers/games/audiopelmanism/AudioCard.h"
#include "course/containers/games/audiopelmanism/AudioPelmanism.h"
#include "course/containers/games/WellDone.h"
#include "course/containers/games/wheelgame/BouncingLetter.h"
#include "course/containers/games/wheelgame/DogJuggler.h"
#include "course/containers/games/wheelgame/Iguana.h"
#include "course/containers/games/wheelgame/Wheel.h"
#include "course/containers/games/wheelgame/WheelGame.h"
#include "course/containers/games/wheelgame/WheelLabel.h"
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
  registry.registerByOwnNames<
      Library, SWFProps, SWF, Border, InteractiveAnimatingMC, GamesAnimation, TiravoAudioPlayer,
      AudioPlayerPlayButton, AudioPlayerStopButton, AudioPlayerVolumeButton,
      AudioPlayerProgressControl, AudioPlayerProgressBar, AudioPlayerHandle,
      AudioPlayerVolumeControl, AudioPlayerVolumeIndicator, TraceObjectSegment, TracePathContainer,
      BoundIndicator, AudioDependentContainer>();
  registry.registerByOwnNames<InfoButton, WellDone, AudioPelmanism, AudioCard>();
  registry.registerByOwnNames<WheelGame, Wheel, WheelLabel, Iguana, DogJuggler, BouncingLetter>();
}

}  // namespace tiravo
