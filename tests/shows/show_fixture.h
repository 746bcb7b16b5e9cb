// A small show scene for each of the three shows, built from the show's own field names:
// a camera, the model with every layer, the opponent figure, one strip of item buttons per
// category, the panels and the show component wired to them. Tests choose the number of
// items, their locks and unlock routes, and whether an ad manager is in the scene.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "motion/mrs_manager.h"
#include "platform/io/reflection.h"
#include "shows/item_info.h"
#include "shows/show_screens.h"
#include "support/engine_fixture.h"

namespace show_testing {

using Json = eng::Json;

struct FixtureOptions {
  int items = 7;                          // items per category
  std::map<std::string, int> counts;      // per category name, instead of `items`
  std::set<std::string> hiddenScrollers;  // scrollers inactive at the screen start
  bool adsManager = false;                // an ad manager (the AdsManager template) in the scene
  bool adPanel = true;                    // the ad notice panel is set
  // Changes the ItemInfo fields of one item (category name, index, fields).
  std::function<void(const std::string&, int, Json&)> item;

  FixtureOptions& withCounts(std::map<std::string, int> c) {
    counts = std::move(c);
    return *this;
  }
  FixtureOptions& withHiddenScrollers(std::set<std::string> h) {
    hiddenScrollers = std::move(h);
    return *this;
  }
  FixtureOptions& withItem(std::function<void(const std::string&, int, Json&)> f) {
    item = std::move(f);
    return *this;
  }
};

// Scene paths of the fixture.
inline const std::string kModel = "/Canvas/Model";
inline const std::string kOpponent = "/Canvas/Opponent";
inline const std::string kStrips = "/Canvas/Strips";

// The scene text for the show type S.
template <class S>
std::string showScene(const FixtureOptions& o = {});

// The sprite the fixture gives item `index` of a category.
std::string fixtureSprite(const std::string& category, int index);

// Typed access to a show's reflected int field by name (ranks and the like).
int& intField(eng::Component& c, const std::string& name);
bool& boolField(eng::Component& c, const std::string& name);

// The game's own scene of the show type S.
template <class S>
const char* gameScene();
template <>
inline const char* gameScene<game::FancyDressShow>() {
  return "FancyDressShow";
}
template <>
inline const char* gameScene<game::CasualLook>() {
  return "CasualCulture";
}
template <>
inline const char* gameScene<game::BoneFireLook>() {
  return "BoneFireDressUp";
}

// The first category of a show (value 0).
template <class S>
typename S::Base::Category Category0() {
  return {};
}

// A test with one show type loaded from the fixture.
template <class S>
class ShowFixture : public testing_support::EngineTest {
 protected:
  using Show = S;
  using Base = typename S::Base;
  using Category = typename Base::Category;

  // Loads the fixture scene (without running a frame: the screen start comes with frames(1)).
  void load(const FixtureOptions& o = {}) { loadScene(showScene<S>(o), "ShowFixture"); }
  void loadAndStart(const FixtureOptions& o = {}) {
    load(o);
    frames(1);
  }
  S& show() { return *eng::findObjectOfType<S>(); }
  const auto& table() { return Base::table(); }
  static int cat(Category c) { return static_cast<int>(c); }
  Category category(const std::string& name) {
    for (auto& row : table().categories)
      if (eng::enumName(row.category) == name) return row.category;
    ADD_FAILURE() << "no category " << name;
    return Category{};
  }
  // Model layer object of a category (by the layer's field name).
  eng::GameObject* layer(Category c) { return find(kModel + "/" + table().row(c).layer); }
  eng::GameObject* oppoLayer(Category c) { return find(kOpponent + "/" + table().row(c).oppoLayer); }
  eng::GameObject* item(Category c, int i) { return find(kStrips + "/" + table().row(c).scroller + "/Item" + std::to_string(i)); }
  eng::GameObject* scroller(Category c) { return find(kStrips + "/" + table().row(c).scroller); }
  // Presses item i of a category as the player does: its category button, then its button.
  void press(Category c, int i);
  int& rankOf(Category c) { return show().rank[static_cast<size_t>(c)]; }
};

}  // namespace show_testing
