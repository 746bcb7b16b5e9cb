// Position, rotation, scale and the user-interface rectangle of one game object.
//
// Every object has one Transform. Positions are local to the parent. For user-interface
// objects the rectangle works like a layout rectangle: the object's pivot sits at a
// reference point inside the parent's rectangle given by the anchors, plus the local
// position; the rectangle's size is the anchor span plus `sizeDelta`. Objects without a
// parent use the point (0, 0) as their reference. Units are canvas pixels of the
// 1080 x 1920 reference resolution; y points up, z points away from the viewer.
#pragma once

#include "platform/core/math.h"
#include "platform/core/type_info.h"

namespace eng {

class GameObject;

// Reflected like a component under the name "Transform" (scene files, cloning and the
// driver's "/Path.Transform.localPosition" use that one description), but every object has
// exactly one, built in, so it is not in the object's component list.
class Transform {
  ENG_RECORD(Transform)
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vec3 localPosition{};
  Vec3 localEulerAngles{};  // degrees about x, y and z
  Vec3 localScale{1, 1, 1};

  // Layout rectangle (used by user-interface objects; harmless elsewhere).
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  // The rectangle relative to this object's own pivot, in its local (unscaled) space.
  Rect rect() const;

  // Point in the parent's local space where this object's pivot sits.
  Vec3 pivotInParent() const;

  // World-space position of the pivot (parent chain applied, rotation about z only).
  Vec3 position() const;
  void setPosition(Vec3 world);

  // Product of the scales along the parent chain.
  Vec3 lossyScale() const;
  // Sum of the z rotations along the parent chain, degrees.
  float worldRotationZ() const;

  // Maps a point of this object's local space (relative to its pivot) to world space.
  Vec3 localToWorld(Vec3 local) const;
  // The inverse of localToWorld.
  Vec3 worldToLocal(Vec3 world) const;

 private:
  // The transform of the owner's parent; null at a root (defined in game_object.cpp).
  const Transform* parentTransform() const;
  GameObject& owner_;
};

}  // namespace eng
