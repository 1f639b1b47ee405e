#pragma once

#include <memory>
#include <string>

#include "vellin/interfaces/IProps.h"

namespace vellin {

// Where everybody reaches the application's props sheet. The first sheet installed stays
// for the running course.
class AppPropsManager {
 public:
  AppPropsManager() = delete;

  // Installs the sheet unless one is held already; then it does nothing.
  static void setPropsObject(std::shared_ptr<IProps> value);
  // The held sheet's value for the key. Reading before a sheet is installed is an error.
  static PropValue getProp(const std::string& prop);
  static void setProp(const std::string& prop, PropValue value);

 private:
  static IProps& held();
  // The sheet, kept for the running course.
  struct Fields {
    std::shared_ptr<IProps> props;
  };
  static Fields& fields();
};

}  // namespace vellin
