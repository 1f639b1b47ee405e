#pragma once

#include <memory>
#include <string>

#include "toolkit/display/behaviours/animation/AnimationNone.h"
#include "toolkit/display/behaviours/interfaces/IAnimationBehaviour.h"
#include "vellin/interfaces/INavigationButton.h"

namespace vellin {

// The default movie of the folder `name` in the folder of the movie shown ("currentSWFPath").
std::string pathBesideShownMovie(const std::string& name);

// What the two navigation buttons share over the click button each stands on: the target path
// and the behaviour with which the button comes in and goes out.
template <class Button>
class NavigationTarget : public Button, public INavigationButton {
 public:
  // A constructor reaches only this class's setAnimation, not a subclass's: a subclass with
  // another behaviour calls its own override from its constructor.
  NavigationTarget() { NavigationTarget::setAnimation(); }

  void animationInit() override { animation->animateIn(); }
  void animationTerminate() override { animation->animateOut(); }

  void setPathToNavigate(const std::string& name, bool relative = true) override {
    _pathToNavigate = relative ? pathBesideShownMovie(name) : name;
  }
  const std::string& pathToNavigate() const final { return _pathToNavigate; }

 protected:
  // Comes in and goes out without changing anything.
  virtual void setAnimation() { animation = std::make_shared<toolkit::AnimationNone>(); }

  std::shared_ptr<toolkit::IAnimationBehaviour> animation;
  std::string _pathToNavigate;
};

}  // namespace vellin
