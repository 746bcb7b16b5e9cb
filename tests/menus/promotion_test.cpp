// Cross-promotion: the feed read once per process, the rotation, the store links, and feeds
// that are missing, broken or hostile.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/zarn_cross_promotion.h"
#include "platform/core/engine.h"
#include "platform/io/assets.h"
#include "platform/io/settings.h"
#include "platform/ui/graphic.h"
#include "support/engine_fixture.h"

namespace {

using game::Zarn_CrossPromotion;
namespace fs = std::filesystem;

// Builds small scenes as JSON text and runs Zarn_CrossPromotion in them against feed and icon
// files written to a temporary assets folder. The fixture prepares a three-game feed, and a test
// may replace it before it opens the scene, because the component reads the feed when the scene
// starts and keeps the games in static state that later components share. That state outlives
// scenes and tests, so it has to be forgotten around each one. Tests then advance the clock and
// compare the labels, sprites, links and log with what the rotation should show. The last test
// leaves the fixture and reads a feed from the project's own assets.
const char* kIcon = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";

// Name and bundle go in unescaped, so callers must pass text without XML markup characters. The
// fixed appid is needed because an entry that lacks one is skipped.
std::string game(const std::string& name, const std::string& bundle) {
  return "<game><name>" + name + "</name><bundleid>" + bundle + "</bundleid><appid>1</appid></game>";
}

// Both panels are in the scene whatever the form, so a test can see that one is shown and the
// other hidden. The component fields are matched by key, spelling included. The name label starts
// as "before", which tells an untouched label from a written one.
std::string promoScene(const char* developer, const char* form = "Banner", bool enabled = true) {
  return std::string(R"({"objects": [
    {"name": "Promo", "children": [
      {"name": "Banner", "children": [{"name": "Icon", "components": [{"type": "Image"}]},
                                      {"name": "Name", "components": [{"type": "Text", "text": "before"}]}]},
      {"name": "Frame", "children": [{"name": "Icon", "components": [{"type": "Image"}]}]}]},
    {"name": "Cross", "components": [{"type": "Zarn_CrossPromotion", "EnabePromotion": )") +
         (enabled ? "true" : "false") + R"(, "Developr": ")" + developer + R"(", "PromoType": ")" + form +
         R"(", "RepeatRate": 5, "PromotionPanel": "/Promo", "BannerPanel": "/Promo/Banner",
      "FramePanel": "/Promo/Frame", "Icon_banner": "/Promo/Banner/Icon", "Icon_frame": "/Promo/Frame/Icon",
      "Name_banner": "/Promo/Banner/Name"}]}]})";
}

// Feeds and icons in an assets folder of the test's own.
class PromotionTest : public testing_support::EngineTest {
 protected:
  // The base fixture is set up first, then the static game list is emptied so that the feed
  // written below is the one read. The asset cache is cleared after the root moves, since each
  // test uses the same relative paths in a different folder.
  void SetUp() override {
    EngineTest::SetUp();
    Zarn_CrossPromotion::ForgetGames();
    assets = std::make_unique<testing_support::TempDir>();
    eng::Assets::setRoot(assets->path());
    eng::Assets::clearCache();
    // StoreLink appends the bundle id to this page, so the expected links below all begin with it.
    eng::Settings::set("promo.storePage", "https://store.example/details");
    icon("Trisk", "com.trisk.one");
    icon("Trisk", "com.trisk.two");
    icon("Trisk", "com.trisk.three");
    feed("Trisk", "<?xml version=\"1.0\"?><games>" + game("One", "com.trisk.one") + game("Two", "com.trisk.two") +
                      game("Three", "com.trisk.three") + "</games>");
  }
  // The games hold icons from this test's folder, so they are dropped before the engine goes down.
  // The folder itself belongs to the fixture object, which is destroyed only after TearDown.
  void TearDown() override {
    Zarn_CrossPromotion::ForgetGames();
    EngineTest::TearDown();
  }
  // Opening the stream truncates, so writing the same path again replaces the file, which is how a
  // test overrides the default feed. The temporary stream closes at the end of its statement, so
  // the text is on disk when the call returns.
  void write(const std::string& relative, const std::string& text) {
    fs::path p = assets->path() / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  void feed(const std::string& developer, const std::string& xml) {
    write("Resources/CrossPromotion/Developers/" + developer + ".xml", xml);
  }
  void icon(const std::string& developer, const std::string& bundle) {
    write("Resources/CrossPromotion/Icons/" + developer + "/" + bundle + ".svg", kIcon);
  }
  // The single frame lets the component's start run, which reads the feed and sets the panels.
  // Feeds must therefore be written before this call.
  void open(const std::string& scene, const std::string& name = "Menu") {
    loadScene(scene, name);
    frames(1);
  }
  Zarn_CrossPromotion* promo() { return eng::findObjectOfType<Zarn_CrossPromotion>(); }
  std::string bannerName() { return find("/Promo/Banner/Name")->getComponent<eng::Text>()->text; }
  // Copies the names from the static list in feed order, which is also the order of the rotation.
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto& g : Zarn_CrossPromotion::PromoGames()) out.push_back(g.Name);
    return out;
  }
  std::unique_ptr<testing_support::TempDir> assets;
};

