// Any bytes as the promotion feed: parsing never crashes, and every game it accepts has a
// bundle id made of store-identifier characters only.
#include <cstdint>
#include <string>

#include "framework/zarn_cross_promotion.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Log::setStderr(false);
  auto games =
      game::Zarn_CrossPromotion::ParseFeed(std::string_view(reinterpret_cast<const char*>(data), size), "Pellmora", "fuzz.xml");
  for (const auto& g : games) {
    if (!game::Zarn_CrossPromotion::IsStoreIdentifier(g.BundleID)) __builtin_trap();
    std::string link = game::Zarn_CrossPromotion::EncodeQueryValue(g.BundleID + g.Name);
    for (char c : link)
      if (c == ' ' || c == '&' || c == '#' || c == '?' || c == '/') __builtin_trap();
  }
  return 0;
}
