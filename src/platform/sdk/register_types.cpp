/*
 * Hands the type descriptions of the test ad overlay, view and host to the component registry,
 * which knows components by name.
 */
#include "platform/sdk/register_types.h"

#include "platform/io/reflection.h"
#include "platform/sdk/test_ad_network.h"
#include "platform/sdk/test_ad_overlay.h"

namespace eng::sdk {

void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(testads::TestAdOverlay::staticType());
  add(testads::TestAdView::staticType());
  add(testads::AdNetworkHost::staticType());
}

}  // namespace eng::sdk
