/*
 * Hands the type description of each component listed here to the Registry, in one plain sequence
 * of calls. It keeps no state of its own, and the descriptions come from each class's
 * staticType().
 */
#include "platform/ui/register_types.h"

#include "platform/ui/animator.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/collider.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/notice.h"
#include "platform/ui/particle_system.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/renderers.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/system_overlay.h"
#include "platform/io/reflection.h"

namespace eng::ui {

void registerTypes() {
  auto add = [](const eng::TypeInfo& t) { eng::Registry::addComponentType(t); };
  add(Collider2D::staticType());
  add(BoxCollider2D::staticType());
  add(ParticleSystem::staticType());
  add(RectMask2D::staticType());
  add(ScrollRect::staticType());
  add(Button::staticType());
  add(AudioSource::staticType());
  add(Animator::staticType());
  add(InputField::staticType());
  add(Canvas::staticType());
  add(Camera::staticType());
  // Renderer is added before SpriteRenderer and MeshRenderer, and MeshRenderer before
  // SkinnedMeshRenderer, so each of these bases precedes the types built on it. Keep a new
  // renderer below its base to hold to that order.
  add(Renderer::staticType());
  add(SpriteRenderer::staticType());
  add(MeshRenderer::staticType());
  add(SkinnedMeshRenderer::staticType());
  add(Graphic::staticType());
  add(Image::staticType());
  add(Text::staticType());
  add(PlayerNotice::staticType());
  add(SystemOverlay::staticType());
  add(BackKey::staticType());
}

}  // namespace eng::ui
