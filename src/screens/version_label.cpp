#include "screens/version_label.h"

#include "platform/io/reflection.h"
#include "platform/core/version.h"
#include "platform/ui/graphic.h"

namespace game {

ENG_REGISTER_COMPONENT(VersionLabel)
void VersionLabel::reflect(eng::Reflect<VersionLabel>&) {}

void VersionLabel::awake() {
  if (auto* t = gameObject().getComponent<eng::Text>()) t->text = std::string("Version ") + eng::gameVersion();
}

}  // namespace game
