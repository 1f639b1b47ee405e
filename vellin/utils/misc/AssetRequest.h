#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/audio/Sound.h"
#include "platform/base/Callback.h"
#include "platform/display/PixelBlock.h"
#include "toolkit/enum/types/AssetType.h"

namespace vellin {

// What the asset manager answers a request with: the sound read, the image read, or a video's
// path.
using Asset = std::variant<std::shared_ptr<platform::Sound>, std::shared_ptr<platform::PixelBlock>,
                           std::string>;

// One file asked of the asset manager: its name, its kind, who receives it, and whether it
// lies in the shared folder of its kind rather than in the shown movie's own folder.
class AssetRequest {
 public:
  using Callback = platform::Callback<void(const Asset&)>;

  AssetRequest(std::string name, const toolkit::AssetType& type, Callback callback,
               bool isGlobal = false)
      : name(std::move(name)), type(type), callback(std::move(callback)), isGlobal(isGlobal) {}

  std::string name;
  const toolkit::AssetType& type;
  Callback callback;
  bool isGlobal;
};

}  // namespace vellin
