/*
 * Hands the ad manager's static type record to the engine registry as a component type.
 */
#include "ads/register_types.h"

#include "ads/my_ads_manager.h"
#include "platform/io/reflection.h"

namespace game::ads {

void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(MyAdsManager::staticType());
}

}  // namespace game::ads
