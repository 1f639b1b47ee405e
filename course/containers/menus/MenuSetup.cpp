/*
 * Gives a menu's existing buttons their targets, numbers and labels, and puts text or a border
 * into a clip. The functions keep no state and match buttons to names or numbers by position, so
 * the order in which a caller gathers the buttons decides where each one leads.
 */
#include "course/containers/menus/MenuSetup.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "course/containers/menus/home/HomeNaviButton.h"
#include "platform/display/TextField.h"
#include "toolkit/utils/VisualUtil.h"
#include "vellin/consts/CommonProps.h"
#include "vellin/interfaces/IComponentWithPH.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {

std::vector<std::string> menuNames(const std::string& key) {
  return vellin::AppPropsManager::getProp(key).asTexts();
}

void leadToFolders(const MenuButtons& buttons, const std::vector<std::string>& names) {
  // Debug builds stop on a mismatch; with NDEBUG the loop covers just the shorter list, and
  // surplus buttons keep the path they had.
  assert(buttons.size() == names.size() && "a menu holds one button for each of its folders");
  for (std::size_t i = 0; i < std::min(buttons.size(), names.size()); ++i)
    buttons[i]->setPathToNavigate(names[i]);
}

void leadToNumberedFolders(const MenuButtons& buttons, const std::string& prefix) {
  for (std::size_t i = 0; i < buttons.size(); ++i)
    buttons[i]->setPathToNavigate(prefix + std::to_string(i + 1));
}

void numberHomeButtons(const MenuButtons& buttons, int firstSectionFrame) {
  constexpr int kUnits = 13;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const int position = static_cast<int>(i);
    // With 20 as firstSectionFrame, positions 0 to 12 give 1 to 13, position 13 gives 20 and
    // position 14 gives 21. A button of another type is skipped but still uses up its position.
    if (auto* button = dynamic_cast<HomeNaviButton*>(buttons[i].get()))
      button->setIndex(position < kUnits ? position + 1 : position - kUnits + firstSectionFrame);
  }
}

void labelButtons(const MenuButtons& buttons, const std::vector<std::string>& labels,
                  std::size_t count) {
  // Set by name, as props are: a button that has no such property drops it.
  for (std::size_t i = 0; i < std::min({count, buttons.size(), labels.size()}); ++i) {
    if (auto* component = dynamic_cast<vellin::IComponentWithPH*>(buttons[i].get()))
      component->initWithParams({{"labelText", labels[i]}});
  }
}

void showInFirstTextField(const toolkit::CoreMC& clip, const std::string& text) {
  auto field = clip.getFirstChildOfType<platform::TextField>();
  assert(field && "a menu button's drawing holds a text field");
  if (field)
    field->setText(text);
}

void addBorderOverLowestChild(platform::Container& clip) {
  if (clip.numChildren() == 0)
    return;
  // The lowest child alone sets the border's size, however far the children above it reach.
  const auto& lowest = *clip.childAt(0);
  const auto color = vellin::AppPropsManager::getProp(vellin::CommonProps::COLOR).asInt();
  clip.addChild(toolkit::VisualUtil::getBorder(lowest.width(), lowest.height(), 1,
                                               static_cast<std::uint32_t>(color)));
}

}  // namespace tiravo
