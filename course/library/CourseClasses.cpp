#include "course/library/CourseClasses.h"

#include "course/containers/AudioDependentContainer.h"
#include "course/containers/activities/interactivetrace/BoundIndicator.h"
#include "course/containers/activities/interactivetrace/TraceObject.h"
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "course/containers/activities/interactivetrace/TraceObjectsController.h"
#include "course/containers/activities/interactivetrace/TracePathContainer.h"
#include "course/containers/activities/listenpointrepeat/AnimatingImage.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLabel.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLetter.h"
#include "course/containers/activities/listenpointrepeat/ListenPointRepeat.h"
#include "course/containers/activities/tracing/AnimatingTrace.h"
#include "course/containers/activities/tracing/LettersTraceController.h"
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
  registry.registerByOwnNames<
      Library, SWFProps, SWF, Border, InteractiveAnimatingMC, GamesAnimation, TiravoAudioPlayer,
      AudioPlayerPlayButton, AudioPlayerStopButton, AudioPlayerVolumeButton,
      AudioPlayerProgressControl, AudioPlayerProgressBar, AudioPlayerHandle,
      AudioPlayerVolumeControl, AudioPlayerVolumeIndicator, TraceObjectSegment, TracePathContainer,
      BoundIndicator, AudioDependentContainer>();
  registry.registerByOwnNames<AnimatingTrace, LettersTraceController, ListenPointRepeat,
                              AnimatingLetter, AnimatingImage, AnimatingLabel, TraceObject,
                              TraceObjectsController>();
}

}  // namespace tiravo
