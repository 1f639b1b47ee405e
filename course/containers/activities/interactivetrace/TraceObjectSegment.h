#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "course/containers/activities/interactivetrace/BoundIndicator.h"
#include "course/containers/activities/interactivetrace/TraceObjectPainter.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "platform/events/Listening.h"
#include "toolkit/display/path/Spot.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// One stroke of a letter, traced with the pointer. Its placeholder hands it, bottom first, the
// stroke's outline (the mask of the painting, never drawn), optionally the success picture,
// the path containers and the start and end markers. A press near the first spot begins the
// stroke; the painting follows the pointer along the path, shrinks back when the pointer loses
// the path, leaves the segment or comes up over it, and the stroke is written once the
// painting reaches one of its last three spots. Writing sends the completion event.
//
// The prop `settings` is a record of optional keys: `thickness` (64), `color` (0x006699),
// `reverse`, `isConsecutive` and `allowedTouchRadius` (0.8 x the start marker's full width);
// 0 counts as not given for the numbers.
//
// Before its set-up a segment only remembers whether it is active: an activation then is taken
// over once the set-up is done, and the other operations do nothing.
class TraceObjectSegment : public platform::Classed<TraceObjectSegment, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Begins tracing at once, as a press near the first spot does.
  void initDrawing();
  // Ends the attempt: the painting shrinks back and the start marker pulses again.
  void cancelInteraction();
  // Both markers vanish and the painting is cleared.
  void reset();
  // The stroke is written: off, "shortCorrect.mp3", then the completion event.
  void drawingComplete();
  // Waits for a press: hand cursor and input on, the start marker pulsing.
  void activate() override;
  // No input, no hand cursor, both markers vanished; the painting stays.
  void deactivate() override;
  // Replaces the settings record. Throws nlohmann::json::type_error for a value that is no
  // object.
  void setSettings(const nlohmann::json& settings);
  bool isConsecutive() const;
  // The spots the painting follows, in writing order, in the segment's coordinates; empty
  // before the set-up.
  const std::vector<toolkit::Spot>& spots() const { return *spots_; }
  void destroy() override;

 protected:
  // Finds the markers, reads the spots, makes the painter, then deactivates. Throws
  // std::runtime_error when the segment holds no marker.
  void initWithComponents() override;

 private:
  void createPainter();
  void collectSpots();
  void mouseDown(platform::Event& event);
  void mouseUp(platform::Event& event);
  void mouseLeave(platform::Event& event);
  // The setting, or `fallback` when the record lacks it.
  template <class T>
  T setting(const char* key, T fallback) const {
    auto found = settings_.find(key);
    return found == settings_.end() || found->is_null() ? fallback : found->get<T>();
  }
  void playSound(const char* name);
  void listenForStrokeEnd(platform::Listening listen);

  std::shared_ptr<std::vector<toolkit::Spot>> spots_ =
      std::make_shared<std::vector<toolkit::Spot>>();
  std::shared_ptr<BoundIndicator> startIndicator_;
  std::shared_ptr<BoundIndicator> endIndicator_;
  std::unique_ptr<TraceObjectPainter> painter_;
  nlohmann::json settings_ = nlohmann::json::object();
};

}  // namespace tiravo
