#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "vellin/interfaces/IProps.h"
#include "vellin/utils/AppPropsManager.h"
#include "vellin/utils/PropsRecord.h"

namespace vellin::testing {

// The application sheet as the engine's tests need it: the settings the engine reads, with
// the course's values, and every run-time slot.
class EngineTestSheet final : public IProps {
 public:
  EngineTestSheet() : fields_("EngineTestSheet") {
    fields_.constant("WIDTH", 1024)
        .constant("HEIGHT", 768)
        .constant("SWF_HEIGHT", 768)
        .constant("FRAME_RATE", 24)
        .constant("COLOR", std::uint32_t{0xFFA621})
        .constant("STAGE_COLOR", std::uint32_t{0xDDFAFB})
        .constant("LIBRARY", "library.movie")
        .constant("EXTERNAL_SWF_FOLDER", "externalSWF")
        .constant("DEFAULT_SWF_NAME", "root.movie")
        .variable("isDesktop", false)
        .variable("hasTouchscreen", false)
        .variable("stageRef")
        .variable("os")
        .variable("main")
        .variable("pathToRoot")
        .variable("currentSWFPath");
  }

  PropValue getProp(const std::string& prop) const override { return fields_.get(prop); }
  void setProp(const std::string& prop, PropValue value) override {
    fields_.set(prop, std::move(value));
  }

  // Installs a new sheet as the application's.
  static void install() { AppPropsManager::setPropsObject(std::make_shared<EngineTestSheet>()); }

 private:
  PropsRecord fields_;
};

}  // namespace vellin::testing
