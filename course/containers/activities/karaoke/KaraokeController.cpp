/*
 * Connects the page audio to timed words and pictures. setProps() divides the items between two
 * item controllers, gatherParts() hands these their display children, and the ticker made there
 * calls update(), which passes one audio position to both. The audio follower receives that ticker
 * together with resetItems() as its callback.
 */
#include "course/containers/activities/karaoke/KaraokeController.h"

#include "course/containers/activities/karaoke/KaraokeImagesController.h"
#include "course/containers/activities/karaoke/KaraokeTextsController.h"
#include "course/library/Library.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace tiravo {

// Both item controllers exist from construction on, because setProps() and gatherParts() use them
// without a null check.
KaraokeController::KaraokeController()
    : textsController(std::make_unique<KaraokeTextsController>()),
      imagesController(std::make_unique<KaraokeImagesController>()) {}

const platform::ClassInfo& KaraokeController::staticClassInfo() {
  static const platform::ClassInfo info(Library::KARAOKE_CONTROLLER,
                                        &vellin::ControllerWithPH::staticClassInfo());
  return info;
}

const vellin::PropertyTable& KaraokeController::staticPropertyTable() {
  static const vellin::PropertyTable table(
      &vellin::ControllerWithPH::staticPropertyTable(),
      {{"props",
        [](platform::DisplayObject& object, const nlohmann::json& value) {
          // The cast to a reference throws std::bad_cast when the object is of another class.
          dynamic_cast<KaraokeController&>(object).setProps(KaraokePropsDistinctor::read(value));
        },
        vellin::PropertyTable::kUnchecked}});
  return table;
}

void KaraokeController::initWithComponents() {
  ControllerWithPH::initWithComponents();
  // Has to come before follow(), which dereferences the ticker that gatherParts() makes.
  gatherParts();
  audioPlayer_.follow(*ticker,
                      platform::Callback<void()>::bind(this, &KaraokeController::resetItems));
}

void KaraokeController::gatherParts() {
  std::vector<std::shared_ptr<platform::TextField>> texts;
  collectChildrenToVector(texts);
  textsController->setItems({texts.begin(), texts.end()});
  std::vector<std::shared_ptr<platform::Shape>> images;
  collectChildrenToVector(images);
  imagesController->setItems({images.begin(), images.end()});
  ticker = std::make_unique<toolkit::Ticker>(
      platform::Callback<void()>::bind(this, &KaraokeController::update), kTickMs);
}

void KaraokeController::update() {
  updateItems(audioPlayer_.progress());
}

void KaraokeController::updateItems(std::int32_t time) {
  textsController->updateWithTime(time);
  imagesController->updateWithTime(time);
}

void KaraokeController::setProps(KaraokeItems props) {
  _props = std::move(props);
  auto [texts, others] = KaraokePropsDistinctor::analyze(_props);
  textsController->setProps(std::move(texts));
  imagesController->setProps(std::move(others));
}

void KaraokeController::resetItems() {
  if (!textsController)
    return;  // destroyed
  textsController->reset();
  imagesController->reset();
}

void KaraokeController::refresh() {
  ControllerWithPH::refresh();
  resetItems();
  // The ticker is missing until set-up has run, while the item controllers are there from the
  // start.
  if (ticker)
    ticker->stop();
}

void KaraokeController::destroy() {
  ControllerWithPH::destroy();
  // The follower was handed the ticker, so it lets go before the ticker is emptied and deleted.
  audioPlayer_.release();
  if (ticker)
    ticker->reset();
  ticker.reset();
  // Once these are null, a late call of resetItems() returns at its first check.
  textsController.reset();
  imagesController.reset();
}

}  // namespace tiravo
