/*
 * Fills the class registry with the course's classes, so that a full class name held as text can
 * be turned into an object. The calls hand over types and no strings: a class goes in under the
 * name it declares for itself. Library::objectRequest later passes a name, such as one of
 * Library's constants, to the registry's make and accepts the object only if it is an
 * ILibraryComponent. Registration therefore has to come before the first request, and a class's
 * own name has to match the constant that callers use.
 */
#include "course/library/CourseClasses.h"

#include "course/containers/AudioDependentContainer.h"
#include "course/containers/activities/interactivetrace/BoundIndicator.h"
#include "course/containers/activities/interactivetrace/TraceObject.h"
#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "course/containers/activities/interactivetrace/TraceObjectsController.h"
#include "course/containers/activities/interactivetrace/TracePathContainer.h"
#include "course/containers/activities/karaoke/KaraokeController.h"
#include "course/containers/activities/karaokesong/KaraokeDot.h"
#include "course/containers/activities/karaokesong/KaraokeGuide.h"
#include "course/containers/activities/karaokesong/KaraokeGuidesGroup.h"
#include "course/containers/activities/karaokesong/KaraokeSongController.h"
#include "course/containers/activities/listenpointrepeat/AnimatingImage.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLabel.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLetter.h"
#include "course/containers/activities/listenpointrepeat/ListenPointRepeat.h"
#include "course/containers/activities/song/AnimatingSongMC.h"
#include "course/containers/activities/song/MusicBox.h"
#include "course/containers/activities/song/Song.h"
#include "course/containers/activities/story/ImageWithSound.h"
#include "course/containers/activities/story/StoryBubble.h"
#include "course/containers/activities/story/StoryController.h"
#include "course/containers/activities/story/StoryPart.h"
#include "course/containers/activities/tracing/AnimatingTrace.h"
#include "course/containers/activities/tracing/LettersTraceController.h"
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
#include "course/containers/games/InfoButton.h"
#include "course/containers/games/WellDone.h"
#include "course/containers/games/audiopelmanism/AudioCard.h"
#include "course/containers/games/audiopelmanism/AudioPelmanism.h"
#include "course/containers/games/balloonsgame/Balloon.h"
#include "course/containers/games/balloonsgame/BalloonsGame.h"
#include "course/containers/games/balloonsgame/LetterBalloon.h"
#include "course/containers/games/froglakegame/FlyWithLetter.h"
#include "course/containers/games/froglakegame/Frog.h"
#include "course/containers/games/froglakegame/FrogLakeGame.h"
#include "course/containers/games/froglakegame/LakeLabel.h"
#include "course/containers/games/letterbubblesgame/FishAudioButton.h"
#include "course/containers/games/letterbubblesgame/LetterBubble.h"
#include "course/containers/games/letterbubblesgame/LetterBubblesGame.h"
#include "course/containers/games/mazegame/CustomNode.h"
#include "course/containers/games/mazegame/MazeGame.h"
#include "course/containers/games/mazegame/MazeLabel.h"
#include "course/containers/games/mazegame/MazePlayer.h"
#include "course/containers/games/mazegame/Node.h"
#include "course/containers/games/picturecubesgame/CubeBase.h"
#include "course/containers/games/picturecubesgame/CubesLetterIndicator.h"
#include "course/containers/games/picturecubesgame/PictureCube.h"
#include "course/containers/games/picturecubesgame/PictureCubesGame.h"
#include "course/containers/games/puzzlematch/PuzzleLetter.h"
#include "course/containers/games/puzzlematch/PuzzleMatch.h"
#include "course/containers/games/puzzlematch/PuzzlePiece.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesBase.h"
#include "course/containers/games/puzzlematch/PuzzlePiecesStack.h"
#include "course/containers/games/toysboxgame/MagnifyingGlass.h"
#include "course/containers/games/toysboxgame/Toy.h"
#include "course/containers/games/toysboxgame/ToyBoxGame.h"
#include "course/containers/games/wheelgame/BouncingLetter.h"
#include "course/containers/games/wheelgame/DogJuggler.h"
#include "course/containers/games/wheelgame/Iguana.h"
#include "course/containers/games/wheelgame/Wheel.h"
#include "course/containers/games/wheelgame/WheelGame.h"
#include "course/containers/games/wheelgame/WheelLabel.h"
#include "course/containers/menus/activitybook/ActivityBookMenu.h"
#include "course/containers/menus/activitybook/ActivityMenuButton.h"
#include "course/containers/menus/dictionary/DictionaryMenu.h"
#include "course/containers/menus/dictionary/DictionaryMenuButton.h"
#include "course/containers/menus/home/HomeMenu.h"
#include "course/containers/menus/home/HomeMenuActivity.h"
#include "course/containers/menus/home/HomeNaviButton.h"
#include "course/containers/menus/home/HomeUnitButton.h"
#include "course/containers/menus/lesson/LessonMenu.h"
#include "course/containers/menus/lesson/LessonNaviButton.h"
#include "course/containers/menus/letswrite/LetsWriteMenu.h"
#include "course/containers/menus/letswrite/LetsWriteMenuButton.h"
#include "course/containers/menus/review/ReviewMenu.h"
#include "course/containers/menus/song/SongMenuButton.h"
#include "course/containers/menus/song/SongsMenu.h"
#include "course/containers/menus/storytime/StorytimeMenu.h"
#include "course/containers/menus/unit/UnitMenu.h"
#include "course/containers/menus/unit/UnitNaviButton.h"
#include "course/containers/picturedictionary/DictionaryItem.h"
#include "course/containers/picturedictionary/PictureDictionary.h"
#include "course/display/audioplayer/AudioPlayerHandle.h"
#include "course/display/audioplayer/AudioPlayerPlayButton.h"
#include "course/display/audioplayer/AudioPlayerProgressBar.h"
#include "course/display/audioplayer/AudioPlayerProgressControl.h"
#include "course/display/audioplayer/AudioPlayerStopButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeButton.h"
#include "course/display/audioplayer/AudioPlayerVolumeControl.h"
#include "course/display/audioplayer/AudioPlayerVolumeIndicator.h"
#include "course/display/audioplayer/TiravoAudioPlayer.h"
#include "course/display/buttonbar/TiravoButtonBar.h"
#include "course/display/buttonbar/buttons/ButtonBarNaviButton.h"
#include "course/display/buttonbar/buttons/SubMenuButton.h"
#include "course/display/buttonbar/buttons/TiravoButtonBarButton.h"
#include "course/display/components/animatingmc/InteractiveAnimatingMC.h"
#include "course/display/components/buttons/ReturnButton.h"
#include "course/display/components/buttons/SolutionButton.h"
#include "course/display/components/buttons/SoundButton.h"
#include "course/display/components/misc/Border.h"
#include "course/display/screens/TiravoQuitScreen.h"
#include "course/display/titlebar/TiravoTitlebar.h"
#include "course/library/Library.h"
#include "course/props/SWFProps.h"
#include "course/swf/SWF.h"

