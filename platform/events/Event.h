#pragma once

#include <string>

namespace platform {

class EventDispatcher;

enum class EventPhase { None, Capturing, AtTarget, Bubbling };

// A notice with a type, sent by a dispatcher. The platform's own events never bubble; pointer
// events do. Custom events derive from it and carry their data.
class Event {
 public:
  // The platform's event types.
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* ADDED = "added";
  static constexpr const char* ADDED_TO_STAGE = "addedToStage";
  static constexpr const char* REMOVED = "removed";
  static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
  // The per-frame notice, sent to every listener in registration order once a frame.
  static constexpr const char* FRAME = "frame";
  // Sent by components about themselves; the platform never broadcasts its own focus here.
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";
  static constexpr const char* OPEN = "open";
  static constexpr const char* CLOSE = "close";
  static constexpr const char* IO_ERROR = "ioError";
  static constexpr const char* SOUND_COMPLETE = "soundComplete";

  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase phase() const { return phase_; }
  // The sender, and the dispatcher whose listeners are running now. Valid during dispatch.
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  // Ends propagation after the listeners of the current dispatcher.
  void stopPropagation() { propagationStopped_ = true; }
  bool propagationStopped() const { return propagationStopped_; }

  // The event's own text form for logs.
  virtual std::string toString() const;

 private:
  friend class EventDispatcher;

  std::string type_;
  bool bubbles_;
  bool cancelable_;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool propagationStopped_ = false;
};

}  // namespace platform
