#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/INavigationButton.h"

namespace tiravo {

// What the course's menus and their buttons share: the ways a menu names the targets of its
// buttons, writes on them, and frames its picture.
using MenuButtons = std::vector<std::shared_ptr<vellin::INavigationButton>>;

// The texts of a list of the application props.
std::vector<std::string> menuNames(const std::string& key);

// Gives button i the folder names[i] beside the shown movie; the list holds one name a button.
void leadToFolders(const MenuButtons& buttons, const std::vector<std::string>& names);

// Gives button i the folder `prefix` followed by i + 1 beside the shown movie.
void leadToNumberedFolders(const MenuButtons& buttons, const std::string& prefix);

// Gives the home menu buttons their frames: the first thirteen, the units, 1 to 13; the rest,
// the sections, `firstSectionFrame` upwards. Buttons of other kinds are left as they are.
void numberHomeButtons(const MenuButtons& buttons, int firstSectionFrame);

// Sets the "labelText" of each of the first `count` buttons to labels[i]; a button without that
// property keeps its label.
void labelButtons(const MenuButtons& buttons, const std::vector<std::string>& labels,
                  std::size_t count);

// Shows the text in the clip's lowest text field; the library's button drawings hold one.
void showInFirstTextField(const toolkit::CoreMC& clip, const std::string& text);

// Adds on top of the clip's children an outline of its lowest child's size, 1 point thick, in
// the application colour, at the clip's origin; nothing when the clip is empty.
void addBorderOverLowestChild(platform::Container& clip);

}  // namespace tiravo
