#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "course/containers/activities/karaoke/misc/KaraokePropsDistinctor.h"
#include "platform/display/DisplayObject.h"

namespace tiravo {

// Finds which of its timed items is current at a time; subclasses show that item on the
// display objects they are given.
class KaraokeItemController {
 public:
  using Items = std::vector<std::shared_ptr<platform::DisplayObject>>;

  virtual ~KaraokeItemController() = default;

  // The display objects to work on; the base takes none.
  virtual void setItems(const Items& items);
  // The index of the first item, in list order, current at the time; -1 when none is.
  virtual std::int32_t updateWithTime(std::int32_t time);
  // Puts the display back to its idle look.
  virtual void reset() {}
  // Takes the items, then prepares them.
  void setProps(KaraokeItems props);

 protected:
  virtual void parseProps() {}

  KaraokeItems _props;
};

}  // namespace tiravo
