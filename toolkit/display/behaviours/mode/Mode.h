#pragma once

#include <any>

#include "toolkit/display/behaviours/interfaces/IModeBehaviour.h"
#include "toolkit/display/core/DisplayRef.h"

namespace toolkit {

// The base of the modes: keeps the owner and the data; applying it changes nothing until a
// concrete mode overrides apply().
class Mode : public IModeBehaviour {
 public:
  explicit Mode(platform::DisplayObject* owner = nullptr) : _owner(owner) {}

  void apply() override {}
  void setOwner(platform::DisplayObject* owner) override { _owner = DisplayRef(owner); }
  void setData(std::any data) override { _data = std::move(data); }

 protected:
  DisplayRef _owner;
  std::any _data;
};

}  // namespace toolkit
