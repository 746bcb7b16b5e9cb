// Dressing a character: swaps the main texture of its body materials.
#pragma once

#include <memory>

#include "platform/io/assets.h"

namespace eng {
class GameObject;
}

namespace game {

struct Helper {
  // Sets "_MainTex" of every material whose name contains "_Body" on the active skinned
  // mesh renderers, then on the active plain mesh renderers, among refObject and its
  // descendants. Other materials are left alone.
  static void SetTextures(eng::GameObject* refObject, std::shared_ptr<eng::Texture> refTextures);
};

}  // namespace game
