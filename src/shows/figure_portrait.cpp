/*
 * Keeps a portrait in step with a figure by copying pictures from source images to their partners.
 * start reports wiring mistakes once, since mirror, which runs every frame, passes over missing
 * images silently.
 */
#include "shows/figure_portrait.h"

#include <algorithm>
#include <string>
#include "platform/io/reflection.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"

namespace game {

ENG_REGISTER_COMPONENT(FigurePortrait)
void FigurePortrait::reflect(eng::Reflect<FigurePortrait>& r) {
  using T = FigurePortrait;
  r.field("figure", &T::figure).field("body", &T::body).field("hair", &T::hair).field("hairCopy", &T::hairCopy);
  r.field("layers", &T::layers).field("copies", &T::copies);
  r.method("mirror", &T::mirror);
}

void FigurePortrait::start() {
  const std::string where = "FigurePortrait on " + gameObject().name + ": ";
  if (layers.size() != copies.size())
    ENG_WARN(this, where + "the layers (" + std::to_string(layers.size()) + ") and the copies (" + std::to_string(copies.size()) +
                       ") do not pair up; the ones without a partner stay as they are");
  if (!figure || !body) ENG_WARN(this, where + "no figure or no copy of its body");
  if (!hair || !hairCopy) ENG_WARN(this, where + "no hair layer or no copy of it");
  mirror();
}

namespace {

// The sprite and the tint; the shown state only when asked.
void copyPicture(const eng::Ref<eng::Image>& fromRef, const eng::Ref<eng::Image>& toRef, bool withShown) {
  const eng::Image* from = fromRef.get();
  eng::Image* to = toRef.get();
  // Without both ends the copy keeps its last picture.
  if (!from || !to) return;
  if (to->sprite != from->sprite) to->sprite = from->sprite;
  to->color = from->color;
  // This is the layer's own switch: hiding a parent of the layer does not hide the copy.
  const bool shown = from->gameObject().activeSelf();
  if (withShown && to->gameObject().activeSelf() != shown) to->gameObject().setActive(shown);
}

}  // namespace

void FigurePortrait::mirror() {
  copyPicture(figure, body, false);
  copyPicture(hair, hairCopy, false);
  // Pairs go by index up to the shorter list: five layers and three copies mirror the first three.
  const size_t n = std::min(layers.size(), copies.size());
  for (size_t i = 0; i < n; ++i) copyPicture(layers[i], copies[i], true);
}

}  // namespace game
