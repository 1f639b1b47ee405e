/*
 * Holds the class names of the components as constant text and declares the factory that uses
 * them. A caller passes a constant to objectRequest, which asks the class registry for an object
 * of that name and, for a unique request, keeps it in a map under the same name. The registry must
 * know the name by then; registerCourseClasses enters the course's classes. Nothing ties these
 * texts to the classes when the program is built, so renaming a class or moving its package means
 * changing its constant too, unless the class takes its name from here, as TiravoTitlebar does.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/Classed.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/ILibrary.h"

namespace tiravo {

// The component catalogue: one constant per component kind, holding the full class name of
// the component, and the factory that builds components by those names through the class
// registry. It is the main object of the component library file; content and engine name
// components only through these constants.
class Library : public platform::Classed<Library, toolkit::CoreMC>, public vellin::ILibrary {
 public:
  // course/display/components/misc
  static constexpr const char* BORDER = "vendel.tiravo.display.components.misc.Border";

  // course/display/buttonbar
  static constexpr const char* BUTTONBAR = "vendel.tiravo.display.buttonbar.TiravoButtonBar";

  // course/display/titlebar
  static constexpr const char* TITLEBAR = "vendel.tiravo.display.titlebar.TiravoTitlebar";

  // course/containers/menus/home
  static constexpr const char* HOME_MENU = "vendel.tiravo.containers.menus.home.HomeMenu";
  // The constants are plain character pointers: == between two of them compares addresses, so go
  // through std::string when the text is meant.
  static constexpr const char* HOME_MENU_ACTIVITY =
      "vendel.tiravo.containers.menus.home.HomeMenuActivity";

  // course/containers/menus/games
  static constexpr const char* GAMES_MENU = "vendel.tiravo.containers.menus.games.GamesMenu";

  // course/containers/menus/unit
  static constexpr const char* UNIT_NAVI_BUTTON =
      "vendel.tiravo.containers.menus.unit.UnitNaviButton";
  // The value is the whole name with its package; "UnitMenu" alone would be a different name.
  static constexpr const char* UNIT_MENU = "vendel.tiravo.containers.menus.unit.UnitMenu";

  // course/containers/menus/storytime
  static constexpr const char* STORYTIME_MENU =
      "vendel.tiravo.containers.menus.storytime.StorytimeMenu";

  // course/containers/menus/review
  static constexpr const char* REVIEW_MENU = "vendel.tiravo.containers.menus.review.ReviewMenu";

  // course/containers/menus/lesson
  static constexpr const char* LESSON_MENU = "vendel.tiravo.containers.menus.lesson.LessonMenu";
  // Shares its package with LESSON_MENU, yet unique components are kept under the full name, so
  // the two never share an entry.
  static constexpr const char* LESSON_NAVI_BUTTON =
      "vendel.tiravo.containers.menus.lesson.LessonNaviButton";

  // course/containers/menus/dictionary
  static constexpr const char* DICTIONARY_MENU =
      "vendel.tiravo.containers.menus.dictionary.DictionaryMenu";

  // course/containers/menus/song
  static constexpr const char* SONGS_MENU = "vendel.tiravo.containers.menus.song.SongsMenu";

  // course/containers/menus/activitybook
  static constexpr const char* ACTIVITY_BOOK_MENU =
      "vendel.tiravo.containers.menus.activitybook.ActivityBookMenu";

  // course/containers/menus/letswrite
  static constexpr const char* LETS_WRITE_MENU =
      "vendel.tiravo.containers.menus.letswrite.LetsWriteMenu";

  // course/display/components/animatingmc
  static constexpr const char* INTERACTIVE_ANIMATING_MC =
      "vendel.tiravo.display.components.animatingmc.InteractiveAnimatingMC";

  // course/containers
  static constexpr const char* AUDIO_DEPENDENT_CONTAINER =
      "vendel.tiravo.containers.AudioDependentContainer";

  // course/display/components/buttons
  static constexpr const char* SOLUTION_BUTTON =
      "vendel.tiravo.display.components.buttons.SolutionButton";
  // A static constexpr member is implicitly inline, so a new constant needs its line here and no
  // definition in Library.cpp.
  static constexpr const char* SOUND_BUTTON =
      "vendel.tiravo.display.components.buttons.SoundButton";
  // The three classes of this package are registered in the same call as the button bar's.
  static constexpr const char* RETURN_BUTTON =
      "vendel.tiravo.display.components.buttons.ReturnButton";

  // vellin/display/components/buttons
  static constexpr const char* BUTTON_WITH_SOUND =
      "vellin.display.components.buttons.ButtonWithSound";

  // course/containers/activities/listenpointrepeat
  static constexpr const char* LISTEN_POINT_REPEAT =
      "vendel.tiravo.containers.activities.listenpointrepeat.ListenPointRepeat";
  // Passing a constant to objectRequest makes a temporary std::string from it, because the
  // parameter is a const std::string&.
  static constexpr const char* ANIMATING_LETTER =
      "vendel.tiravo.containers.activities.listenpointrepeat.AnimatingLetter";
  // The three Animating names here differ in their last word alone. Mixing them up still builds
  // and shows only when the wrong component appears.
  static constexpr const char* ANIMATING_IMAGE =
      "vendel.tiravo.containers.activities.listenpointrepeat.AnimatingImage";
  // A unique request for this name gives back the same object each time, so several labels on show
  // at once need isUnique set to false.
  static constexpr const char* ANIMATING_LABEL =
      "vendel.tiravo.containers.activities.listenpointrepeat.AnimatingLabel";

  // course/containers/activities/story
  static constexpr const char* STORY_CONTROLLER =
      "vendel.tiravo.containers.activities.story.StoryController";
  // Names a class in the same package as STORY_CONTROLLER; each has its own entry in the registry,
  // as making one does not register the other.
  static constexpr const char* STORY_PART = "vendel.tiravo.containers.activities.story.StoryPart";
  static constexpr const char* STORY_BUBBLE =
      "vendel.tiravo.containers.activities.story.StoryBubble";
  // The class sits in the story package, so its name has to keep that package even where the
  // component is used outside a story.
  static constexpr const char* IMAGE_WITH_SOUND =
      "vendel.tiravo.containers.activities.story.ImageWithSound";

  // course/containers/exercises/color
  static constexpr const char* COLOR_BUTTON =
      "vendel.tiravo.containers.exercises.color.ColorButton";
  // The suffix makes this a class of its own: names are looked up whole, so COLOR_BUTTON does not
  // stand for both.
  static constexpr const char* COLOR_BUTTON_WITH_CONTENT =
      "vendel.tiravo.containers.exercises.color.ColorButtonWithContent";
  static constexpr const char* COLOR_PALETTE =
      "vendel.tiravo.containers.exercises.color.ColorPalette";
  // The class name begins with Colorable and not with Color, unlike the buttons, the palette and
  // the exercises around it.
  static constexpr const char* COLORABLE_OBJECT =
      "vendel.tiravo.containers.exercises.color.ColorableObject";
  static constexpr const char* COLOR_EXERCISE =
      "vendel.tiravo.containers.exercises.color.ColorExercise";
  // Each kind of exercise is picked by its name; objectRequest takes no option that would turn a
  // ColorExercise into this one.
  static constexpr const char* COLOR_EXERCISE_WITH_SOLUTION =
      "vendel.tiravo.containers.exercises.color.ColorExerciseWithSolution";
  // ID is in capitals in the class name. The map compares exact characters, so "WithId" would
  // count as another name.
  static constexpr const char* COLOR_EXERCISE_WITH_ID =
      "vendel.tiravo.containers.exercises.color.ColorExerciseWithID";
  // Pairs by name with COLOR_EXERCISE_WITH_ID; both the object and the exercise have a WithID
  // variant, and they are asked for separately.
  static constexpr const char* COLORABLE_OBJECT_WITH_ID =
      "vendel.tiravo.containers.exercises.color.ColorableObjectWithID";

  // course/containers/exercises/tap
  static constexpr const char* TAP_TAP = "vendel.tiravo.containers.exercises.tap.TapTap";
  static constexpr const char* TAP_ANSWER = "vendel.tiravo.containers.exercises.tap.TapAnswer";
  // A class of its own beside TAP_ANSWER, so the choice of an answer with sound is made by the
  // name that is requested.
  static constexpr const char* TAP_ANSWER_WITH_SOUND =
      "vendel.tiravo.containers.exercises.tap.TapAnswerWithSound";
  // With isUnique true, two requests for this name would return one slot, not two; false gives a
  // new object from the registry each time.
  static constexpr const char* TAP_SLOT = "vendel.tiravo.containers.exercises.tap.TapSlot";

  // course/containers/exercises/multiplechoice
  static constexpr const char* MCHOICE =
      "vendel.tiravo.containers.exercises.multiplechoice.MChoice";
  static constexpr const char* MCHOICE_SENTENCE =
      "vendel.tiravo.containers.exercises.multiplechoice.MChoiceSentence";
  // The exercise and its two kinds of item are three separate names, registered in one call with
  // the tap and color exercises.
  static constexpr const char* MCHOICE_EXERCISE =
      "vendel.tiravo.containers.exercises.multiplechoice.MChoiceExercise";

  // course/containers/activities/tracing
  static constexpr const char* ANIMATING_TRACE =
      "vendel.tiravo.containers.activities.tracing.AnimatingTrace";
  // Belongs to the tracing package; the similar TRACE_OBJECTS_CONTROLLER names a class of
  // interactivetrace.
  static constexpr const char* LETTERS_TRACE_CONTROLLER =
      "vendel.tiravo.containers.activities.tracing.LettersTraceController";

  // course/containers/activities/karaokesong
  static constexpr const char* KARAOKE_DOT =
      "vendel.tiravo.containers.activities.karaokesong.KaraokeDot";
  static constexpr const char* KARAOKE_GUIDE =
      "vendel.tiravo.containers.activities.karaokesong.KaraokeGuide";
  // Guides in the plural: the class is KaraokeGuidesGroup, while KARAOKE_GUIDE names the single
  // KaraokeGuide.
  static constexpr const char* KARAOKE_GUIDES_GROUP =
      "vendel.tiravo.containers.activities.karaokesong.KaraokeGuidesGroup";
  // Names the controller from karaokesong; KARAOKE_CONTROLLER below has its own package, karaoke,
  // and its own class.
  static constexpr const char* KARAOKE_SONG_CONTROLLER =
      "vendel.tiravo.containers.activities.karaokesong.KaraokeSongController";

  // course/containers/activities/karaoke
  static constexpr const char* KARAOKE_CONTROLLER =
      "vendel.tiravo.containers.activities.karaoke.KaraokeController";

  // course/containers/activities/song
  static constexpr const char* SONG = "vendel.tiravo.containers.activities.song.Song";
  static constexpr const char* ANIMATING_SONG_MC =
      "vendel.tiravo.containers.activities.song.AnimatingSongMC";
  // The constant is one word although the class is MusicBox. Only the text matters to the lookup,
  // so its capitals have to stay.
  static constexpr const char* MUSICBOX = "vendel.tiravo.containers.activities.song.MusicBox";

  // course/containers/activities/interactivetrace
  static constexpr const char* BOUND_INDICATOR =
      "vendel.tiravo.containers.activities.interactivetrace.BoundIndicator";
  // This class, TracePathContainer and BoundIndicator are entered by the first call in
  // registerCourseClasses, apart from the rest of the package.
  static constexpr const char* TRACE_OBJECT_SEGMENT =
      "vendel.tiravo.containers.activities.interactivetrace.TraceObjectSegment";
  static constexpr const char* TRACE_PATH_CONTAINER =
      "vendel.tiravo.containers.activities.interactivetrace.TracePathContainer";
  static constexpr const char* TRACE_OBJECT =
      "vendel.tiravo.containers.activities.interactivetrace.TraceObject";
  // Objects in the plural, as in the class name; TRACE_OBJECT beside it is singular.
  static constexpr const char* TRACE_OBJECTS_CONTROLLER =
      "vendel.tiravo.containers.activities.interactivetrace.TraceObjectsController";

  // course/containers/picturedictionary
  static constexpr const char* PICTURE_DICTIONARY =
      "vendel.tiravo.containers.picturedictionary.PictureDictionary";
  // The item and PICTURE_DICTIONARY share the picturedictionary package, while DICTIONARY_MENU
  // points into containers.menus.dictionary.
  static constexpr const char* DICTIONARY_ITEM =
      "vendel.tiravo.containers.picturedictionary.DictionaryItem";

  // course/containers/games/audiopelmanism
  static constexpr const char* AUDIO_PELMANISM =
      "vendel.tiravo.containers.games.audiopelmanism.AudioPelmanism";
  // A set of separate cards needs requests with isUnique false; with true the first card made
  // would come back each time.
  static constexpr const char* AUDIO_CARD =
      "vendel.tiravo.containers.games.audiopelmanism.AudioCard";

  // course/containers/games/puzzlematch
  static constexpr const char* PUZZLE_MATCH =
      "vendel.tiravo.containers.games.puzzlematch.PuzzleMatch";
  static constexpr const char* PUZZLE_PIECE =
      "vendel.tiravo.containers.games.puzzlematch.PuzzlePiece";
  // PuzzlePiecesBase and PuzzlePiecesStack say Pieces, where PUZZLE_PIECE names the single piece;
  // the texts differ by more than their endings.
  static constexpr const char* PUZZLE_PIECES_BASE =
      "vendel.tiravo.containers.games.puzzlematch.PuzzlePiecesBase";
  static constexpr const char* PUZZLE_PIECES_STACK =
      "vendel.tiravo.containers.games.puzzlematch.PuzzlePiecesStack";
  static constexpr const char* PUZZLE_LETTER =
      "vendel.tiravo.containers.games.puzzlematch.PuzzleLetter";

  // course/containers/games/letterbubblesgame
  static constexpr const char* FISH_AUDIO_BUTTON =
      "vendel.tiravo.containers.games.letterbubblesgame.FishAudioButton";
  static constexpr const char* LETTER_BUBBLE =
      "vendel.tiravo.containers.games.letterbubblesgame.LetterBubble";
  // Bubbles is plural in the game's name and in the package, singular in LETTER_BUBBLE.
  static constexpr const char* LETTER_BUBBLES_GAME =
      "vendel.tiravo.containers.games.letterbubblesgame.LetterBubblesGame";

  // course/containers/games/picturecubesgame
  static constexpr const char* PICTURE_CUBE =
      "vendel.tiravo.containers.games.picturecubesgame.PictureCube";
  static constexpr const char* CUBES_LETTER_INDICATOR =
      "vendel.tiravo.containers.games.picturecubesgame.CubesLetterIndicator";
  // The class name has no Picture in it, unlike PictureCube and PictureCubesGame in the same
  // package.
  static constexpr const char* CUBE_BASE =
      "vendel.tiravo.containers.games.picturecubesgame.CubeBase";
  static constexpr const char* PICTURE_CUBES_GAME =
      "vendel.tiravo.containers.games.picturecubesgame.PictureCubesGame";

  // course/containers/games/mazegame
  static constexpr const char* MAZE_LABEL = "vendel.tiravo.containers.games.mazegame.MazeLabel";
  static constexpr const char* MAZE_PLAYER = "vendel.tiravo.containers.games.mazegame.MazePlayer";
  // MAZE_ belongs to the constant alone; the class is plain Node, and its package tells it from
  // any other Node.
  static constexpr const char* MAZE_NODE = "vendel.tiravo.containers.games.mazegame.Node";
  // As with MAZE_NODE, the prefix is not part of the class name, which is CustomNode.
  static constexpr const char* MAZE_CUSTOM_NODE =
      "vendel.tiravo.containers.games.mazegame.CustomNode";
  static constexpr const char* MAZE_GAME = "vendel.tiravo.containers.games.mazegame.MazeGame";

  // course/containers/games/wheelgame
  static constexpr const char* WHEEL_GAME = "vendel.tiravo.containers.games.wheelgame.WheelGame";
  static constexpr const char* IGUANA = "vendel.tiravo.containers.games.wheelgame.Iguana";
  static constexpr const char* DOG_JUGGLER = "vendel.tiravo.containers.games.wheelgame.DogJuggler";
  // Wheel is a part with its own name, even though the name of WHEEL_GAME's class begins with the
  // same word.
  static constexpr const char* WHEEL = "vendel.tiravo.containers.games.wheelgame.Wheel";

  // course/containers/games/balloonsgame
  static constexpr const char* LETTER_BALLOON =
      "vendel.tiravo.containers.games.balloonsgame.LetterBalloon";
  // Balloons is plural in the class name and in the package, while LETTER_BALLOON is singular.
  static constexpr const char* BALLOONS_GAME =
      "vendel.tiravo.containers.games.balloonsgame.BalloonsGame";

  // course/containers/games/froglakegame
  static constexpr const char* FROG_LAKE_GAME =
      "vendel.tiravo.containers.games.froglakegame.FrogLakeGame";
  static constexpr const char* FROG = "vendel.tiravo.containers.games.froglakegame.Frog";
  static constexpr const char* FLY_WITH_LETTER =
      "vendel.tiravo.containers.games.froglakegame.FlyWithLetter";
  // The lake's label has its own class, as the maze's has in MAZE_LABEL; the two come from
  // different packages and cannot stand in for each other.
  static constexpr const char* LAKE_LABEL = "vendel.tiravo.containers.games.froglakegame.LakeLabel";

  // course/containers/games/toysboxgame
  static constexpr const char* TOY_BOX_GAME =
      "vendel.tiravo.containers.games.toysboxgame.ToyBoxGame";
  // The package is toysboxgame, with an s that ToyBoxGame does not have; leaving it out would give
  // a different name.
  static constexpr const char* TOY = "vendel.tiravo.containers.games.toysboxgame.Toy";
  static constexpr const char* MAGNIFYING_GLASS =
      "vendel.tiravo.containers.games.toysboxgame.MagnifyingGlass";

  // course/containers/games/robotsgame
  static constexpr const char* ROBOTS_GAME = "vendel.tiravo.containers.games.robotsgame.RobotsGame";
  static constexpr const char* LETTER_ROBOT =
      "vendel.tiravo.containers.games.robotsgame.LetterRobot";
  static constexpr const char* CHIP_PICTURE =
      "vendel.tiravo.containers.games.robotsgame.ChipPicture";

  // drawn button states, without a package
  static constexpr const char* BUTTON_UP = "ButtonUp";
  // The button states have bare names, so the vendel.tiravo prefix of the course's classes must
  // not be put before them.
  static constexpr const char* BUTTON_DOWN = "ButtonDown";
  static constexpr const char* BUTTON_DISABLED = "ButtonDisabled";

  // The catalogue's own full name is written in Library.cpp and is not among the constants above;
  // the info also lists ILibrary as an interface and CoreMC as the base.
  static const platform::ClassInfo& staticClassInfo();

  // Throws platform::UnknownClassError naming the class when the program has none of that
  // name, and std::runtime_error when the class is no library component; nothing is kept then.
  std::shared_ptr<vellin::ILibraryComponent> objectRequest(const std::string& className,
                                                           bool isUnique) override;

 private:
  // Components made for unique requests, by full class name. The map shares ownership with the
  // callers, so a component stays alive here after they let go of it. Entries go in only after the
  // type check, and no method removes or replaces one. The std::less<> comparison lets find take
  // other text types without building a std::string.
  std::map<std::string, std::shared_ptr<vellin::ILibraryComponent>, std::less<>> uniqueObjects_;
};

}  // namespace tiravo
