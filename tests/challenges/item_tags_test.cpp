// Item tags: the shipped tags cover every item the art has, each with a colour and a style;
// their colours agree with the pixels of the item's rasterised button picture; a damaged
// tags file is refused with the file, the item and the field named.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/core/json.h"
#include "platform/io/assets.h"
#include "platform/render/svg_raster.h"
#include "shows/item_tags.h"
#include "support/engine_fixture.h"

namespace challenges_test {
namespace {

using testing_support::EngineTest;

// Maps a show's component name to its folder of pictures, which is also its key in layout.json. It
// is read with at(), which throws for an unknown name, so a show added to showComponents needs an
// entry here.
const std::map<std::string, std::string> kArtFolder = {
    {"FancyDressShow", "fancy"}, {"CasualLook", "casual"}, {"BoneFireLook", "bonfire"}};

// A missing layout is recorded as a failure and an empty object is returned, so the empty optional
// is never dereferenced.
eng::Json layout() {
  auto text = eng::Assets::readText("sprites/shows/layout.json");
  EXPECT_TRUE(text.has_value());
  return text ? eng::Json::parse(*text) : eng::Json::object();
}

// The colour family covering most of `box` (pixels of the picture), weighted by coverage.
// Faint pixels (soft shadows, glows) are left out.
std::string dominantFamily(const eng::RasterImage& img, int x0, int y0, int x1, int y1) {
  // Sums alpha by family. The box is cut to the picture and its far edges are not included; a box
  // with no pixel of at least half alpha gives an empty string.
  std::map<std::string, double> weight;
  for (int y = std::max(0, y0); y < std::min(img.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(img.width, x1); ++x) {
      const uint32_t px = img.pixels[static_cast<size_t>(y) * img.width + x];
      const float a = static_cast<float>((px >> 24) & 0xFF) / 255.0f;
      if (a < 0.5f) continue;
      // Colours are stored multiplied by their alpha, so dividing by it gives the real colour: 64
      // at alpha 128 is 0.5, not 0.25. The skip above also keeps this from dividing by zero.
      auto ch = [&](int shift) { return static_cast<float>((px >> shift) & 0xFF) / 255.0f / a; };
      weight[game::colourFamilyOf({ch(16), ch(8), ch(0), 1})] += a;
    }
  }
  // On a tie the family first in alphabetical order stays, since the map is sorted and only a
  // greater weight replaces it.
  std::string best;
  for (const auto& [family, w] : weight)
    if (best.empty() || w > weight[best]) best = family;
  return best;
}

// Families whose border is a step of lightness or a few degrees of hue: where a picture's
// shading and edges blend across such a border, its pixels may fall either side of it.
bool nextDoor(const std::string& a, const std::string& b) {
  // Each pair is written once and tried both ways below. Borders do not chain: white meets silver
  // and silver meets grey, but white and grey are not neighbours.
  static const std::vector<std::pair<std::string, std::string>> kBorders = {
      {"pink", "red"},    {"white", "silver"}, {"silver", "grey"},  {"grey", "black"},
      {"gold", "yellow"}, {"gold", "brown"},   {"orange", "brown"}, {"pink", "purple"}};
  for (const auto& [x, y] : kBorders)
    if ((a == x && b == y) || (a == y && b == x)) return true;
  return false;
}

// One matching or neighbouring tag is enough, so an item tagged with several colours passes
// whichever of them covers most of its picture.
bool withinTags(const std::vector<std::string>& colours, const std::string& family) {
  return std::any_of(colours.begin(), colours.end(), [&](const std::string& c) { return c == family || nextDoor(c, family); });
}

class ShippedTags : public EngineTest {};

TEST_F(ShippedTags, EveryItemOfTheArtHasAColourAndAStyle) {
  const eng::Json art = layout();
  for (const std::string& show : game::showComponents()) {
    SCOPED_TRACE(show);
    game::TagsRead read = game::readShowTags(show);
    ASSERT_TRUE(read.tags) << read.error;
    const eng::Json& cats = art["shows"][kArtFolder.at(show)];
    // Equal counts here, together with the lookup of each name below, show that neither the tags
    // nor the art has a category the other lacks.
    ASSERT_EQ(cats.size(), read.tags->categories.size());
    for (std::size_t c = 0; c < read.tags->categories.size(); ++c) {
      const std::string& name = read.tags->categories[c];
      ASSERT_TRUE(cats.contains(name)) << name;
      // Ties the tags to the art: a picture added without tags, or tags left behind by a removed
      // picture, changes one of the two counts.
      ASSERT_EQ(read.tags->items[c].size(), cats[name]["count"].get<std::size_t>()) << name;
      for (const game::ItemTags& t : read.tags->items[c]) {
        EXPECT_FALSE(t.colours.empty()) << name;
        EXPECT_FALSE(t.styles.empty()) << name;
      }
    }
  }
}

// --describe-types lists every show's tags as read, item by item.
TEST_F(ShippedTags, TheDescriptionListsEachShowsTags) {
  const eng::Json all = game::describeItemTags();
  ASSERT_EQ(all.size(), game::showComponents().size());
  for (const eng::Json& show : all) {
    // The first 80 characters are enough to tell which show failed; the whole dump would fill the
    // report.
    SCOPED_TRACE(show.dump().substr(0, 80));
    EXPECT_FALSE(show.contains("error"));
    game::TagsRead read = game::readShowTags(show["show"].get<std::string>());
    ASSERT_TRUE(read.tags) << read.error;
    ASSERT_EQ(show["categories"].size(), read.tags->categories.size());
    // The category count is compared for the show, and the contents for its first item, which is
    // enough to catch colours and styles being swapped or taken from another place.
    const eng::Json& first = show["categories"][0];
    EXPECT_EQ(first["category"], read.tags->categories[0]);
    EXPECT_EQ(first["items"][0]["colours"], eng::Json(read.tags->items[0][0].colours));
    EXPECT_EQ(first["items"][0]["styles"], eng::Json(read.tags->items[0][0].styles));
  }
}

// The family that covers most of an item's button picture is one of its colour tags, or
// next door to one.
TEST_F(ShippedTags, ColourTagsMatchThePixelsOfEachButtonPicture) {
  const eng::Json art = layout();
  std::vector<std::string> wrong;
  int checked = 0;
  for (const std::string& show : game::showComponents()) {
    game::TagsRead read = game::readShowTags(show);
    ASSERT_TRUE(read.tags) << read.error;
    const std::string folder = kArtFolder.at(show);
    for (std::size_t c = 0; c < read.tags->categories.size(); ++c) {
      const std::string& name = read.tags->categories[c];
      const eng::Json& cat = art["shows"][folder][name];
      const auto rect = cat["rect"].get<std::vector<float>>();
      const bool backdrop = name == "BackGround";
      // Pictures are drawn at a quarter of their size; the button shows the thumb part.
      const float scale = backdrop ? 0.125f : 0.5f;
      for (std::size_t i = 0; i < read.tags->items[c].size(); ++i) {
        char file[160];
        // Items count from 0 and picture files from 01, so item 0 is 01.svg.
        std::snprintf(file, sizeof file, "sprites/shows/%s/%s/%02zu.svg", folder.c_str(), name.c_str(), i + 1);
        auto doc = eng::Assets::readText(file);
        ASSERT_TRUE(doc) << file;
        eng::RasterImage img;
        // The picture is rasterised at the category's rect times the scale, so a rect 400 wide at
        // 0.5 gives 200 px. The box below has to use the same scale to land on the same pixels.
        ASSERT_TRUE(eng::rasteriseSvg(*doc, static_cast<int>(rect[2] * scale), static_cast<int>(rect[3] * scale), img)) << file;
        // The part of the picture to judge: the item's own box in "thumbs" if the category has
        // them, else the category's one "thumb", else the whole rect.
        std::vector<float> box = {rect[0], rect[1], rect[2], rect[3]};
        if (cat.contains("thumbs"))
          box = cat["thumbs"][i].get<std::vector<float>>();
        else if (cat.contains("thumb"))
          box = cat["thumb"].get<std::vector<float>>();
        // Boxes share the rect's coordinates, so its corner is taken off to get a place in the
        // picture; a backdrop's are counted from 0. With rect x 100, box x 140, width 60 and scale
        // 0.5 the pixels run from 20 to 50.
        const float ox = backdrop ? 0 : rect[0], oy = backdrop ? 0 : rect[1];
        const std::string family =
            dominantFamily(img, static_cast<int>((box[0] - ox) * scale), static_cast<int>((box[1] - oy) * scale),
                           static_cast<int>((box[0] + box[2] - ox) * scale), static_cast<int>((box[1] + box[3] - oy) * scale));
        const auto& colours = read.tags->items[c][i].colours;
        ++checked;
        if (!withinTags(colours, family)) {
          std::string tags;
          for (const auto& t : colours) tags += " " + t;
          wrong.push_back(std::string(file) + ": pixels mostly " + family + ", tagged" + tags);
        }
      }
    }
  }
  // Without this, a loop that found no items would pass with an empty list of faults.
  EXPECT_GT(checked, 0);
  std::string list;
  for (const auto& w : wrong) list += "\n  " + w;
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " item(s) whose pixels disagree with their tags:" << list;
}

// Fixed points for the borders between families. Teal is not a family, so #158a8a has to fall in
// blue.
TEST(ColourFamily, NamedColoursOfTheArtFallInTheirFamilies) {
  struct Case {
    const char* hex;
    const char* family;
  } cases[] = {{"#e0b548", "gold"},  {"#d9dde6", "silver"}, {"#111827", "black"},  {"#e8a0bf", "pink"},
               {"#b3123f", "red"},   {"#2a4fa8", "blue"},   {"#1f8a5b", "green"},  {"#7b3fa8", "purple"},
               {"#8a5a32", "brown"}, {"#ff9f43", "orange"}, {"#ffd166", "yellow"}, {"#fbf8f2", "white"},
               {"#6b6b6b", "grey"},  {"#158a8a", "blue"},   {"#000000", "black"},  {"#ffffff", "white"}};
  for (const Case& c : cases) {
    // The + 1 steps over the # sign, and the rest is read as one hexadecimal number holding red,
    // green and blue from the top byte down.
    const unsigned v = static_cast<unsigned>(std::stoul(c.hex + 1, nullptr, 16));
    const eng::Color col{((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1};
    EXPECT_EQ(game::colourFamilyOf(col), c.family) << c.hex;
  }
}

// The art generator and the game classify colours by one rule, written in each language: they
// agree on every colour of a fine grid of the RGB cube.
TEST(ColourFamily, TheGameAndTheArtGeneratorAgreeOnEveryColour) {
  // The generator lies beside the assets folder in the source tree, so the test needs that tree
  // and python3 on the machine that runs it.
  const std::string script = (std::filesystem::path(DRESSUP_SOURCE_ASSETS) / ".." / "tools/art/shows/tags.py").string();
  // The quotes keep a path with spaces in one piece for the shell. The script prints a line for
  // each colour, its hex value and its family.
  FILE* p = ::popen(("python3 '" + script + "' --grid 18").c_str(), "r");
  ASSERT_NE(p, nullptr);
  char hex[16], family[32];
  int compared = 0;
  std::vector<std::string> differ;
  // The widths 15 and 31 leave room for the closing zero in the two buffers. Reading stops at the
  // end of the output or at the first line that does not give two words.
  while (std::fscanf(p, "%15s %31s", hex, family) == 2) {
    const unsigned v = static_cast<unsigned>(std::stoul(hex + 1, nullptr, 16));
    const eng::Color c{((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1};
    if (game::colourFamilyOf(c) != family) differ.push_back(std::string(hex) + ": " + family + " / " + game::colourFamilyOf(c));
    ++compared;
  }
  // popen succeeds even if python3 or the script cannot be run, because it only starts a shell;
  // that failure shows here as a status other than 0.
  EXPECT_EQ(::pclose(p), 0);
  // The grid has 18 steps for each channel, 5832 colours, so output that stops early cannot pass
  // as agreement.
  EXPECT_EQ(compared, 18 * 18 * 18);
  std::string list;
  // The count below is of all differences, but only the first 20 are listed.
  for (std::size_t i = 0; i < differ.size() && i < 20; ++i) list += "\n  " + differ[i];
  EXPECT_TRUE(differ.empty()) << differ.size() << " colour(s) classified differently (generator / game):" << list;
}

// A whole, valid tags text for CasualLook with one item per category, and `change` applied.
std::string casualTags(const std::function<void(eng::Json&)>& change) {
  // Categories are added in the order of showCategories, and the error cases pick them by that
  // order: 0 is Dress, 1 ShalwarQameez, 2 Hair, and the last is BackGround.
  eng::Json cats = eng::Json::array();
  for (const std::string& c : game::showCategories("CasualLook"))
    cats.push_back({{"category", c}, {"items", {{{"colours", {"pink"}}, {"styles", {"casual"}}}}}});
  // The families and styles are the game's own lists, so this text stays valid when a tag is added
  // to them.
  eng::Json doc = {
      {"show", "CasualLook"}, {"families", game::colourFamilies()}, {"styles", game::itemStyles()}, {"categories", cats}};
  // Applied to the finished document, so a case can alter, add or erase any part of it.
  change(doc);
  return doc.dump();
}

TEST(TagsFile, AValidFileReadsEveryCategory) {
  game::TagsRead r = game::parseShowTags("tags/CasualLook.json", casualTags([](eng::Json&) {}), "CasualLook");
  ASSERT_TRUE(r.tags) << r.error;
  const int flower = r.tags->categoryOf("Flower");
  ASSERT_GE(flower, 0);
  ASSERT_NE(r.tags->item(flower, 0), nullptr);
  // has looks through the colours and the styles together, so one call answers for either sort of
  // tag.
  EXPECT_TRUE(r.tags->item(flower, 0)->has("pink"));
  EXPECT_TRUE(r.tags->item(flower, 0)->has("casual"));
  EXPECT_FALSE(r.tags->item(flower, 0)->has("red"));
  // There is one item per category, so index 1 is past the end; that and a category out of range
  // both give null, which callers must test for.
  EXPECT_EQ(r.tags->item(flower, 1), nullptr);
  EXPECT_EQ(r.tags->item(99, 0), nullptr);
}

TEST(TagsFile, ErrorsNameTheFileTheItemAndTheField) {
  struct Case {
    const char* what;
    // Null stands for a text that is not JSON at all, which no change to a parsed document could
    // produce.
    std::function<void(eng::Json&)> change;
    // A part of the message. Items are counted from 1 in it: a change to items[0] of category 2 is
    // reported as "Hair item 1", and the entry pushed behind the single Dress is "Dress item 2".
    const char* error;
  } cases[] = {
      {"not JSON", nullptr, "tags/CasualLook.json: "},
      {"another show", [](eng::Json& d) { d["show"] = "BoneFireLook"; }, "tags/CasualLook.json: show:"},
      {"unknown colour", [](eng::Json& d) { d["categories"][2]["items"][0]["colours"] = {"teal"}; },
       "tags/CasualLook.json: Hair item 1: colours: \"teal\" is not one of the game's tags"},
      {"no style",
       [](eng::Json& d) {
         d["categories"][0]["items"].push_back({{"colours", {"red"}}, {"styles", eng::Json::array()}});
       },
       "tags/CasualLook.json: Dress item 2: styles: a list of at least one tag is needed"},
      {"only multi", [](eng::Json& d) { d["categories"][1]["items"][0]["colours"] = {"multi"}; },
       "ShalwarQameez item 1: colours: \"multi\""},
      {"a tag twice",
       [](eng::Json& d) {
         d["categories"][1]["items"][0]["styles"] = {"casual", "casual"};
       },
       "ShalwarQameez item 1: styles: \"casual\" is named twice"},
      {"a category missing", [](eng::Json& d) { d["categories"].erase(d["categories"].size() - 1); },
       "tags/CasualLook.json: BackGround: missing"},
      {"a category of another show", [](eng::Json& d) { d["categories"][0]["category"] = "BallDress"; },
       "tags/CasualLook.json: BallDress: the show has no such category"},
      {"a category twice", [](eng::Json& d) { d["categories"][1]["category"] = "Dress"; },
       "tags/CasualLook.json: Dress: listed twice"},
      {"no items", [](eng::Json& d) { d["categories"][0]["items"] = eng::Json::array(); }, "Dress: items:"},
      {"the generator's families differ", [](eng::Json& d) { d["families"].push_back("teal"); },
       "tags/CasualLook.json: families: the file's list is not the game's"},
  };
  for (const Case& c : cases) {
    // An empty function tests false, and its case gets a text cut off after the first key.
    const std::string text = c.change ? casualTags(c.change) : "{\"show\": ";
    // The expected show is passed apart from the text, which is how a well formed file that names
    // another show can be refused.
    game::TagsRead r = game::parseShowTags("tags/CasualLook.json", text, "CasualLook");
    EXPECT_FALSE(r.tags) << c.what;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
  }
}

}  // namespace
}  // namespace challenges_test
