#include "course/library/CourseClasses.h"

#include "course/containers/AudioDependentContainer.h"
#include "course/containers/activities/interactivetrace/BoundIndicator.h"
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "course/containers/activities/interactivetrace/TracePathContainer.h"
#include "course/containers/exercises/color/ColorButton.h"
#include "course/containers/exercises/color/ColorButtonWithContent.h"
#include "course/containers/exercises/color/ColorExercise.h"
#include "course/containers/exercises/color/ColorExerciseWithID.h"
#include "course/containers/exercises/color/ColorExerciseWithSolution.h"
#include "course/containers/exercises/color/ColorPalette.h"
#include "course/containers/exercises/color/ColorableObject.h"
#include "course/containers/exercises/color/ColorableObjectWithID.h"
#include "course/containers/exercises/multiplechoice/MChoice.h"
#include "course/containers/exercises/multiplechoice/MChoiceExercise.h"
#include "course/containers/exercises/multiplechoice/MChoiceSentence.h"
#include "course/containers/exercises/tap/TapAnswer.h"
#include "course/containers/exercises/tap/TapAnswerWithSound.h"
#include "course/containers/exercises/tap/TapSlot.h"
#include "course/containers/exercises/tap/TapTap.h"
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
  registry.registerByOwnNames<MChoice, MChoiceSentence, MChoiceExercise, TapAnswer,
                              TapAnswerWithSound, TapSlot, TapTap, ColorPalette, ColorButton,
                              ColorButtonWithContent, ColorableObject, ColorableObjectWithID,
                              ColorExercise, ColorExerciseWithSolution, ColorExerciseWithID>();
}

}  // namespace tiravo