namespace tiravo {

// Adds to the registry it is given and keeps nothing itself. A new class needs its header included
// above and a place in one of the lists. Each class stands in one list only, and the lists follow
// the features just loosely, so search them all before adding a name.
void registerCourseClasses(platform::ClassRegistry& registry) {
  // Mixes classes that have a constant in Library, such as Border and AudioDependentContainer,
  // with ones that have none, such as SWFProps, SWF and the audio player with its parts. The name
  // of the latter comes from the class itself. The three trace classes here share their package
  // with TraceObject and TraceObjectsController, which are registered further down.
  registry.registerByOwnNames<
      Library, SWFProps, SWF, Border, InteractiveAnimatingMC, GamesAnimation, TiravoAudioPlayer,
      AudioPlayerPlayButton, AudioPlayerStopButton, AudioPlayerVolumeButton,
      AudioPlayerProgressControl, AudioPlayerProgressBar, AudioPlayerHandle,
      AudioPlayerVolumeControl, AudioPlayerVolumeIndicator, TraceObjectSegment, TracePathContainer,
      BoundIndicator, AudioDependentContainer>();
  // InfoButton and WellDone come from the games folder itself, while the other two make up the
  // audiopelmanism package and are named in Library as AUDIO_PELMANISM and AUDIO_CARD.
  registry.registerByOwnNames<InfoButton, WellDone, AudioPelmanism, AudioCard>();
  // As an example of the way through, objectRequest(Library::SONG, false) hands the text ending in
  // "song.Song" to make, which can build a Song because of this call; the cast to
  // ILibraryComponent then decides whether the caller gets it.
  registry.registerByOwnNames<Song, MusicBox, AnimatingSongMC, PictureDictionary, DictionaryItem>();
  // Menus and the buttons that go with them share one call. The menus, HomeMenuActivity,
  // LessonNaviButton and UnitNaviButton have constants in Library; the other buttons here do not,
  // so their names have to be taken from the classes.
  registry
      .registerByOwnNames<HomeMenu, HomeMenuActivity, HomeNaviButton, HomeUnitButton, LessonMenu,
                          LessonNaviButton, LetsWriteMenu, LetsWriteMenuButton, DictionaryMenu,
                          DictionaryMenuButton, ActivityBookMenu, ActivityMenuButton, SongsMenu,
                          SongMenuButton, ReviewMenu, StorytimeMenu, UnitMenu, UnitNaviButton>();
  // These two belong together: TiravoTitlebar's constructor stores the full name of
  // TiravoQuitScreen as text, and that text leads to an object only if the screen is registered
  // too. The title bar's own name is Library::TITLEBAR itself, so the two cannot drift apart.
  registry.registerByOwnNames<TiravoTitlebar, TiravoQuitScreen>();
  // Three packages meet here: tracing, listenpointrepeat and interactivetrace. All of these
  // classes have a constant in Library, so a change to a class's declared name has to be made
  // there as well.
  registry.registerByOwnNames<AnimatingTrace, LettersTraceController, ListenPointRepeat,
                              AnimatingLetter, AnimatingImage, AnimatingLabel, TraceObject,
                              TraceObjectsController>();
  // The bar's own button kinds have no constant in Library, while the bar and the three general
  // buttons, for solution, return and sound, do. Those three come from the components folder and
  // not from buttonbar.
  registry.registerByOwnNames<TiravoButtonBar, TiravoButtonBarButton, SubMenuButton,
                              ButtonBarNaviButton, SolutionButton, ReturnButton, SoundButton>();
  // KaraokeController lives in the karaoke package and the others in karaokesong. The full names
  // differ in both package and class, so the two controllers are separate entries.
  registry.registerByOwnNames<KaraokeController, KaraokeSongController, KaraokeGuidesGroup,
                              KaraokeGuide, KaraokeDot>();
  // Covers the whole story package as Library names it; ImageWithSound is part of it despite its
  // general name.
  registry.registerByOwnNames<StoryController, StoryPart, StoryBubble, ImageWithSound>();
  // The three exercise packages, multiplechoice, tap and color, go in together. Variants such as
  // ColorExercise, ColorExerciseWithSolution and ColorExerciseWithID are separate classes with
  // separate names, so registering one does not make the others available.
  registry.registerByOwnNames<MChoice, MChoiceSentence, MChoiceExercise, TapAnswer,
                              TapAnswerWithSound, TapSlot, TapTap, ColorPalette, ColorButton,
                              ColorButtonWithContent, ColorableObject, ColorableObjectWithID,
                              ColorExercise, ColorExerciseWithSolution, ColorExerciseWithID>();
  // The game and its parts are registered side by side, since a part asked for by name needs an
  // entry of its own.
  registry.registerByOwnNames<FrogLakeGame, Frog, FlyWithLetter, LakeLabel>();
  // Balloon has no constant in Library, unlike LetterBalloon, which has LETTER_BALLOON. The letter
  // bubbles game in the same call is a different package with its own three names.
  registry.registerByOwnNames<BalloonsGame, LetterBalloon, Balloon, LetterBubblesGame, LetterBubble,
                              FishAudioButton>();
  // Node and CustomNode are the maze's classes; Library calls them MAZE_NODE and MAZE_CUSTOM_NODE.
  // The second half of the list is the picturecubesgame package.
  registry.registerByOwnNames<MazeGame, MazePlayer, Node, CustomNode, MazeLabel, PictureCubesGame,
                              PictureCube, CubesLetterIndicator, CubeBase>();
  // WheelLabel and BouncingLetter are registered without a constant in Library; the other classes
  // here have one.
  registry.registerByOwnNames<WheelGame, Wheel, WheelLabel, Iguana, DogJuggler, BouncingLetter>();
  // Two packages share this call: puzzlematch and toysboxgame, the second spelled with an s that
  // the class name ToyBoxGame lacks.
  registry.registerByOwnNames<PuzzleMatch, PuzzlePiece, PuzzlePiecesBase, PuzzlePiecesStack,
                              PuzzleLetter, ToyBoxGame, Toy, MagnifyingGlass>();
}

}  // namespace tiravo
