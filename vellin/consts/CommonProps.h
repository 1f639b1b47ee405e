#pragma once

namespace vellin {

// The key names of the props sheets.
class CommonProps {
 public:
  CommonProps() = delete;

  // Settings of the application sheet.
  static constexpr const char* WIDTH = "WIDTH";
  static constexpr const char* HEIGHT = "HEIGHT";
  static constexpr const char* SWF_HEIGHT = "SWF_HEIGHT";
  static constexpr const char* FRAME_RATE = "FRAME_RATE";
  static constexpr const char* COLOR = "COLOR";
  static constexpr const char* STAGE_COLOR = "STAGE_COLOR";
  static constexpr const char* LIBRARY = "LIBRARY";
  static constexpr const char* EXTERNAL_SWF_FOLDER = "EXTERNAL_SWF_FOLDER";
  static constexpr const char* DEFAULT_SWF_NAME = "DEFAULT_SWF_NAME";
  static constexpr const char* HOME_MENU_PATHS = "HOME_MENU_PATHS";

  // Run-time values of the application sheet.
  static constexpr const char* MAIN = "main";
  static constexpr const char* OS = "os";
  static constexpr const char* IS_DESKTOP = "isDesktop";
  static constexpr const char* HAS_TOUCHSCREEN = "hasTouchscreen";
  static constexpr const char* STAGE_REF = "stageRef";
  static constexpr const char* PATH_TO_ROOT = "pathToRoot";
  static constexpr const char* CURRENT_SWF_PATH = "currentSWFPath";

  // Keys of each content movie's own sheet.
  static constexpr const char* AUDIO = "audio";
  static constexpr const char* HOME_DISABLED = "homeDisabled";
  static constexpr const char* BACK_DISABLED = "backDisabled";
  static constexpr const char* REFRESH_DISABLED = "refreshDisabled";
};

}  // namespace vellin