TEST_F(PromotionTest, ThreeGamesRotateEveryFiveSecondsAfterOne) {
  open(promoScene("Trisk"));
  EXPECT_TRUE(find("/Promo")->activeSelf());
  EXPECT_TRUE(find("/Promo/Banner")->activeSelf());
  EXPECT_FALSE(find("/Promo/Frame")->activeSelf());
  seconds(0.9f);
  // Until the first game comes on at about one second, the label keeps its scene text and there is
  // no link.
  EXPECT_EQ(bannerName(), "before");
  EXPECT_EQ(promo()->promoLink, "");
  struct Moment {
    float at;  // seconds after the start
    const char* name;
    const char* bundle;
  };
  // The first game comes on at 1 s and the next ones 5 s apart, at 6, 11, 16 and 21 s. The moments
  // lie just after a change, except 5.9, which lies just before one and proves that the first game
  // stays for its full turn. At 16.05 the rotation has wrapped from the third game to the first.
  const Moment moments[] = {{1.05f, "One", "com.trisk.one"},  {5.9f, "One", "com.trisk.one"},
                            {6.05f, "Two", "com.trisk.two"},  {11.05f, "Three", "com.trisk.three"},
                            {16.05f, "One", "com.trisk.one"}, {21.05f, "Two", "com.trisk.two"}};
  float now = 0.9f;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // The clock only moves on by an amount, so each absolute moment becomes a step from the last
    // one: 1.05 - 0.9 = 0.15 s, then 5.9 - 1.05 = 4.85 s.
    seconds(m.at - now);
    now = m.at;
    EXPECT_EQ(bannerName(), m.name);
    EXPECT_EQ(promo()->promoName, m.name);
    EXPECT_EQ(promo()->promoLink, std::string("https://store.example/details?id=") + m.bundle);
    auto* icon = find("/Promo/Banner/Icon")->getComponent<eng::Image>();
    ASSERT_NE(icon->sprite, nullptr);
    EXPECT_EQ(icon->sprite->path, std::string("Resources/CrossPromotion/Icons/Trisk/") + m.bundle + ".svg");
  }
}

TEST_F(PromotionTest, TheFrameFormLeavesTheBannerNameAlone) {
  open(promoScene("Trisk", "Frame"));
  EXPECT_TRUE(find("/Promo/Frame")->activeSelf());
  EXPECT_FALSE(find("/Promo/Banner")->activeSelf());
  // Past the second change at 6 s. The component's own name has moved on to the second game while
  // the banner label, which belongs to the other form, is still untouched.
  seconds(6.1f);
  EXPECT_EQ(bannerName(), "before");
  EXPECT_EQ(promo()->promoName, "Two");
  auto* icon = find("/Promo/Frame/Icon")->getComponent<eng::Image>();
  ASSERT_NE(icon->sprite, nullptr);
  EXPECT_EQ(icon->sprite->path, "Resources/CrossPromotion/Icons/Trisk/com.trisk.two.svg");
}

TEST_F(PromotionTest, ALaterComponentReusesTheFeedAndStartsWithTheFirstGame) {
  open(promoScene("Trisk"));
  // Changes at 1 s and 6 s leave the first component on the second game, so a later one that
  // carried on from there would not start with "One".
  seconds(7);
  EXPECT_EQ(promo()->promoName, "Two");
  fs::remove_all(assets->path() / "Resources/CrossPromotion/Developers");  // the feed is not read again
  // Emptied so that the check at the end sees only what the second scene logs. Another read would
  // find the folder gone and log a warning about the feed.
  log->clear();
  open(promoScene("Trisk"), "Later");
  // The position in the rotation belongs to the component, while the games are shared.
  EXPECT_EQ(promo()->index, 0);
  seconds(1.05f);
  EXPECT_EQ(promo()->promoName, "One");
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_FALSE(log->contains("promotion feed"));
}

