/*
 * Registers the graphic, image and label components and binds their fields to names for
 * reflection, images and labels taking in the base's fields as well. It also resolves the string a
 * label displays, through a cache kept in the label's mutable members.
 */
#include "platform/ui/graphic.h"

#include "platform/core/translate.h"
#include "platform/io/reflection.h"

namespace eng {

ENG_REGISTER_COMPONENT(Graphic)
void Graphic::reflect(Reflect<Graphic>& r) {
  r.field("color", &Graphic::color);
  r.field("raycastTarget", &Graphic::raycastTarget);
}

ENG_REGISTER_COMPONENT(Image)
void Image::reflect(Reflect<Image>& r) {
  r.base<Graphic>();
  r.field("sprite", &Image::sprite);
  // "type" names the component in scene files, so the image type is "imageType" there.
  r.field("imageType", &Image::type);
  r.field("fillMethod", &Image::fillMethod);
  r.field("fillOrigin", &Image::fillOrigin);
  r.field("fillAmount", &Image::fillAmount);
  r.field("preserveAspect", &Image::preserveAspect);
}

ENG_REGISTER_COMPONENT(Text)
void Text::reflect(Reflect<Text>& r) {
  r.base<Graphic>();
  r.field("text", &Text::text);
  r.field("fontSize", &Text::fontSize);
  r.field("font", &Text::font);
  r.field("alignment", &Text::alignment);
  r.field("richText", &Text::richText);
  r.field("bold", &Text::bold);
  r.field("bestFit", &Text::bestFit);
  r.field("outline", &Text::outline);
}

const std::string& Text::shown() const {
  if (!translated) return text;
  const unsigned long generation = catalogGeneration();
  // Both the generation and the source string are compared because `text` is a public field,
  // written without any notice: changing "Play" to "Quit" under the same generation still looks up
  // again. The result refers to a member, so a later call can change it.
  if (shownGeneration_ != generation || shownFrom_ != text) {
    shown_ = tr(text);
    shownFrom_ = text;
    shownGeneration_ = generation;
  }
  return shown_;
}

}  // namespace eng
