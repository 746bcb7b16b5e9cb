#include "platform/ui/mirrored_row.h"

#include "platform/core/game_object.h"
#include "platform/core/text_direction.h"
#include "platform/ui/graphic.h"
#include "platform/ui/scroll_rect.h"

namespace eng {

ENG_REGISTER_COMPONENT(MirroredRow)
void MirroredRow::reflect(Reflect<MirroredRow>&) {}

void MirroredRow::mirror(GameObject& object) {
  Transform& t = object.transform();
  const float min = t.anchorMin.x;
  t.anchorMin.x = 1 - t.anchorMax.x;
  t.anchorMax.x = 1 - min;
  t.pivot.x = 1 - t.pivot.x;
  t.localPosition.x = -t.localPosition.x;
  // A label's text keeps to the same side of its box as the box to the row.
  if (auto* text = object.getComponent<Text>()) {
    const int a = static_cast<int>(text->alignment);
    text->alignment = static_cast<TextAnchor>(a - a % 3 + (2 - a % 3));
  }
}

void MirroredRow::follow() {
  const bool want = textDirectionIsRightToLeft();
  if (want == mirrored_) return;
  mirrored_ = want;
  GameObject& row = gameObject();
  for (size_t i = 0; i < row.childCount(); ++i) mirror(*row.child(i));
  // A scrolled row starts where its first child now is.
  if (GameObject* parent = row.parent()) {
    if (auto* scroll = parent->getComponent<ScrollRect>(); scroll && scroll->content.get() == &row) {
      mirror(row);
      scroll->setNormalizedPosition(want ? 1.0f : 0.0f);
    }
  }
}

}  // namespace eng
