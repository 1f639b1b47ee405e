#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/Classed.h"
#include "platform/movie/ScriptTarget.h"
#include "toolkit/display/core/CoreMC.h"
#include "vellin/interfaces/IComponentWithPH.h"
#include "vellin/interfaces/IPlaceholder.h"
#include "vellin/library/PlaceholderSettings.h"

namespace vellin {

// A hidden clip that content authors place on a page to ask for a component. Set up while on
// the stage, it is replaced by the component of its kind: the component takes its bounds (and
// for a controller its children) and its props, and goes where it stood; the placeholder then
// sends its completion event and destroys itself. Set up off the stage, it stays hidden and
// does nothing, then or later. A movie file's placeholder symbol reaches it through its
// `setup` frame call.
class Placeholder : public platform::Classed<Placeholder, toolkit::CoreMC>,
                    public IPlaceholder,
                    public platform::ScriptTarget {
 public:
  Placeholder();

  static const platform::ClassInfo& staticClassInfo();

  // Throws what the library throws for a kind it cannot make; nothing is placed then, and no
  // completion is sent.
  void setup(const PlaceholderSettings& settings,
             const nlohmann::json& componentParams = nullptr) final;
  // The frame call of a placeholder symbol.
  bool setup(const platform::PlaceholderSetup& request) final;

 private:
  void initComponent();
  // The props without those of a type the component's properties cannot take, each reported.
  nlohmann::json settableProps(const platform::DisplayObject& component) const;
  // Reports a fault of the props at `path` in the movie file, as the movie reader words its own.
  void reportPropsFault(const std::string& path, const std::string& expected) const;

  std::optional<PlaceholderSettings> settings_;
  nlohmann::json componentParams_;
  // Where the props stand in the movie file, when they come from one.
  std::string propsFile_;
  std::string propsPath_;
  std::shared_ptr<IComponentWithPH> component_;
};

}  // namespace vellin
