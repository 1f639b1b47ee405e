#pragma once

#include <cstdint>

#include "platform/display/Classed.h"
#include "vellin/display/components/buttons/SimpleButton.h"

namespace vellin {

// A face-down card of a game of pairs. A click turns it about its vertical axis in two
// halves: to 90 degrees, then on to 180 (face up) or back to 0 (face down). It reports the
// platform's open event once it counts as open and the close event once it counts as closed,
// each 0.2 s after the turn began; the turn itself ends 0.6 s after it began. A card that
// belongs to a found pair refuses activation until it is reset. Only subclasses are made.
class Card : public platform::Classed<Card, SimpleButton> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Nothing while matched; otherwise listens for clicks and shows the hand cursor.
  void activate() override;
  // Turns face up; nothing when already open. The card is inert during the turn.
  void open();
  // Turns face down; nothing when not open. The card is inert during the turn.
  void close();
  virtual void indicateWrong();
  virtual void indicateCorrect();
  std::int32_t id() const { return _id; }
  // Subclasses extend it to show the card's content.
  virtual void setId(std::int32_t value);
  // Closed, face down and unmatched at once. Stops every tween and delayed call of the
  // program, so no half-turn or pending close of any card runs afterwards.
  virtual void reset();
  // Empties the card, then stops every tween and delayed call of the program.
  void destroy() override;

  bool isMatched = false;

 protected:
  // Sends "btnClicked", then closes the card if it is open and opens it otherwise.
  void mouseClick(platform::Event& event) override;
  // The second half of the opening turn, taking over from the first where it has got.
  virtual void halfOpen();
  // Counts as open and sends the open event. A subclass may replace it to report later.
  virtual void fullyOpen();
  // The second half of the closing turn.
  virtual void halfClosed();
  // Counts as closed and sends the close event.
  virtual void fullyClosed();

  bool _isOpen = false;
  std::int32_t _id = 0;

 private:
  // Tweens the turn angle to `degrees` over one half of a turn, replacing the running turn,
  // and calls `next` a little later.
  void turnTowards(double degrees, void (Card::*next)());

  static constexpr double MID_TURN_DUR = 0.5;
};

}  // namespace vellin
