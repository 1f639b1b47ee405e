#pragma once

#include <memory>
#include <string>
#include <vector>

#include "course/containers/activities/interactivetrace/TraceObjectSegment.h"
#include "platform/display/Classed.h"
#include "platform/events/Event.h"
#include "toolkit/display/particles/BlastEmitter.h"
#include "vellin/display/components/ControllerWithPH.h"
#include "vellin/library/PropertyTable.h"

namespace tiravo {

// A letter, written stroke by stroke. Its placeholder hands it the placeholders of its strokes,
// stacked in writing order, the first lowest. It activates one stroke after the other, throws
// a burst of coloured dots at the pointer whenever a stroke is written and, after the last,
// sends the completion event and says the letter: the prop `sound`, a sound of the shown
// movie. The sound-complete event follows when that sound has ended by itself.
//
// An activation that comes before the set-up is remembered and carried out by it.
class TraceObject : public platform::Classed<TraceObject, vellin::ControllerWithPH> {
 public:
  static const platform::ClassInfo& staticClassInfo();
  static const vellin::PropertyTable& staticPropertyTable();
  const vellin::PropertyTable& propertyTable() const override { return staticPropertyTable(); }

  // Resets every stroke: markers vanish, painting cleared.
  void reset();
  void setSound(const std::string& sound);
  // Activates the first stroke, or after the set-up when it has not run yet.
  void activate() override;
  // Deactivates every stroke.
  void deactivate() override;
  void destroy() override;

 protected:
  // Takes the strokes, makes the burst and listens for the strokes' completion.
  void initWithComponents() override;

 private:
  void segmentComplete(platform::Event& event);
  void soundComplete();
  void showBlast();

  std::vector<std::shared_ptr<TraceObjectSegment>> segments_;
  std::shared_ptr<toolkit::BlastEmitter> blastEmitter_;
  std::string sound_;
  bool activateOnInit_ = false;
};

}  // namespace tiravo
