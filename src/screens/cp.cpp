/*
 * Passes a separate setting key for each of the two buttons to OpenLinkSetting.
 */
#include "screens/cp.h"

#include "platform/io/reflection.h"
#include "screens/links.h"

namespace game {

ENG_REGISTER_COMPONENT(Cp)
void Cp::reflect(eng::Reflect<Cp>& r) {
  r.method("CP1", &Cp::CP1);
  r.method("CP2", &Cp::CP2);
}

void Cp::CP1() { OpenLinkSetting("links.cp1"); }
void Cp::CP2() { OpenLinkSetting("links.cp2"); }

}  // namespace game
