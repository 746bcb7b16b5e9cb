/*
 * Writes a show scene as JSON text from the show's own category table and gives tests typed ways
 * into the loaded result. showScene walks the table once, collecting for each category its item
 * strip, model layer and optional opponent layer as nodes, and the paths to them under the show's
 * field names. It then adds the fixed panels and sounds and dumps the whole. Node names and paths
 * are written separately, so renaming one means changing the other. The template bodies live here,
 * and the instantiations at the end are what the tests link to.
 */
#include "show_fixture.h"

#include <cstdio>

#include "platform/ui/button.h"

namespace show_testing {
namespace {

// Declared without a body, so a show type with no specialization below fails to build.
template <class S>
const char* artOf();
template <>
const char* artOf<game::FancyDressShow>() {
  return "fancy";
}
template <>
const char* artOf<game::CasualLook>() {
  return "casual";
}
template <>
const char* artOf<game::BoneFireLook>() {
  return "bonfire";
}

// Leaves out what is default: active is written only when false, and empty components or children
// are dropped. Callers can pass {} to skip an argument, since that gives a null Json, which also
// counts as empty.
Json node(const std::string& name, Json components = Json::array(), Json children = Json::array(), bool active = true) {
  Json n = {{"name", name}};
  if (!active) n["active"] = false;
  if (!components.empty()) n["components"] = std::move(components);
  if (!children.empty()) n["children"] = std::move(children);
  return n;
}

Json image() { return Json::array({{{"type", "Image"}}}); }
Json label(const std::string& t = "") { return Json::array({{{"type", "Text"}, {"text", t}}}); }

// File numbers are one higher than the index, padded to two digits: index 0 gives 01.svg and index
// 11 gives 12.svg, the last from the show's art folder. Index 12 of Hair gives
// sprites/shows/fixture/Hair/13.svg.
std::string sprite(const char* art, const std::string& category, int index) {
  char name[16];
  std::snprintf(name, sizeof name, "%02d.svg", index + 1);
  // Past the drawn items the path is made up: such a sprite draws a placeholder.
  if (index >= 12) return std::string("sprites/shows/fixture/") + category + "/" + name;
  return std::string("sprites/shows/") + art + "/" + category + "/" + name;
}

}  // namespace

// Uses the fancy folder, so up to index 11 the path is the one in the FancyDressShow scene. From
// 12 on the path names no show and is the same in all three scenes.
std::string fixtureSprite(const std::string& category, int index) { return sprite("fancy", category, index); }

// The type check must come before the cast, because access gives an untyped address. A missing
// name and a field of another type throw the same error. The reference points into the component,
// so writing to it changes the show, and it is valid only while the component lives.
int& intField(eng::Component& c, const std::string& name) {
  const eng::FieldInfo* f = c.typeInfo().findField(name);
  if (!f || f->type != &eng::typeOf<int>()) throw std::runtime_error("no int field " + name);
  return *static_cast<int*>(f->access(&c));
}

bool& boolField(eng::Component& c, const std::string& name) {
  const eng::FieldInfo* f = c.typeInfo().findField(name);
  if (!f || f->type != &eng::typeOf<bool>()) throw std::runtime_error("no bool field " + name);
  return *static_cast<bool*>(f->access(&c));
}

template <class S>
std::string showScene(const FixtureOptions& o) {
  const auto& t = S::Base::table();
  const char* art = artOf<S>();
  Json modelLayers = Json::array(), oppoLayers = Json::array(), strips = Json::array();
  // With adPanel off only the reference is null; the AdPanel node stays in the canvas.
  Json ui = {{"AdPenl", o.adPanel ? Json("/Canvas/AdPanel") : Json(nullptr)},
             {"aLLScrollers", "/Canvas/Strips"},
             {"sheIsReady", "/Canvas/Ready"},
             {"notEnoughPanel", "/Canvas/NotEnough"},
             {"videoNotAvalible", "/Canvas/NoVideo"},
             {"LevelComplete", "/Canvas/LevelComplete"}};
  Json opp = {{"comparePanel", "/Canvas/Compare"},
              {"GamePanel", "/Canvas/GamePanel"},
              {"submitpanel", "/Canvas/Submit"},
              {"botImagevspanel", "/Canvas/Compare/Bot"},
              {"botImageInAnim", "/Canvas/Vs/Bot"},
              {"BotInJudge", "/Canvas/BotInJudge"},
              {"IdTextvspanel", "/Canvas/Compare/Number"},
              {"BotIdTextAnim", "/Canvas/Vs/Number"},
              {"playerVoteText", "/Canvas/ScorePanel/Player"},
              {"oppoVoteText", "/Canvas/ScorePanel/Opponent"},
              {"LetsStartBtn", "/Canvas/Compare/LetsGo"}};
  Json show = {{"type", S::staticType().name}};
  for (const auto& row : t.categories) {
    const std::string name = eng::enumName(row.category);
    // A count for a category replaces items for that category alone: with items 7 and counts
    // {Hair: 14}, Hair gets Item0 to Item13 and the others Item0 to Item6.
    const int count = o.counts.count(name) ? o.counts.at(name) : o.items;
    Json items = Json::array();
    Json sprites = Json::array();
    for (int i = 0; i < count; ++i) {
      // These paths start at the item's own object, "." being the item itself, while paths with a
      // leading slash start at the scene root.
      Json info = {{"type", "ItemInfo"},         {"itemBtn", "."},      {"btnBG", "."},
                   {"itemIcon", "Icon"},         {"videoBtn", "Video"}, {"coinSlot", "Coin"},
                   {"unlockCoins", "Coin/Price"}};
      // Runs before info is copied into the node, so a test can override the fields set above or
      // add locks and routes.
      if (o.item) o.item(name, i, info);
      items.push_back(node("Item" + std::to_string(i), Json::array({{{"type", "Image"}}, {{"type", "Button"}}, info}),
                           Json::array({node("Icon", image()), node("Video", image(), {}, false),
                                        node("Coin", image(), Json::array({node("Price", label())}), false)})));
      sprites.push_back(sprite(art, name, i));
    }
    // hiddenScrollers is looked up by category name, such as Hair, not by the scroller's field
    // name.
    strips.push_back(node(row.scroller, {}, items, !o.hiddenScrollers.count(name)));
    modelLayers.push_back(node(row.layer, image(), {}, true));
    ui[row.scroller] = "/Canvas/Strips/" + std::string(row.scroller);
    ui[row.layer] = kModel + "/" + row.layer;
    // A category may have no opponent layer; it then gets neither a node nor a field in
    // oppElements.
    if (row.oppoLayer) {
      oppoLayers.push_back(node(row.oppoLayer, image(), {}, false));
      opp[row.oppoLayer] = kOpponent + "/" + row.oppoLayer;
    }
    // Sprite i belongs to item i, as both lists grow in the same loop. A count of 0 leaves both
    // empty.
    show[row.sprites] = sprites;
  }
  // Numbers from 01, so "flags/flag" with 10 gives sprites/ui/flags/flag_01.svg to flag_10.svg.
  auto sprites = [](const char* folder, int n) {
    Json list = Json::array();
    for (int i = 1; i <= n; ++i) {
      char p[64];
      std::snprintf(p, sizeof p, "sprites/ui/%s_%02d.svg", folder, i);
      list.push_back(p);
    }
    return list;
  };
  // Merges into show, keeping the type and the sprite lists set in the loop. The rules test picks
  // botSprites 7 and 2, so that list needs at least eight entries.
  show.update({{"uIElements", ui},
               {"oppElements", opp},
               {"LoadingPanel", "/Canvas/Loading"},
               {"waitpanel", "/Canvas/Wait"},
               {"WinnerPanel", "/Canvas/Winner"},
               {"ScorePanel", "/Canvas/ScorePanel"},
               {"playerScorePartical", "/Canvas/PlayerFx"},
               {"oppoScorePartical", "/Canvas/OppoFx"},
               {"captuteBar", "/Canvas/Submit/CaptureBar"},
               {"Stage", "/Canvas/Stage"},
               {"palayerBot", "/Canvas/PlayerBot"},
               {"ZoomOutBtn", "/Canvas/ZoomOut"},
               {"ZoominBtn", "/Canvas/ZoomIn"},
               {"fillBar", "/Canvas/Loading/Fill"},
               {"CharactorMover", kModel},
               {"OpponentMover", kOpponent},
               {"VsAnim", "/Canvas/Vs"},
               {"TotalCoins", "/Canvas/Coins"},
               {"oppoWaitText", "/Canvas/Wait/Countdown"},
               {"selectionImage", "/Canvas/Compare/Selection"},
               {"countryImage", "/Canvas/Compare/Country"},
               {"selectionSprites",
                {"sprites/ui/search/search_01.svg", "sprites/ui/search/search_02.svg", "sprites/ui/search/search_03.svg",
                 "sprites/ui/search/search_04.svg"}},
               {"countrySprites", sprites("flags/flag", 10)},
               {"botSprites", sprites("opponents/opponent", 10)},
               {"SubmitBGSprites", std::string("sprites/shows/") + art + "/submit_bg.svg"},
               {"itemSelectSFX", "/Sounds/Select"},
               {"purchaseSFX", "/Sounds/Purchase"},
               {"CategorySFX", "/Sounds/Category"},
               {"winSFX", "/Sounds/Win"},
               {"LoseSFX", "/Sounds/Lose"},
               {"Confetti", "/Canvas/Confetti"},
               {"selectionSelectedSprite", "sprites/ui/item_frame_selected.svg"},
               {"selectionDefaultSprite", "sprites/ui/item_frame.svg"}});

  Json sound = Json::array({{{"type", "AudioSource"}}});
  // Most panels start inactive so that tests can see the show open them: the opponent's number
  // test runs frames until LetsGo turns active. Vs is active from the start, but its Animator is
  // disabled.
  Json canvas = node("Canvas", Json::array({{{"type", "Canvas"}}}),
                     Json::array({
                         node("Model", Json::array({{{"type", "MRS_Manager"}}}), modelLayers),
                         node("Opponent", Json::array({{{"type", "MRS_Manager"}}}), oppoLayers, false),
                         node("Strips", {}, strips),
                         node("Ready", {}, {}, false),
                         node("NotEnough", {}, {}, false),
                         node("NoVideo", {}, {}, false),
                         node("AdPanel", {}, {}, false),
                         node("Compare", {},
                              Json::array({node("Selection", image()), node("Country", image()), node("Bot", image()),
                                           node("Number", label()), node("LetsGo", {}, {}, false)}),
                              false),
                         node("GamePanel"),
                         node("Submit", {}, Json::array({node("CaptureBar")}), false),
                         node("Wait", {}, Json::array({node("Countdown", label())}), false),
                         node("ScorePanel", {}, Json::array({node("Player", label()), node("Opponent", label())}), false),
                         node("PlayerFx", {}, {}, false),
                         node("OppoFx", {}, {}, false),
                         node("Stage", {}, {}, false),
                         node("PlayerBot", {}, {}, false),
                         node("BotInJudge", image(), {}, false),
                         node("ZoomIn"),
                         node("ZoomOut", {}, {}, false),
                         node("Loading", {}, Json::array({node("Fill", image())}), false),
                         node("Winner", {}, {}, false),
                         node("LevelComplete", {}, {}, false),
                         node("Confetti", {}, {}, false),
                         node("Vs", Json::array({{{"type", "Animator"}, {"enabled", false}}}),
                              Json::array({node("Bot", image()), node("Number", label())})),
                         node("Coins", label()),
                     }));
  Json objects = Json::array();
  // The wardrobe gate test needs this object, since it asks the registered ad manager for an
  // interstitial.
  if (o.adsManager) objects.push_back({{"name", "AdsManager"}, {"template", "AdsManager"}});
  objects.push_back({{"name", "Main Camera"}, {"tag", "MainCamera"}, {"components", Json::array({{{"type", "Camera"}}})}});
  objects.push_back(canvas);
  objects.push_back(node("Sounds", {},
                         Json::array({node("Select", sound), node("Purchase", sound), node("Category", sound), node("Win", sound),
                                      node("Lose", sound)})));
  objects.push_back(node("Show", Json::array({show})));
  return Json({{"objects", objects}}).dump();
}

// A failed assertion returns from press only, so the calling test goes on after it. Items count
// from 0.
template <class S>
void ShowFixture<S>::press(Category c, int i) {
  // Skips the category button when that category is already selected.
  if (show().selectedItem != c) show().SelectedCatagory(static_cast<int>(c));
  eng::GameObject* obj = item(c, i);
  ASSERT_NE(obj, nullptr) << "no item " << i << " in " << eng::enumName(c);
  obj->getComponent<eng::Button>()->press();
}

// A further show needs its own artOf, a line in each of these two groups and, for gameScene, a
// specialization in the header.
template std::string showScene<game::FancyDressShow>(const FixtureOptions&);
template std::string showScene<game::CasualLook>(const FixtureOptions&);
template std::string showScene<game::BoneFireLook>(const FixtureOptions&);
template class ShowFixture<game::FancyDressShow>;
template class ShowFixture<game::CasualLook>;
template class ShowFixture<game::BoneFireLook>;

}  // namespace show_testing
