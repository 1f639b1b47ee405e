/*
 * Runs the sequence the title bar's looks share: show the frame, ask for the texts that fit the
 * movie's path, write them and centre the lines that are not empty. A concrete look supplies its
 * frame number and, where it has texts, overrides textsFor; the static helpers cut up the path and
 * read the props lists for it. A missing piece or entry comes back as the empty text, so a short
 * path gives a shorter title and not a failure.
 */
#include "course/display/titlebar/modes/TitlebarMode.h"

#include <cassert>
#include <memory>

#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/IExternalSWF.h"
#include "vellin/utils/AppPropsManager.h"

namespace tiravo {

TitlebarMode::TitlebarMode(int frame, platform::DisplayObject* owner)
    : Mode(owner), frame_(frame) {}

void TitlebarMode::apply() {
  auto* bar = dynamic_cast<toolkit::CoreMC*>(_owner.get());
  assert(bar && "a title bar mode is applied to its title bar");
  // The frame has to change first, because the fields collected below are those of the frame on
  // show.
  bar->gotoAndStop(frame_);
  const auto* movie = dynamic_cast<const vellin::IExternalSWF*>(bar->root());
  // A root that is no IExternalSWF gives the empty path, which partsOf turns into a single empty
  // piece.
  const auto texts = textsFor(movie ? movie->path() : std::string());
  std::vector<std::shared_ptr<platform::TextField>> fields;
  bar->collectChildrenToVector(fields);
  if (texts.lowest && !fields.empty())
    fields.front()->setText(*texts.lowest);
  // A frame with a single text field has no second line to fill.
  if (texts.highest && fields.size() > 1)
    fields.back()->setText(*texts.highest);
  centreLines(*bar, fields);
}

void TitlebarMode::centreLines(toolkit::CoreMC& bar,
                               const std::vector<std::shared_ptr<platform::TextField>>& fields) {
  const auto panel = bar.getFirstChildOfType<platform::Shape>();
  if (!panel)
    return;
  std::vector<platform::TextField*> lines;
  double height = 0;
  for (const auto& field : fields) {
    if (!field->text().empty()) {
      lines.push_back(field.get());
      height += field->boxHeight();
    }
  }
  const auto area = panel->bounds(&bar);
  // On a panel 60 high at y 0, two lines of 20 stand at 10 and 30, and a single one stands at 20.
  double y = area.y + (area.height - height) / 2;
  for (auto* line : lines) {
    line->setY(y);
    y += line->boxHeight();
  }
}

TitlebarMode::Texts TitlebarMode::textsFor(const std::string&) const {
  return {};
}

std::vector<std::string> TitlebarMode::partsOf(std::string_view path) {
  std::vector<std::string> parts;
  // The path "a/b/c.swf" gives "a", "b" and "c.swf". The rest after the last slash is added behind
  // the loop, so the result has at least one piece.
  for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/')) {
    parts.emplace_back(path.substr(0, slash));
    path.remove_prefix(slash + 1);
  }
  parts.emplace_back(path);
  return parts;
}

std::string TitlebarMode::partAt(const std::vector<std::string>& parts, std::size_t index) {
  return index < parts.size() ? parts[index] : std::string();
}

std::string TitlebarMode::withoutEnds(const std::string& text) {
  // With fewer than two characters there are no two ends to cut, and for an empty text size() - 2
  // would wrap round to a huge length.
  return text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string();
}

std::string TitlebarMode::listEntry(const std::string& key, int index) {
  const auto entries = vellin::AppPropsManager::getProp(key).asTexts();
  // Callers pass a folder number less 1, so -1 can arrive here; the sign is tested before the cast
  // to an unsigned type.
  return index >= 0 && static_cast<std::size_t>(index) < entries.size() ? entries[index]
                                                                        : std::string();
}

}  // namespace tiravo
