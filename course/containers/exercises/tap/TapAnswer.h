#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/display/Classed.h"
#include "platform/display/Clip.h"
#include "vellin/display/components/buttons/ButtonWithContent.h"

namespace tiravo {

// The spare clones of one tap answer's content. A clone handed back leaves the page and waits
// here; the one handed back last is reused first, so repeated solving and refreshing makes no
// new clips once the pool holds enough.
class ClonePool {
 public:
  explicit ClonePool(std::shared_ptr<const platform::DisplayObject> prototype)
      : _prototype(std::move(prototype)) {}

  // A spare clone, or a fresh instance of the prototype's class (nothing of its state copied).
  std::shared_ptr<platform::DisplayObject> getClone();
  // Keeps the clone for reuse and takes it off its parent.
  void returnClone(const std::shared_ptr<platform::DisplayObject>& clone);

 private:
  std::shared_ptr<const platform::DisplayObject> _prototype;
  std::vector<std::shared_ptr<platform::DisplayObject>> clones;
};

// An answer of a tap-to-match exercise. A tap picks it up (its content glows blue) or puts it
// down; it hands out clones of its content, and one without several clones is used up by its
// first: greyed out and taking no taps.
class TapAnswer : public platform::Classed<TapAnswer, vellin::ButtonWithContent> {
 public:
  static const platform::ClassInfo& staticClassInfo();

  // Picked up: the content glows blue.
  virtual void select();
  void deselect();
  // A clone of the content; an answer with a single clone is disabled first.
  std::shared_ptr<platform::DisplayObject> getClone();
  void returnClone(const std::shared_ptr<platform::DisplayObject>& clone);
  // Put down, in colour and taking taps.
  void enable();
  // Put down, greyed out and taking no taps.
  void disable();
  // A record with `id` and, optionally, `hasMultiClones` and `isOrphan`.
  virtual void setSettings(const nlohmann::json& record);
  bool isSelected() const { return _isSelected; }
  bool isDisabled() const { return _isDisabled; }
  void refresh() override;

  // What the slots match against.
  std::uint32_t id = 0;
  // Gives any number of clones and is never used up.
  bool hasMultiClones = false;
  // A decoy that fits no slot.
  bool isOrphan = false;

 protected:
  // Takes the content (the first clip child, unless already set), stopped on frame 1.
  void initWithComponents() override;
  // Picks up or puts down, then sends the click.
  void mouseClick(platform::Event& click) override;

  std::shared_ptr<platform::Clip> content;

 private:
  std::unique_ptr<ClonePool> pool;
  bool _isSelected = false;
  bool _isDisabled = false;
};

}  // namespace tiravo
