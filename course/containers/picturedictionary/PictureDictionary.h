#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/display/Classed.h"
#include "vellin/display/components/ControllerWithPH.h"

namespace tiravo {

class DictionaryItem;

// The picture dictionary: its entries fade in one after another, 0.6 s apart, and become
// tappable together when the last one starts. A refresh stops every tween and delayed call of
// the application and starts the presentation again 0.4 s later.
class PictureDictionary : public platform::Classed<PictureDictionary, vellin::ControllerWithPH> {
 public:
  // The time between the starts of two entries' fade-ins.
  static constexpr double kItemIntervalSeconds = 0.6;
  // The wait after a refresh before the presentation starts again.
  static constexpr double kRestartSeconds = 0.4;

  static const platform::ClassInfo& staticClassInfo();

  // Drops the entries and stops every tween and delayed call of the application, then empties
  // the clip.
  void destroy() override;
  void refresh() override;

 protected:
  // Collects the entries and starts the presentation.
  void initWithComponents() override;

 private:
  void startPresentation();
  void showItem(std::size_t i);
  void activateAll();
  void deactivateAll();

  std::vector<std::shared_ptr<DictionaryItem>> items_;
};

}  // namespace tiravo
