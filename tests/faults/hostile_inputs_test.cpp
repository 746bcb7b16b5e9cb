// Hostile input that once crashed or exhausted the game: driver lines of odd white space,
// pictures whose declared size is no usable number or is huge, scene templates that multiply,
// and a particle burst of two billion. Each is refused or bounded with one clear warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/driver.h"
#include "platform/io/assets.h"
#include "platform/io/scene_file.h"
#include "platform/render/image_codec.h"
#include "platform/render/picture_header.h"
#include "platform/render/texture_cache.h"
#include "platform/ui/particle_system.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using eng::Json;

// A test with its own assets folder.
class HostileAssetsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<testing_support::TempDir>();
    // The root changes only after the base fixture has set up the engine. From here on, a test
    // finds just the assets it has written itself.
    eng::Assets::setRoot(assets->path());
  }
  // The order matters: the engine is torn down while the folder still exists, and the root is
  // moved back to the source assets before the folder is released, so it does not go on naming a
  // folder that is gone.
  void TearDown() override {
    EngineTest::TearDown();
    eng::Assets::setRoot(DRESSUP_SOURCE_ASSETS);
    assets.reset();
  }
  // Makes the parent folders first, because ofstream does not create them. The unnamed stream is
  // closed at the end of its statement, so the whole file is written by the time this returns, and
  // binary mode keeps the bytes of picture headers unchanged.
  void write(const std::string& relative, const std::string& bytes) {
    fs::path p = assets->path() / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::unique_ptr<testing_support::TempDir> assets;
};

// ------------------------------------------------------------------ driver lines

class HostileDriverTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Gives the "get" and "call" lines below a real object and component to address, so that the
    // number is what is wrong with them and not the path.
    loadScene(R"({"objects": [{"name": "Root", "components": [{"type": "ParticleSystem"}]}]})");
    driver = std::make_unique<app::Driver>(*engine, step);
  }
  std::unique_ptr<app::Driver> driver;
};

TEST_F(HostileDriverTest, LinesOfOnlyWhiteSpaceOfAnyKindGetNoAnswer) {
  // The fifth entry is white space followed by a comment, which counts as blank as well.
  const std::vector<std::string> blank = {"\v", "\f", " \v ", "\t\f\v\r", "\f# a comment", "\v\v\v\v"};
  for (const std::string& line : blank) EXPECT_TRUE(driver->run(line).is_null()) << Json(line).dump();
  // The same white space separates words like a space does.
  Json answer = driver->run("frames\v2\f");
  // "frames\v2\f" has to split into the command and its argument 2, with the trailing form feed
  // dropped.
  ASSERT_TRUE(answer.is_object());
  EXPECT_TRUE(answer["ok"].get<bool>()) << answer.dump();
  // Has to come before the NUL line below, which does fail. At this point it also shows that the
  // blank lines were not counted as failures.
  EXPECT_FALSE(driver->anyFailed());
  // A NUL is a character, not white space: an unknown command, answered.
  answer = driver->run(std::string(1, '\0') + "\v");
  ASSERT_TRUE(answer.is_object());
  EXPECT_FALSE(answer["ok"].get<bool>());
}

TEST_F(HostileDriverTest, NumbersThatAreNotNumbersOrDoNotFitAreClearErrors) {
  // Each line goes wrong in its own way: letters after the digits, more digits than an integer
  // type holds, no digit at all, or a negative value where none is accepted. "0x10" and "nan" are
  // forms that strtod would take, so they have to be refused explicitly. The last two lines put
  // the oversized number in an index and in a method argument.
  const std::vector<std::string> lines = {"frames 5abc",
                                          "frames 99999999999999999999",
                                          "frames .",
                                          "frames -",
                                          "wait .",
                                          "wait 1e50",
                                          "wait 0x10",
                                          "wait nan",
                                          "monkey 5 -1",
                                          "monkey 1x 3",
                                          "monkey 3 99999999999999999999",
                                          "get /Root.ParticleSystem.colors[99999999999999999999999999]",
                                          "call /Root.ParticleSystem.Play 99999999999999999999999999999"};
  for (const std::string& line : lines) {
    Json answer = driver->run(line);
    ASSERT_TRUE(answer.is_object()) << line;
    EXPECT_FALSE(answer["ok"].get<bool>()) << line << " -> " << answer.dump();
    // value() falls back to an empty string when the key is absent, so an answer without an error
    // text fails this check instead of throwing.
    EXPECT_FALSE(answer.value("error", std::string()).empty()) << line;
  }
  // A leading plus sign is still a valid number, so the strictness above must not go as far as
  // refusing it.
  Json fine = driver->run("frames +3");
  EXPECT_TRUE(fine["ok"].get<bool>()) << fine.dump();
}

