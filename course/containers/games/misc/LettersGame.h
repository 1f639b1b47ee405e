#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "course/containers/games/Game.h"
#include "course/containers/games/misc/LettersGameRoundProps.h"
#include "course/containers/games/misc/LettersGameSteps.h"
#include "platform/events/Event.h"
#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"
#include "toolkit/utils/Randomizer.h"

namespace tiravo {

// What the balloons and the letter bubbles games play alike. Each round a sound plays while
// the round's letter parts come in 0.2 s apart; the learner taps the part whose letter matches
// the sound. A wrong part answers with the wrong sound; the right one with the correct sound
// while the others go away, then the round's letter sound, and the next round comes. The
// button among the parts plays the round's sound again. The games differ in how a part comes
// in, answers and goes away, and in when the learner may answer.
template <class Part, class Button>
class LettersGame : public Game {
 public:
  // When the learner may tap a part in a round.
  enum class Answering { kOnceAllPartsAreIn, kOnceTheSoundHasEnded };

  // The rounds, shuffled when the game starts and then played in that order every time.
  void setRoundsProps(std::vector<LettersGameRoundProps> rounds) {
    _roundsProps = std::move(rounds);
  }

  // Starts over from the first round, in the order of the first run; every sound but the music
  // and every tween and delayed call of the program stop.
  void reset() override {
    Game::reset();
    platform::Runtime::current().tweens().killAll();
    for (const auto& part : parts())
      partReset(*part);
    roundNo = 0;
    startRound();
  }

  // A refresh stops the sounds the round waits for: a round not yet answered starts over, an
  // answered one says its letter again and then moves on, so the rounds won stay won. Under
  // the instruction card or the well-done screen it does nothing.
  void refresh() override {
    if (!inPlay() || roundNo >= _roundsProps.size())
      return;
    if (answered_) {
      // The round is won: its closing sound again, whose end moves on to the next round.
      playLetterSound();
      return;
    }
    disableInteraction();
    for (const auto& part : parts()) {
      partReset(*part);
      partAway(*part);
    }
    startRound();
  }

  // Stops every sound, the music too, and every tween and delayed call of the program.
  void destroy() override {
    platform::Runtime::current().tweens().killAll();
    forgetParts();
    Game::destroy();
  }

 protected:
  struct Settings {
    const char* infoText;
    const char* music;
    const char* wrongSound;
    const char* correctSound;
    Answering answering;
  };

  explicit LettersGame(Settings settings) : settings_(settings) {
    backgroundMusic = settings.music;
  }

  // The game's letter parts and its sound button, as the game holds them.
  virtual std::vector<std::shared_ptr<Part>>& parts() = 0;
  virtual std::shared_ptr<Button>& button() = 0;
  // The part's answers: to a wrong tap, to the right one, and going away at a round's end.
  virtual void partWrong(Part& part) = 0;
  virtual void partRight(Part& part) = 0;
  virtual void partAway(Part& part) = 0;
  // What a reset or a refresh undoes in a part beyond its going away; nothing by default.
  virtual void partReset(Part&) {}

  // Finds the parts and the sound button, holds their input back and shows the card.
  void initWithComponents() override {
    Game::initWithComponents();
    collectChildrenToVector(parts());
    for (const auto& part : parts()) {
      part->addEventListener(toolkit::ButtonEvent::CLICKED,
                             platform::Listener::bind(this, &LettersGame::partSelected));
    }
    button() = getFirstChildOfType<Button>();
    if (button()) {
      button()->addEventListener(toolkit::ButtonEvent::CLICKED,
                                 platform::Listener::bind(this, &LettersGame::audioRequest));
    }
    disableInteraction();
    labelInfo(settings_.infoText);
    showInfo();
  }

  // The music, then the first of the shuffled rounds.
  void initGame() override {
    Game::initGame();
    toolkit::Randomizer::randomizeCollection(_roundsProps);
    roundNo = 0;
    startRound();
  }

  std::size_t roundNo = 0;
  std::vector<LettersGameRoundProps> _roundsProps;

 private:
  static constexpr double kIntervalSeconds = 0.2;

  // Deals the round's letters, lets the parts come in 0.2 s apart and plays its sound.
  void startRound() {
    if (roundNo >= _roundsProps.size()) {
      finalizeGame();
      return;
    }
    auto& round = _roundsProps[roundNo];
    const auto shown = shownParts();
    LettersGameSteps::shuffleLetters(round, shown);
    answered_ = false;
    const int deal = ++dealNo_;
    for (std::size_t i = 0; i < shown; ++i) {
      parts()[i]->setLetter(*round.letters[i]);
      platform::Runtime::current().tweens().delayedCall(
          static_cast<double>(i) * kIntervalSeconds,
          platform::Callback<void()>::owned(*this, [this, i, deal] {
            if (deal == dealNo_)
              showPart(i);
          }));
    }
    if (settings_.answering == Answering::kOnceTheSoundHasEnded) {
      LettersGameSteps::playRoundSound(
          round.sound, platform::Callback<void()>::bind(this, &LettersGame::enableInteraction));
    } else {
      LettersGameSteps::playRoundSound(round.sound);
    }
  }

  void showPart(std::size_t index) {
    parts()[index]->animationInit();
    if (settings_.answering == Answering::kOnceAllPartsAreIn && index + 1 == shownParts())
      enableInteraction();
  }

  void partSelected(platform::Event& event) {
    auto& all = parts();
    const auto tapped = std::find_if(all.begin(), all.end(), [&event](const auto& part) {
      return part.get() == event.currentTarget();
    });
    if (tapped == all.end())
      return;
    const auto part = *tapped;
    if (part->letter() != _roundsProps[roundNo].correctLetter) {
      LettersGameSteps::playFeedback(settings_.wrongSound);
      partWrong(*part);
      return;
    }
    answered_ = true;
    disableInteraction();
    for (const auto& other : all) {
      if (other != part)
        other->animationTerminate();
    }
    partRight(*part);
    LettersGameSteps::playFeedback(
        settings_.correctSound,
        platform::Callback<void()>::bind(this, &LettersGame::playLetterSound));
  }

  void playLetterSound() {
    LettersGameSteps::playRoundSound(
        _roundsProps[roundNo].letterSound,
        platform::Callback<void()>::bind(this, &LettersGame::finishRound));
  }

  // Every part goes away; the next round, or the well-done screen after the last.
  void finishRound() {
    for (const auto& part : parts())
      partAway(*part);
    ++roundNo;
    if (roundNo >= _roundsProps.size())
      finalizeGame();
    else
      startRound();
  }

  void audioRequest(platform::Event&) {
    if (roundNo < _roundsProps.size())
      LettersGameSteps::playRoundSound(_roundsProps[roundNo].sound);
  }

  void enableInteraction() {
    LettersGameSteps::switchInput(button().get(), parts(), LettersGameSteps::Input::kOn);
  }
  void disableInteraction() {
    LettersGameSteps::switchInput(button().get(), parts(), LettersGameSteps::Input::kOff);
  }
  void forgetParts() {
    parts().clear();
    button().reset();
  }

  // How many parts the round shows: one per letter, as far as there are parts.
  std::size_t shownParts() {
    return std::min(parts().size(), _roundsProps[roundNo].letters.size());
  }

  Settings settings_;
  // Counts the rounds dealt, so that the coming in of a round that was started over stays
  // undone.
  int dealNo_ = 0;
  // The round in play has been answered and waits for its closing sounds.
  bool answered_ = false;
};

}  // namespace tiravo
