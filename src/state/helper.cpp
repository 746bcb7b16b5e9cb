/*
 * Gives the body materials of a character one shared texture, found by material name; a null
 * character is left alone.
 */
#include "state/helper.h"

#include "platform/core/game_object.h"
#include "platform/ui/renderers.h"

namespace game {

void Helper::SetTextures(eng::GameObject* refObject, std::shared_ptr<eng::Texture> refTextures) {
  if (!refObject) return;
  auto dress = [&](eng::MeshRenderer* r) {
    for (auto& m : r->materials)
      if (m.name.find("_Body") != std::string::npos) m.setTexture("_MainTex", refTextures);
  };
  for (auto* r : refObject->getComponentsInChildren<eng::SkinnedMeshRenderer>(false)) dress(r);
  // A skinned renderer is a MeshRenderer too; those dressed above are skipped.
  for (auto* r : refObject->getComponentsInChildren<eng::MeshRenderer>(false))
    if (!dynamic_cast<eng::SkinnedMeshRenderer*>(r)) dress(r);
}

}  // namespace game
