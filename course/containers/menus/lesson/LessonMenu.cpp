/*
 * Leads the lesson buttons to numbered folders and outlines the menu's picture.
 */
#include "course/containers/menus/lesson/LessonMenu.h"

#include "course/containers/menus/MenuSetup.h"
#include "course/library/Library.h"

namespace tiravo {

const platform::ClassInfo& LessonMenu::staticClassInfo() {
  static const platform::ClassInfo info(Library::LESSON_MENU,
                                        &vellin::NavigationMenu::staticClassInfo());
  return info;
}

void LessonMenu::initWithComponents() {
  // The inherited step runs first, so the border is added after it and lies above the children
  // already there.
  NavigationMenu::initWithComponents();
  addBorderOverLowestChild(*this);
}

void LessonMenu::setButtonPaths() {
  leadToNumberedFolders(buttons, "Activity ");
  startButtonsAnimation();
}

}  // namespace tiravo
