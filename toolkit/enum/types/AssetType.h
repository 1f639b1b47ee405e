#pragma once

#include "toolkit/enum/Enum.h"

namespace toolkit {

// The kind of asset the asset manager fetches: a sound file, an image, or a video's path.
class AssetType final : public Enum {
 public:
  static const AssetType SOUND;
  static const AssetType IMAGE;
  static const AssetType SVIDEO;

  explicit AssetType(std::int32_t value) : Enum(value, instantiationBlocker) {}

 private:
  static bool instantiationBlocker;
  static const bool membersMade;
};

}  // namespace toolkit
