#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/movie/ScriptTarget.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/IProps.h"
#include "vellin/utils/PropsRecord.h"

namespace tiravo {

// A content movie's own sheet, placed on the movie's first frame: which bar buttons the movie
// switches off ("homeDisabled", "backDisabled", "refreshDisabled") and the audio track of each
// of its pages ("audio"). The frame script of the props symbol sets the switches through
// setProp. Hidden: it is a clip only so that it can be placed.
class SWFProps : public platform::Classed<SWFProps, toolkit::CoreMC>,
                 public vellin::IProps,
                 public platform::ScriptTarget {
 public:
  SWFProps();

  static const platform::ClassInfo& staticClassInfo();

  // An undeclared key is an error.
  vellin::PropValue getProp(const std::string& prop) const final { return fields_.get(prop); }
  // An undeclared key is an error.
  void setProp(const std::string& prop, vellin::PropValue value) final {
    fields_.set(prop, std::move(value));
  }
  // The frame script's setProp: the value as the sheet holds it. An undeclared key, or a value
  // no sheet field holds (a JSON object), is an error.
  bool setProp(const std::string& key, const nlohmann::json& value) final;

 private:
  vellin::PropsRecord fields_;
};

}  // namespace tiravo
