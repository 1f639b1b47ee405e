/*
 * Lines matched pieces up in an overlapping row and changes their drawing order on taps. The
 * pieces stay children of their own parent; the stack only keeps them in the order added, which
 * restack replays to restore the overlap.
 */
#include "course/containers/games/puzzlematch/PuzzlePiecesStack.h"

#include "platform/runtime/Runtime.h"
#include "toolkit/display/components/buttons/events/ButtonEvent.h"

namespace tiravo {

namespace {

constexpr double kGlideSeconds = 0.4;
constexpr double kRestackMs = 2000;

void raise(platform::DisplayObject& piece) {
  if (auto* parent = piece.parent())
    parent->addChild(piece.shared_from_this());
}

}  // namespace

const platform::ClassInfo& PuzzlePiecesStack::staticClassInfo() {
  static const platform::ClassInfo info(
      "vendel.tiravo.containers.games.puzzlematch.PuzzlePiecesStack",
      &vellin::ComponentWithPH::staticClassInfo());
  return info;
}

void PuzzlePiecesStack::addPiece(const std::shared_ptr<PuzzlePiece>& piece) {
  // The count is read before it grows: with the stack at x 400, the first three pieces go to 400,
  // 350 and 300.
  platform::Runtime::current().tweens().to(piece, kGlideSeconds,
                                           {{"x", x() - PADDING * _numPieces}, {"y", y()}});
  piece->addEventListener(toolkit::ButtonEvent::CLICKED, clickListener());
  ++_numPieces;
  pieces.push_back(piece);
  raise(*piece);
}

void PuzzlePiecesStack::pieceClicked(platform::Event& event) {
  // Cancelling first leaves one timer pending, counted from the latest tap.
  cancelTimeout();
  auto* piece = dynamic_cast<PuzzlePiece*>(event.currentTarget());
  if (!piece)
    return;
  raise(*piece);
  piece->playSound();
  timeoutID = platform::Runtime::current().timers().setTimeout(
      kRestackMs, platform::Callback<void()>::bind(this, &PuzzlePiecesStack::restack));
}

void PuzzlePiecesStack::restack() {
  // The timer has fired, so its id is dropped and cancelTimeout will not use it again.
  timeoutID.reset();
  for (const auto& piece : pieces)
    raise(*piece);
}

void PuzzlePiecesStack::reset() {
  // Must precede the clear, which forgets the pieces whose listeners have to go.
  for (const auto& piece : pieces)
    piece->removeEventListener(toolkit::ButtonEvent::CLICKED, clickListener());
  pieces.clear();
  platform::Runtime::current().tweens().killAll();
  _numPieces = 0;
  cancelTimeout();
}

void PuzzlePiecesStack::destroy() {
  // The pending timer calls back into this object, so it is cancelled before teardown.
  cancelTimeout();
  pieces.clear();
  ComponentWithPH::destroy();
}

void PuzzlePiecesStack::cancelTimeout() {
  if (timeoutID)
    platform::Runtime::current().timers().cancel(*timeoutID);
  timeoutID.reset();
}

platform::Listener PuzzlePiecesStack::clickListener() {
  return platform::Listener::bind(this, &PuzzlePiecesStack::pieceClicked);
}

}  // namespace tiravo
