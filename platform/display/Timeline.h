#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/BlendMode.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Forward.h"
#include "platform/display/Geometry.h"

namespace platform {

// How a timeline shows one object on one frame.
struct PlacementLook {
  Matrix matrix;
  double alpha = 1;
  bool visible = true;
  std::vector<std::shared_ptr<const Filter>> filters;
  std::optional<ColorTransform> colorTransform;
  BlendMode blendMode = BlendMode::Normal;

  bool operator==(const PlacementLook& other) const;
  // Gives the object this look.
  void applyTo(DisplayObject& object) const;
};

// One object on one frame. The same instance on consecutive frames is one object.
struct Placement {
  int depth = 0;
  std::uint32_t instance = 0;
  std::string symbol;
  std::function<std::shared_ptr<DisplayObject>()> make;
  std::string name;
  PlacementLook look;
};

// A frame's script runs on the clip each time the clip enters the frame.
using FrameScript = std::function<void(Clip&)>;

struct TimelineFrame {
  std::vector<Placement> placements;  // by depth, bottom first
  std::vector<FrameScript> scripts;
};

// The authored frames of a clip: what stands on each frame and the frame scripts. Shared by
// every instance of a symbol and never changed once built.
class Timeline {
 public:
  int numFrames() const { return static_cast<int>(frames_.size()); }
  // Frame n, counted from 1.
  const TimelineFrame& frame(int n) const { return frames_.at(static_cast<std::size_t>(n - 1)); }
  // The first and last frame of an instance's run.
  std::pair<int, int> span(std::uint32_t instance) const { return spans_.at(instance); }
  const Placement* placement(int frame, std::uint32_t instance) const;

 private:
  friend class TimelineBuilder;
  std::vector<TimelineFrame> frames_;
  std::map<std::uint32_t, std::pair<int, int>> spans_;
};

// Builds a timeline frame by frame. An object placed on the next frame at the same depth
// with the same symbol continues as the same object, unless it is placed as a new instance.
class TimelineBuilder {
 public:
  TimelineBuilder();

  // Starts the next frame (the first call starts frame 1).
  TimelineBuilder& frame();
  // Places an object on the current frame.
  TimelineBuilder& place(int depth, std::string symbol,
                         std::function<std::shared_ptr<DisplayObject>()> make,
                         std::string name = {}, PlacementLook look = {}, bool newInstance = false);
  TimelineBuilder& script(FrameScript script);
  // Frames with nothing new: the previous frame's objects stay.
  TimelineBuilder& repeatFrame(int count = 1);

  std::shared_ptr<const Timeline> build();

 private:
  std::shared_ptr<Timeline> timeline_;
  std::uint32_t nextInstance_ = 1;
};

}  // namespace platform