TEST_F(PromotionTest, BundleIdsThatAreNoStoreIdentifiersAreSkipped) {
  // Files where a path built from a hostile id would lead: none of them may be loaded.
  write("Resources/CrossPromotion/x.svg", kIcon);
  // Joined to Icons/Trisk, "../../x" climbs to Resources/CrossPromotion/x.svg and "a/b" descends
  // to this file. Both exist, so a wrongly accepted id would find a picture.
  write("Resources/CrossPromotion/Icons/Trisk/a/b.svg", kIcon);
  write("secret.svg", kIcon);
  const char* hostile[] = {"../../x", "a/b", "../../../secret", "..", ".", "", "a b", "a%2Fb", "a\\b", "x?y=1"};
  std::string xml = "<games>";
  for (const char* id : hostile) xml += game(std::string("Bad ") + id, id);
  // The good entry comes last, which shows that reading goes on after the rejected ones.
  xml += game("Good", "com.trisk.one") + "</games>";
  feed("Trisk", xml);
  open(promoScene("Trisk"));
  EXPECT_EQ(names(), (std::vector<std::string>{"Good"}));
  // One message is expected for each rejected entry, so the count follows the array when ids are
  // added.
  EXPECT_EQ(log->count("not a store identifier"), static_cast<int>(std::size(hostile)));
  for (auto& g : Zarn_CrossPromotion::PromoGames()) {
    ASSERT_NE(g.Icon, nullptr);
    // rfind with position 0 can match only at the very start, so this is a prefix test that does
    // not search the rest of the path.
    EXPECT_EQ(g.Icon->path.rfind("Resources/CrossPromotion/Icons/Trisk/", 0), 0u) << g.Icon->path;
  }
}

