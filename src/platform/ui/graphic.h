// User-interface graphics: the common base, images and text labels.
//
// A graphic draws inside its object's layout rectangle. Images show a sprite tinted by
// their colour (alpha included); a filled image shows only `fillAmount` of it. Labels
// support rich-text tags <color=#rrggbb[aa]>...</color> and <b>...</b>.
#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/type_info.h"
#include "platform/io/assets.h"

namespace eng {
struct Sprite;

class Graphic : public Component {
  ENG_COMPONENT(Graphic)
 public:
  Color color{1, 1, 1, 1};
  // Whether the graphic catches the pointer for the buttons and drags on its object.
  bool raycastTarget = true;
};

enum class ImageType { Simple, Filled };
ENG_ENUM_NAMES(ImageType, {0, "Simple"}, {1, "Filled"})
enum class FillMethod { Horizontal, Vertical, Radial360 };
ENG_ENUM_NAMES(FillMethod, {0, "Horizontal"}, {1, "Vertical"}, {2, "Radial360"})

class Image : public Graphic {
  ENG_COMPONENT(Image)
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;    // 0: from the left (bottom for vertical), 1: from the right (top)
  float fillAmount = 1;  // 0 to 1, used when type is Filled
  bool preserveAspect = false;

  void setFillAmount(float f) { fillAmount = f < 0 ? 0 : (f > 1 ? 1 : f); }
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
ENG_ENUM_NAMES(TextAnchor, {0, "UpperLeft"}, {1, "UpperCenter"}, {2, "UpperRight"}, {3, "MiddleLeft"}, {4, "MiddleCenter"},
               {5, "MiddleRight"}, {6, "LowerLeft"}, {7, "LowerCenter"}, {8, "LowerRight"})

class Text : public Graphic {
  ENG_COMPONENT(Text)
 public:
  std::string text;
  int fontSize = 40;
  std::string font = "sans";  // "sans", "sans-bold", "serif", "mono" (DejaVu families)
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool richText = true;
  bool bold = false;
  // Shrinks the font (down to half) so the text fits its rectangle.
  bool bestFit = false;
  // Draws a thin dark outline around the glyphs (for labels over busy pictures).
  bool outline = false;
  // Whether `text` is English to look up in the chosen language's catalog; off for what the
  // player typed (a name), which shows as it is.
  bool translated = true;

  // What the label shows: `text` in the chosen language. Looked up again when `text` or the
  // language changes (the catalog's generation), so labels follow a change of language.
  const std::string& shown() const;

 private:
  mutable std::string shown_, shownFrom_;
  mutable unsigned long shownGeneration_ = 0;
};

}  // namespace eng
