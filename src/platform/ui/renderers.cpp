/*
 * Describes materials and renderer components to the reflection system and sets a material's
 * texture by property name. Each derived renderer passes its direct base to r.base, so
 * `sortingOrder` reaches them all through the chain, SkinnedMeshRenderer included, which lists no
 * field of its own.
 */
#include "platform/ui/renderers.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/reflection.h"

namespace eng {

ENG_REGISTER_RECORD(Material)
void Material::reflect(Reflect<Material>& r) {
  r.field("name", &Material::name);
  r.field("mainTexture", &Material::mainTexture);
  r.field("color", &Material::color);
}

void Material::setTexture(const std::string& property, std::shared_ptr<Texture> tex) {
  // Any other property name leaves the material unchanged and logs a warning that names both the
  // material and the property.
  if (property == "_MainTex")
    mainTexture = std::move(tex);
  else
    ENG_WARN("Material", "material '" + name + "' has no texture property '" + property + "'");
}

ENG_REGISTER_COMPONENT(Renderer)
void Renderer::reflect(Reflect<Renderer>& r) { r.field("sortingOrder", &Renderer::sortingOrder); }

ENG_REGISTER_COMPONENT(SpriteRenderer)
void SpriteRenderer::reflect(Reflect<SpriteRenderer>& r) {
  r.base<Renderer>();
  r.field("sprite", &SpriteRenderer::sprite);
  r.field("color", &SpriteRenderer::color);
}

ENG_REGISTER_COMPONENT(MeshRenderer)
void MeshRenderer::reflect(Reflect<MeshRenderer>& r) {
  r.base<Renderer>();
  r.field("materials", &MeshRenderer::materials);
}

ENG_REGISTER_COMPONENT(SkinnedMeshRenderer)
void SkinnedMeshRenderer::reflect(Reflect<SkinnedMeshRenderer>& r) { r.base<MeshRenderer>(); }

}  // namespace eng