TEST_F(PromotionTest, UnusableFeedsHideThePromotionWithAWarning) {
  struct Case {
    const char* name;
    const char* developer;
    std::string xml;  // empty: no feed file at all
    const char* warning;
  };
  // An empty xml means that no file is written, so the empty-file case holds a single space. The
  // binary case gives its length of 6, because a string built from the bare literal would end at
  // the zero byte and lose the last character. The last case is well-formed XML whose entries all
  // lack required elements.
  const Case cases[] = {
      {"missing", "Zelvane", "", "is missing"},
      {"not XML", "Ondabel", "<games><game><name>A</name>", "is not valid XML"},
      {"binary", "Ondabel", std::string("\x01\x02\xff<\0>", 6), "is not valid XML"},
      {"no games", "Marrowick", "<?xml version=\"1.0\"?><games></games>", "lists no games"},
      {"empty file", "Marrowick", " ", "is not valid XML"},
      {"entries without their elements", "Marrowick", "<g><game><name>A</name><appid>1</appid></game><game/></g>",
       "lists no games"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the games kept from the previous pass would be used and the new feed never
    // read. The folder is removed as well, so that only this case's feed can be found.
    Zarn_CrossPromotion::ForgetGames();
    fs::remove_all(assets->path() / "Resources/CrossPromotion/Developers");
    if (!c.xml.empty()) feed(c.developer, c.xml);
    log->clear();
    open(promoScene(c.developer));
    EXPECT_FALSE(find("/Promo")->activeSelf());
    EXPECT_TRUE(log->contains(c.warning)) << (log->warnings.empty() ? "" : log->warnings.front());
    // A feed that cannot be used still counts as read.
    EXPECT_TRUE(Zarn_CrossPromotion::Initialized);
    // Long enough to pass the one-second mark at which a usable feed would show its first game.
    seconds(2);
    EXPECT_EQ(promo()->promoName, "");
    promo()->OpenPromoGame();
    EXPECT_FALSE(log->contains("open address"));
  }
}

TEST_F(PromotionTest, AnEntryLackingAnElementIsSkippedAndTheRestKept) {
  // XML comments stand before, inside and after the root, so the reader has to step over nodes
  // that are not entries.
  feed("Trisk", "<?xml version=\"1.0\"?><!-- head --><games><!-- note -->" + game("One", "com.trisk.one") +
                    "<game><name>No id</name><appid>2</appid></game>" + game("Three", "com.trisk.three") +
                    "</games><!-- tail -->");
  open(promoScene("Trisk"));
  EXPECT_EQ(names(), (std::vector<std::string>{"One", "Three"}));
  EXPECT_EQ(log->count("lacks its name, bundleid or appid"), 1);
}

TEST_F(PromotionTest, AGameWithoutAnIconKeepsItsPlaceWithoutAPicture) {
  feed("Trisk", "<games>" + game("One", "com.trisk.one") + game("Iconless", "com.trisk.none") + "</games>");
  open(promoScene("Trisk"));
  // The first game's picture has been on the banner since 1 s, so a null sprite here shows that
  // the change at 6 s cleared it.
  seconds(6.05f);
  EXPECT_EQ(promo()->promoName, "Iconless");
  EXPECT_EQ(find("/Promo/Banner/Icon")->getComponent<eng::Image>()->sprite, nullptr);
}

TEST_F(PromotionTest, PressingOpensTheGameOnShowAndNothingBeforeTheFirst) {
  open(promoScene("Trisk"));
  // Pressed before the first change, while the link is still empty, so no address may be opened.
  promo()->OpenPromoGame();
  EXPECT_FALSE(log->contains("open address"));
  seconds(1.05f);
  promo()->OpenPromoGame();
  EXPECT_TRUE(log->contains("https://store.example/details?id=com.trisk.one"));
}

TEST_F(PromotionTest, ADisabledPromotionIsHiddenButTheFeedIsRead) {
  open(promoScene("Trisk", "Banner", false));
  EXPECT_FALSE(find("/Promo")->activeSelf());
  // Disabling affects only what is shown: the shared list is filled all the same.
  EXPECT_EQ(names().size(), 3u);
  seconds(2);
  EXPECT_EQ(promo()->promoName, "");
}

TEST_F(PromotionTest, StoreLinksCarryTheIdEncoded) {
  EXPECT_EQ(Zarn_CrossPromotion::EncodeQueryValue("com.a_b-c~d"), "com.a_b-c~d");
  // The value is encoded byte by byte: a space becomes %20 and not a plus sign, and é, two bytes
  // in UTF-8, becomes %C3%A9. The characters in the line above pass through unchanged.
  EXPECT_EQ(Zarn_CrossPromotion::EncodeQueryValue("a&b=c d/é#"), "a%26b%3Dc%20d%2F%C3%A9%23");
  EXPECT_EQ(Zarn_CrossPromotion::StoreLink("com.x"), "https://store.example/details?id=com.x");
  // The page already carries a query, so the id has to be joined with an ampersand instead of a
  // second question mark.
  eng::Settings::set("promo.storePage", "https://store.example/details?hl=en");
  EXPECT_EQ(Zarn_CrossPromotion::StoreLink("com.x"), "https://store.example/details?hl=en&id=com.x");
  eng::Settings::set("promo.storePage", "");
  EXPECT_EQ(Zarn_CrossPromotion::StoreLink("com.x"), "");
  EXPECT_TRUE(log->contains("promo.storePage"));
}

// The game's own feed, against the project's assets.
TEST(ShippedPromotionFeed, ListsFourGamesWithTheirIcons) {
  // Declared before the engine, so it also catches what the engine logs while it is built and torn
  // down.
  testing_support::LogCapture capture;
  eng::Engine engine;
  eng::Assets::setRoot(DRESSUP_SOURCE_ASSETS);
  Zarn_CrossPromotion::ForgetGames();
  // The reader belongs to no scene, so no start or rotation runs; GetGames is called directly and
  // the result is taken from the static list.
  Zarn_CrossPromotion reader;
  // The helper function named game does not get in the way here, because a name before :: is
  // looked up only among namespaces, types and templates.
  reader.Developr = game::Developers::Pellmora;
  reader.GetGames();
  const auto& games = Zarn_CrossPromotion::PromoGames();
  // Stops the test on a mismatch, since the loop below indexes the array of four bundles by the
  // size of the list.
  ASSERT_EQ(games.size(), 4u);
  const char* bundles[] = {"com.pellmora.petsalon", "com.pellmora.cakeshop", "com.pellmora.nailstudio",
                           "com.pellmora.gardenparty"};
  for (size_t i = 0; i < games.size(); ++i) {
    EXPECT_EQ(games[i].BundleID, bundles[i]);
    EXPECT_FALSE(games[i].Name.empty());
    ASSERT_NE(games[i].Icon, nullptr) << bundles[i];
    // A sprite object can be returned and still be marked missing, so the null check alone would
    // not prove that the file is there.
    EXPECT_FALSE(games[i].Icon->missing);
  }
  EXPECT_TRUE(capture.warnings.empty());
}

}  // namespace
