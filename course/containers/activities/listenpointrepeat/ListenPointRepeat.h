#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "course/containers/activities/listenpointrepeat/AnimatingImage.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLabel.h"
#include "course/containers/activities/listenpointrepeat/AnimatingLetter.h"
#include "platform/base/Callback.h"
#include "platform/display/Classed.h"
#include "platform/time/TimerQueue.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// A listen-point-repeat page. The letters drop in one every 500 ms while their sound plays
// (from 800 ms); once that sound has ended by itself, a picture and its word come in every 3 s,
// the picture growing and then playing, the word fading in 500 ms later and then spoken; 3 s
// after the last picture every item becomes tappable. Refresh starts it all over. Prop:
// `sound` (the letters' sound, a file of the shown movie's sound folder).
class ListenPointRepeat : public platform::Classed<ListenPointRepeat, vellin::ControllerWithPH> {
 public:
  static constexpr int kSoundDelayMs = 800;
  static constexpr int kLetterPeriodMs = 500;
  static constexpr int kPairPeriodMs = 3000;
  static constexpr int kLabelDelayMs = 500;
  static constexpr int kActivationDelayMs = 3000;

  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Cancels every pending step and stops the letters' sound, then the base destroy.
  void destroy() override;
  void setSound(const std::string& sound) { _sound = sound; }
  // Cancels every pending step, stops the letters' sound and starts the presentation again.
  void refresh() override;

 protected:
  // Collects the letters, pictures and words, and starts the presentation.
  void initWithComponents() override;

 private:
  void startPresentation();
  // The letters' sound ended by itself.
  void soundFinished();
  void playLettersSound();
  void startLettersAnimation();
  void dropLetter();
  void startImageAndLabelsAnimation();
  void showImageAndLabel();
  void activateAll();
  void deactivateAll();
  // Runs the operation on every child that is an interactive animating clip.
  void forEachItem(void (InteractiveAnimatingMC::*operation)());
  void stopEverything();
  // A one-shot step that joins the pending ones.
  void after(int ms, platform::Callback<void()> step);

  std::string _sound;
  std::vector<std::shared_ptr<AnimatingLetter>> letters;
  std::vector<std::shared_ptr<AnimatingImage>> images;
  std::vector<std::shared_ptr<AnimatingLabel>> labels;
  // The letters and the pairs each keep their own count and repeating timer: letters still
  // dropping when the pairs begin go on undisturbed.
  std::size_t letterIndex = 0;
  std::size_t pairIndex = 0;
  platform::TimerId letterIntervalID = 0;
  platform::TimerId pairIntervalID = 0;
  // The pending one-shot steps (ids of timers that may have fired already).
  std::vector<platform::TimerId> timeoutID;
};

}  // namespace tiravo
