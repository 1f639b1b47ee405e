#pragma once

#include "vellin/interfaces/IProps.h"
#include "vellin/utils/PropsRecord.h"

namespace tiravo {

// The course's application sheet: every setting of the course as a constant, and a slot for
// every value the start-up and the movies write while the course runs.
class TiravoProps1a final : public vellin::IProps {
 public:
  TiravoProps1a();

  vellin::PropValue getProp(const std::string& prop) const override { return fields_.get(prop); }
  void setProp(const std::string& prop, vellin::PropValue value) override {
    fields_.set(prop, std::move(value));
  }

 private:
  vellin::PropsRecord fields_;
};

}  // namespace tiravo
