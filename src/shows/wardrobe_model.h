// What the wardrobe tools (kept looks, undo and redo, colours) need from a show screen: the
// show's categories, what the model wears and a way to dress it. DressUpShow implements it
// once for the three shows (shows/impl/look.h); the tools are plain components that find it
// on the show's object.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/math.h"

namespace eng {
struct Sprite;
}  // namespace eng

namespace game {

// The swatches of the garment categories: 0 keeps the item's own colours, the others tint
// the picture (a multiply, so the garment's shading stays).
inline constexpr int kSwatchCount = 8;
inline const std::array<eng::Color, kSwatchCount>& swatchColours() {
  static const std::array<eng::Color, kSwatchCount> c{{{1, 1, 1, 1},
                                                       {1.00f, 0.56f, 0.69f, 1},
                                                       {0.71f, 0.55f, 1.00f, 1},
                                                       {0.50f, 0.78f, 1.00f, 1},
                                                       {0.55f, 0.88f, 0.69f, 1},
                                                       {1.00f, 0.83f, 0.42f, 1},
                                                       {1.00f, 0.60f, 0.48f, 1},
                                                       {0.62f, 0.62f, 0.70f, 1}}};
  return c;
}

// One category of what the model wears: the item's index in its category (-1: nothing) and
// the swatch chosen for the category.
struct WornPiece {
  int item = -1;
  int colour = 0;
  bool operator==(const WornPiece&) const = default;
};
// Indexed by category value.
using WornLook = std::vector<WornPiece>;

class WardrobeModel {
 public:
  virtual ~WardrobeModel() { life_->alive = false; }

  // The life of the object that implements the wardrobe: an `eng::Ref<WardrobeModel>` reads
  // null once it is gone, so a tool that outlives the show never reaches it. A component
  // answers its own token (it is destroyed before it is freed); others answer the model's.
  virtual const std::shared_ptr<eng::LifeToken>& lifeToken() const { return life_; }

  // The show's component type name ("FancyDressShow", ...).
  virtual std::string showName() const = 0;
  virtual int categoryCount() const = 0;
  // The category's enumerator name, as kept looks name it.
  virtual std::string categoryName(int category) const = 0;
  // The name of the category's model layer object ("FrockImage", ...).
  virtual std::string layerName(int category) const = 0;
  // Garments take colours.
  virtual bool isGarment(int category) const = 0;
  virtual int currentCategory() const = 0;
  virtual int itemCount(int category) const = 0;
  virtual bool itemLocked(int category, int item) const = 0;
  virtual std::shared_ptr<eng::Sprite> itemSprite(int category, int item) const = 0;
  // The player's model figure (nullptr when the scene has none).
  virtual eng::GameObject* modelFigure() const = 0;
  // The category of the backdrop behind the model, and the model layer object of a category
  // (nullptr when the scene has none).
  virtual int backdropCategory() const = 0;
  virtual eng::GameObject* layerObject(int category) const = 0;

  // What the model wears now (a look up of the layers; called on changes, not every frame).
  virtual WornLook worn() const = 0;
  // Dresses the model exactly as `look` says (layers, pictures, colours); a category whose
  // item changes gets the equip rule's readiness flag and rank. Nothing is bought, nothing is
  // played and no step is recorded: callers record it (see `changed`).
  virtual void dress(const WornLook& look) = 0;

  // Raised with what the model wore before and after each change the player made (equip,
  // take-off, colour, a kept look put on).
  eng::Event<const WornLook&, const WornLook&> changed;
  // Raised after undo or redo dressed the model (not a new step).
  eng::Event<const WornLook&> restored;

  void restore(const WornLook& look) {
    dress(look);
    restored.raise(look);
  }

  // Records a change: raises `changed` when the model's look differs from `before`.
  void commit(const WornLook& before) {
    WornLook after = worn();
    if (after != before) changed.raise(before, after);
  }

 private:
  std::shared_ptr<eng::LifeToken> life_ = std::make_shared<eng::LifeToken>();
};

// The wardrobe of the scene: the first component on `object` that is one.
WardrobeModel* findWardrobe(const eng::GameObject* object);

}  // namespace game
