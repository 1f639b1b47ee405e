#include "toolkit/enum/types/AssetType.h"

namespace toolkit {

// In this order: the blocker is clear while the members are made, and set right after.
bool AssetType::instantiationBlocker = false;
const AssetType AssetType::SOUND(1);
const AssetType AssetType::IMAGE(2);
const AssetType AssetType::SVIDEO(3);
const bool AssetType::membersMade = (instantiationBlocker = true);

}  // namespace toolkit
