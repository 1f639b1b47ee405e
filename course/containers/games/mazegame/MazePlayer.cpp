/*
 * Walks a character along a route of nodes, one tween per leg, with each tween's end calling
 * nextLeg until the route is empty and arrive sends COMPLETE. isMoving guards the walk from
 * moveToNode to arrive, and a frame listener rescales the drawing meanwhile.
 */
#include "course/containers/games/mazegame/MazePlayer.h"

#include "platform/runtime/Runtime.h"
#include "platform/tween/Easing.h"

namespace tiravo {

namespace {

// How much the player grows per point it walks down the screen.
constexpr double kScalePerPoint = 0.001;

}  // namespace

MazePlayer::MazePlayer() {
  setVisible(false);
  setDirection(Direction::DOWN);
  stopWalkingAnimation();
  addEventListener(platform::Event::ADDED, platform::Listener::bind(this, &MazePlayer::joined));
}

const platform::ClassInfo& MazePlayer::staticClassInfo() {
  static const platform::ClassInfo info("vendel.tiravo.containers.games.mazegame.MazePlayer",
                                        &ComponentWithPH::staticClassInfo());
  return info;
}

// Removes itself, so defaultY is taken once and later additions to a parent leave it alone.
void MazePlayer::joined(platform::Event&) {
  removeEventListener(platform::Event::ADDED, platform::Listener::bind(this, &MazePlayer::joined));
  defaultY = y();
}

void MazePlayer::initAtNode(const std::shared_ptr<INode>& node) {
  const auto at = node->position();
  setX(at.x);
  setY(at.y);
  currentNode = node;
  setVisible(true);
}

void MazePlayer::setDirection(const Direction& direction) {
  gotoAndStop(direction.value);
}

void MazePlayer::moveToNode(const std::shared_ptr<INode>& node) {
  if (isMoving)
    return;
  isMoving = true;
  // Without a current node the route is empty, and nextLeg arrives at once.
  route = currentNode ? MazePathfinder::getRoute(currentNode, node) : MazePathfinder::Route{};
  followFrames(true);
  nextLeg();
}

void MazePlayer::nextLeg() {
  if (route.empty()) {
    arrive();
    return;
  }
  const auto next = route.front();
  route.erase(route.begin());
  setDirection(MazePathfinder::getDirection(*currentNode, *next));
  // Direction and time are worked out while currentNode is still the leg's start. A leg of 500
  // points takes 500 / 250 = 2 s.
  const double seconds = MazePathfinder::getDistance(*currentNode, *next) / SPEED;
  currentNode = next;
  const auto at = next->position();
  platform::Runtime::current().tweens().to(
      weak_from_this(), seconds, {{"x", at.x}, {"y", at.y}},
      {.ease = platform::Easing::linear(),
       .onComplete = platform::Callback<void()>::bind(this, &MazePlayer::nextLeg)});
}

void MazePlayer::arrive() {
  followFrames(false);
  setDirection(Direction::DOWN);
  stopWalkingAnimation();
  // Cleared before the event goes out, so that a listener can start the next walk from within it.
  isMoving = false;
  platform::Event complete(platform::Event::COMPLETE);
  dispatchEvent(complete);
}

// Stops the clip of the frame now showing, so it has to follow setDirection.
void MazePlayer::stopWalkingAnimation() {
  if (auto walking = getFirstChildOfType<platform::Clip>())
    walking->stop();
}

void MazePlayer::followFrames(bool follow) {
  const auto listener = platform::Listener::bind(this, &MazePlayer::scaleByHeight);
  if (follow) {
    addEventListener(platform::Event::FRAME, listener);
  } else {
    removeEventListener(platform::Event::FRAME, listener);
  }
}

void MazePlayer::scaleByHeight(platform::Event&) {
  // 200 points below defaultY gives 1.2, and 100 points above it gives 0.9.
  const double scale = 1 + (y() - defaultY) * kScalePerPoint;
  setScaleX(scale);
  setScaleY(scale);
}

// Leaves the position and currentNode alone; initAtNode sets those.
void MazePlayer::reset() {
  followFrames(false);
  setScaleX(1);
  setScaleY(1);
  setDirection(Direction::DOWN);
  stopWalkingAnimation();
  isMoving = false;
  route.clear();
  platform::Runtime::current().tweens().killAll();
}

void MazePlayer::destroy() {
  platform::Runtime::current().tweens().killAll();
  currentNode.reset();
  route.clear();
  ComponentWithPH::destroy();
}

}  // namespace tiravo