// ------------------------------------------------------------------ picture sizes

struct SvgCase {
  const char* name;
  // Holds the opening tag only; the test adds a rectangle and the closing tag to make a whole
  // document.
  std::string head;  // the <svg ...> tag
  bool usable;       // a size can be read
  // Compared only when usable is true; the refused cases leave both at 0.
  float width, height;
  // googletest finds this by argument-dependent lookup and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const SvgCase& c, std::ostream* os) { *os << c.name; }
};

class SvgSizeTest : public HostileAssetsTest, public ::testing::WithParamInterface<SvgCase> {};

TEST_P(SvgSizeTest, ASizeThatIsNoUsableNumberGivesThePlaceholderWithOneWarning) {
  const SvgCase& c = GetParam();
  write("sprites/case.svg", c.head + R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
  std::shared_ptr<eng::Sprite> s;
  // The picture is asked for twice so that the count below can show that the second request adds
  // no warning. ASSERT stops the test if the first one throws, before s is dereferenced while
  // still null.
  ASSERT_NO_THROW(s = eng::Assets::sprite("sprites/case.svg"));
  ASSERT_NO_THROW(eng::Assets::sprite("sprites/case.svg"));
  EXPECT_EQ(s->missing, !c.usable);
  if (c.usable) {
    EXPECT_FLOAT_EQ(s->width, c.width);
    EXPECT_FLOAT_EQ(s->height, c.height);
    EXPECT_EQ(log->count("sprites/case.svg"), 0);
  } else {
    EXPECT_EQ(log->count("sprites/case.svg' cannot be read"), 1) << "one warning, naming the picture";
    eng::TextureCache cache;
    // The sprite's missing flag is passed on, and the cache has to answer with its one shared
    // placeholder, which is why comparing pointers is enough.
    EXPECT_EQ(cache.picture(s->path, s->missing, s->width, s->height, 40, 40), cache.placeholder());
  }
}

// Fifty nines are about 1e50, past the largest float (about 3.4e38) and every built-in integer
// type. The parentheses matter: with braces this would be a list of two characters, code 50 and
// '9', giving "29".
const std::string kFifty(50, '9');

// An unusable width does not condemn a picture that has a good viewBox: width "." with viewBox "0
// 0 40 50" gives 40 by 50. A width of 1000000000 reads well as a number and is refused for its
// size alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeTest,
    ::testing::Values(SvgCase{"plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="30">)", true, 20, 30},
                      SvgCase{"width a dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="." height="30">)", false, 0, 0},
                      SvgCase{"height a dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height=".">)", false, 0, 0},
                      SvgCase{"width fifty digits",
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + kFifty + "\" height=\"30\">", false, 0, 0},
                      SvgCase{"height fifty digits",
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"" + kFifty + "\">", false, 0, 0},
                      SvgCase{"two dots", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1.2.3" height="30">)", false, 0, 0},
                      SvgCase{"viewBox of fifty digits",
                              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + kFifty + " 10\">", false, 0, 0},
                      SvgCase{"viewBox a dot", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 . 10">)", false, 0, 0},
                      SvgCase{"a dot, with a usable viewBox",
                              R"(<svg xmlns="http://www.w3.org/2000/svg" width="." viewBox="0 0 40 50">)", true, 40, 50},
                      SvgCase{"larger than any picture",
                              R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000000" height="30">)", false, 0, 0}),
    [](const auto& info) {
      // googletest wants parameter names without spaces or punctuation, so "width a dot" becomes
      // "width_a_dot". Names also have to be unique, so two cases must not differ only in
      // characters that are replaced here.
      std::string n = info.param.name;
      for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Headers of pictures of a given size, followed by nothing (or garbage): enough to refuse
// or accept before decoding.
std::string be32(uint32_t v) {
  // Each cast keeps the lowest byte of the shifted value, highest byte first: 640 is 0x00000280
  // and gives 00 00 02 80. The braces build the string from a list of characters, so zero bytes
  // are kept.
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
// Lowest byte first, and anything above 16 bits is dropped: 300 is 0x012C and gives 2C 01.
std::string le16(uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
std::string pngHeader(uint32_t w, uint32_t h) {
  // The header block's 13 bytes are two sizes of four bytes and the five that follow them. Those
  // five are given with an explicit length because a plain literal would end at its first zero
  // byte. The checksum is left at zero, so the size has to be readable without verifying it.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) + std::string("\x08\x06\0\0\0", 5) + be32(0);
}
std::string jpegHeader(uint32_t w, uint32_t h) {
  std::string app0 = std::string("\xFF\xE0", 2) + std::string("\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 16);
  // The length 0x0102 is 258: its own two bytes and the 256 that follow. A reader has to step over
  // the segment by this length to reach the frame header.
  std::string exif = std::string("\xFF\xE1", 2) + std::string("\x01\x02", 2) + std::string(256, 'x');  // a long segment first
  // The length 0x11 is 17: two bytes for itself, one for the sample depth, four for the size and
  // ten for the components. The height comes before the width, and each has 16 bits, so 65535 is
  // the largest side that can be written.
  std::string sof = std::string("\xFF\xC2\0\x11\x08", 5) + std::string{static_cast<char>(h >> 8), static_cast<char>(h)} +
                    std::string{static_cast<char>(w >> 8), static_cast<char>(w)} +
                    std::string("\x03\x01\x22\0\x02\x11\x01\x03\x11\x01", 10);
  return std::string("\xFF\xD8", 2) + app0 + exif + sof;
}
std::string gifHeader(uint32_t screenW, uint32_t screenH, uint32_t frameW, uint32_t frameH) {
  // The flag byte 0x80 announces a colour table of two entries, which are the six zero bytes after
  // it. An extension block follows, so the frame's own size is found only by stepping over both.
  return std::string("GIF89a") + le16(screenW) + le16(screenH) + std::string("\x80\0\0", 3) + std::string(6, '\0') +
         std::string("!\xF9\x04\0\0\0\0\0", 8) + "," + le16(0) + le16(0) + le16(frameW) + le16(frameH) + std::string(1, '\0');
}
// A negative height means that the rows are stored from the top down. The cast keeps its bit
// pattern, so -240 is written as 0xFFFFFF10 and the reader has to take it as signed and drop the
// sign. The 54 is where the pixels start: 14 bytes of file header and 40 of picture header.
std::string bmpHeader(int32_t w, int32_t h) {
  return std::string("BM") + le32(0) + le32(0) + le32(54) + le32(40) + le32(static_cast<uint32_t>(w)) +
         le32(static_cast<uint32_t>(h)) + std::string(28, '\0');
}
std::string webpLossless(uint32_t w, uint32_t h) {
  // Each side is stored less one in 14 bits, the height above the width. 16384 becomes 0x3FFF,
  // which fills its field, so it is the largest side this form can hold; 0 would wrap around.
  uint32_t bits = (w - 1) | ((h - 1) << 14);
  return std::string("RIFF") + le32(100) + "WEBPVP8L" + le32(80) + "\x2F" + le32(bits) + std::string(8, '\0');
}
std::string webpExtended(uint32_t w, uint32_t h) {
  // Three bytes, lowest first, for sides that are again stored less one: 500 is written as 499, or
  // F3 01 00.
  auto le24 = [](uint32_t v) { return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16)}; };
  return std::string("RIFF") + le32(100) + "WEBPVP8X" + le32(10) + std::string(4, '\0') + le24(w - 1) + le24(h - 1) +
         std::string(8, '\0');
}
std::string qoiHeader(uint32_t w, uint32_t h) { return std::string("qoif") + be32(w) + be32(h) + "\x04\x00"; }

struct HeaderCase {
  const char* name;
  std::string bytes;
  int width, height;  // 0: the header does not tell
  friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }
};

class PictureHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(PictureHeaderTest, TheSizeIsReadFromTheHeaderAlone) {
  const HeaderCase& c = GetParam();
  // SDL reads this memory in place without copying it, so c.bytes has to outlive the stream; the
  // test parameter does.
  SDL_RWops* rw = SDL_RWFromConstMem(c.bytes.data(), static_cast<int>(c.bytes.size()));
  ASSERT_NE(rw, nullptr);
  // Starting away from the beginning shows two things: the reader finds the header wherever the
  // stream stands, and it puts the position back instead of leaving it at zero.
  SDL_RWseek(rw, 3, RW_SEEK_SET);
  int w = -1, h = -1;
  bool told = eng::pictureHeaderSize(rw, w, h);
  EXPECT_EQ(SDL_RWtell(rw), 3) << "the stream is left where it was";
  // A case of width 0 expects no size to be told, and w and h are then not looked at.
  EXPECT_EQ(told, c.width > 0);
  if (c.width > 0) {
    EXPECT_EQ(w, c.width);
    EXPECT_EQ(h, c.height);
  }
  // A picture has to pass the limit on each side and the limit on the whole area. The area needs
  // 64 bits: 65535 x 65535 is 4294836225, more than an int holds. A header that tells no size
  // counts as outside the limit, so it is expected to be refused too.
  bool withinLimit = c.width > 0 && c.width <= eng::kMaxPictureSide && c.height <= eng::kMaxPictureSide &&
                     int64_t{c.width} * c.height <= eng::kMaxPicturePixels;
  EXPECT_EQ(eng::pictureDecodeRefusal(rw).empty(), withinLimit);
  SDL_RWclose(rw);
}

// The width 0xFFFFFFFF does not fit in an int and is expected as INT32_MAX, not as a negative
// number that would slip under the limits. The gif with the small screen has to report its 60000 x
// 60000 frame, since that is what would be decoded.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureHeaderTest,
    ::testing::Values(HeaderCase{"png", pngHeader(640, 480), 640, 480},
                      HeaderCase{"png huge", pngHeader(16000, 16000), 16000, 16000},
                      HeaderCase{"png one side too long", pngHeader(20000, 10), 20000, 10},
                      HeaderCase{"png of four billion", pngHeader(0xFFFFFFFFu, 1), INT32_MAX, 1},
                      HeaderCase{"jpeg after a long segment", jpegHeader(1200, 900), 1200, 900},
                      HeaderCase{"jpeg huge", jpegHeader(65535, 65535), 65535, 65535},
                      HeaderCase{"gif", gifHeader(300, 200, 300, 200), 300, 200},
                      HeaderCase{"gif with a frame larger than its screen", gifHeader(10, 10, 60000, 60000), 60000, 60000},
                      HeaderCase{"bmp", bmpHeader(320, 240), 320, 240},
                      HeaderCase{"bmp top-down", bmpHeader(320, -240), 320, 240},
                      HeaderCase{"bmp huge", bmpHeader(100000, 100000), 100000, 100000},
                      HeaderCase{"webp lossless", webpLossless(16384, 16384), 16384, 16384},
                      HeaderCase{"webp extended", webpExtended(500, 400), 500, 400}, HeaderCase{"qoi", qoiHeader(64, 32), 64, 32},
                      HeaderCase{"text", "this is not a picture at all, nor its header", 0, 0},
                      HeaderCase{"truncated png", std::string("\x89PNG\r\n\x1a\n", 8), 0, 0},
                      HeaderCase{"jpeg without a frame", std::string("\xFF\xD8\xFF\xD9", 4), 0, 0}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (auto& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(HostileAssetsTest, AHugePictureIsNotDecodedButDrawnAsThePlaceholderWithOneWarning) {
  // The header is followed by zeros, not by picture data. At four bytes a pixel, 16000 x 16000
  // would take 1,024,000,000 bytes, so the refusal has to come from the header.
  write("pictures/huge.png", pngHeader(16000, 16000) + std::string(4096, '\0'));
  // Three by two pixels of three bytes each make the 18 bytes.
  eng::RgbImage small{.width = 3, .height = 2, .pixels = std::vector<uint8_t>(18, 200)};
  std::vector<uint8_t> png;
  ASSERT_TRUE(eng::encodePng(small, png));
  write("pictures/small.png", std::string(png.begin(), png.end()));

  eng::TextureCache cache;
  // Three requests and one warning: the refusal must not be reported again for each draw.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.picture("pictures/huge.png", false, 16000, 16000, 100, 100), cache.placeholder());
  EXPECT_EQ(log->count("pictures/huge.png"), 1);
  EXPECT_TRUE(log->contains("16000 x 16000")) << "the warning says why";
  // Asked for at its own size of 3 x 2, so the width checked below is that of the picture itself.
  const eng::RasterImage* ok = cache.picture("pictures/small.png", false, 3, 2, 3, 2);
  ASSERT_NE(ok, cache.placeholder()) << "pictures within the limit still decode";
  EXPECT_EQ(ok->width, 3);

  // Pictures decoded from memory obey the same limit.
  eng::RgbImage out;
  EXPECT_TRUE(eng::decodeImage(png, out));
  std::string huge = pngHeader(16000, 16000);
  EXPECT_FALSE(eng::decodeImage(std::vector<uint8_t>(huge.begin(), huge.end()), out));
}

// ------------------------------------------------------------------ scene templates

TEST_F(HostileAssetsTest, TemplatesThatMultiplyAreRefusedWithALoadError) {
  // Twelve tiny templates, each instancing the next ten times: 10^12 objects.
  for (int i = 0; i < 12; ++i) {
    Json node = {{"name", "T" + std::to_string(i)}};
    // T11 gets no children and so ends the chain; without this test it would name a template T12
    // that is never written.
    if (i < 11) {
      Json children = Json::array();
      for (int k = 0; k < 10; ++k) children.push_back({{"template", "T" + std::to_string(i + 1)}});
      node["children"] = children;
    }
    write("templates/T" + std::to_string(i) + ".json", node.dump());
  }
  eng::Scene scene("Bomb", -1);
  std::string error;
  EXPECT_FALSE(eng::SceneFile::loadFromText(R"({"objects": [{"template": "T0"}]})", "bomb.json", scene, error));
  EXPECT_NE(error.find("bomb.json"), std::string::npos) << error;
  EXPECT_NE(error.find("more than 100000 objects"), std::string::npos) << error;
  // A refused load must leave nothing behind, not even the objects made before the limit was
  // reached.
  EXPECT_TRUE(scene.roots().empty());

  // Within the limit, instances of instances expand, each object once.
  eng::Scene fine("Fine", -1);
  // Children listed beside a template are added to the template's own and do not replace them,
  // which is where the last 1 of the expected count comes from.
  ASSERT_TRUE(eng::SceneFile::loadFromText(R"({"objects": [{"template": "T8", "children": [{"name": "Extra"}]}]})", "fine.json",
                                           fine, error))
      << error;
  size_t objects = 0;
  // The type is written out because the lambda calls itself through this variable, which an auto
  // variable does not allow in its own initialiser.
  std::function<void(const eng::GameObject&)> count = [&](const eng::GameObject& g) {
    ++objects;
    for (size_t i = 0; i < g.childCount(); ++i) count(*g.child(i));
  };
  for (auto& r : fine.roots()) count(*r);
  EXPECT_EQ(objects, 1u + 10 + 100 + 1000 + 1) << "T8, T9 ten times, T10 a hundred times, T11 a thousand times, and Extra";
}

// Without a template, the object cap's error says the file itself lists too many.
TEST_F(HostileAssetsTest, AFileOfTooManyPlainObjectsIsRefusedWithoutBlamingTemplates) {
  std::string text = R"({"objects": [)";
  // The loop includes 100000, so it writes 100001 objects. The first one over the limit has index
  // 100000, the index that the error below has to name.
  for (int i = 0; i <= 100000; ++i) text += i ? ",{}" : "{}";
  text += "]}";
  eng::Scene scene("Crowd", -1);
  std::string error;
  EXPECT_FALSE(eng::SceneFile::loadFromText(text, "crowd.json", scene, error));
  EXPECT_NE(error.find("crowd.json: /objects/100000: the file has more than 100000 objects"), std::string::npos) << error;
  EXPECT_EQ(error.find("template"), std::string::npos) << error;
  EXPECT_TRUE(scene.roots().empty());
}

// ------------------------------------------------------------------ particles

TEST_F(HostileAssetsTest, ABurstBeyondTheLimitIsCutToItWithOneWarning) {
  struct Case {
    int asked;
    size_t emitted;
  };
  // In order: the largest int, one above the limit, a negative count, exactly the limit, and an
  // ordinary burst. The middle values pin the boundary: the limit itself passes without a warning,
  // and one more does not.
  const Case cases[] = {{2147483647, eng::ParticleSystem::kMaxBurstCount},
                        {eng::ParticleSystem::kMaxBurstCount + 1, eng::ParticleSystem::kMaxBurstCount},
                        {-5, 0},
                        {eng::ParticleSystem::kMaxBurstCount, eng::ParticleSystem::kMaxBurstCount},
                        {30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    // Without this, the warning of an earlier case would be counted in the next one.
    log->clear();
    eng::Scene scene("Burst", -1);
    std::string error;
    std::string text =
        R"({"objects": [{"name": "Burst", "components": [{"type": "ParticleSystem", "loop": true, "burstCount": )" +
        std::to_string(c.asked) + "}]}]}";
    ASSERT_TRUE(eng::SceneFile::loadFromText(text, "burst.json", scene, error)) << error;
    auto* ps = scene.roots().front()->getComponent<eng::ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    ps->play();
    EXPECT_EQ(ps->particles().size(), c.emitted);
    // A second burst of the same system must not repeat the warning; the count below covers both
    // calls.
    ps->play();
    // A warning is expected exactly when the count was changed. For -5 the cast wraps to a huge
    // unsigned value, which differs from the 0 emitted, so one warning is due; for 30 both sides
    // are equal and none is.
    EXPECT_EQ(log->count("burstCount"), c.emitted == static_cast<size_t>(c.asked) ? 0 : 1);
  }
}

}  // namespace
