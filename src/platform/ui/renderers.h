// Renderers of scene objects outside the user-interface graphics: sprite and mesh
// renderers with a drawing order (higher orders draw over lower ones), and the materials
// that mesh renderers carry (a name and a main texture; a character's skin is a texture).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"

namespace eng {
struct Sprite;
struct Texture;

struct Material {
  ENG_RECORD(Material)
 public:
  std::string name;
  std::shared_ptr<Texture> mainTexture;
  Color color{1, 1, 1, 1};
  // Sets a texture property; "_MainTex" is the main texture.
  void setTexture(const std::string& property, std::shared_ptr<Texture> tex);
};

class Renderer : public Component {
  ENG_COMPONENT(Renderer)
 public:
  int sortingOrder = 0;
};

class SpriteRenderer : public Renderer {
  ENG_COMPONENT(SpriteRenderer)
 public:
  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
};

// A mesh drawn as its main material's texture over the object's rectangle.
class MeshRenderer : public Renderer {
  ENG_COMPONENT(MeshRenderer)
 public:
  std::vector<Material> materials;
};

class SkinnedMeshRenderer : public MeshRenderer {
  ENG_COMPONENT(SkinnedMeshRenderer)
};

}  // namespace eng
