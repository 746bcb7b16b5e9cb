// Reading the frame back and encoding it: PNG and JPEG round trips, the capture used by the
// game, and the driver's screenshot command.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "app/driver.h"
#include "picture_fixture.h"
#include "platform/render/capture.h"
#include "platform/render/image_codec.h"
#include "platform/ui/graphic.h"
#include "platform/ui/system_overlay.h"

namespace render_test {
namespace {

eng::RgbImage gradient(int w, int h) {
  eng::RgbImage img;
  img.width = w;
  img.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Dividing by the last index makes the ramp reach 255 at the far edge: for w = 67, x = 33
      // gives 127. The max keeps a picture one pixel wide from dividing by zero.
      img.pixels.push_back(static_cast<uint8_t>(x * 255 / std::max(w - 1, 1)));
      img.pixels.push_back(static_cast<uint8_t>(y * 255 / std::max(h - 1, 1)));
      img.pixels.push_back(static_cast<uint8_t>((x + y) % 256));
    }
  return img;
}

TEST(ImageCodec, PngRoundTripsExactlyAndJpegClosely) {
  // A row takes 67 * 3 = 201 bytes, which is not a multiple of four, so padding left in or out
  // would shift the rows that follow.
  eng::RgbImage img = gradient(67, 41);  // odd sizes catch row-pitch mistakes
  std::vector<uint8_t> png, jpeg;
  ASSERT_TRUE(eng::encodePng(img, png));
  ASSERT_GT(png.size(), 8u);
  // A PNG starts with the byte 0x89 before these three letters, so the comparison begins at index
  // 1.
  EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
  eng::RgbImage back;
  ASSERT_TRUE(eng::decodeImage(png, back));
  EXPECT_EQ(back.width, 67);
  EXPECT_EQ(back.height, 41);
  EXPECT_EQ(back.pixels, img.pixels);

  ASSERT_TRUE(eng::encodeJpeg(img, 75, jpeg));
  // FF D8 is the marker that opens a JPEG stream.
  EXPECT_EQ(jpeg[0], 0xFF);
  EXPECT_EQ(jpeg[1], 0xD8);
  ASSERT_TRUE(eng::decodeImage(jpeg, back));
  ASSERT_EQ(back.pixels.size(), img.pixels.size());
  double error = 0;
  // JPEG loses detail, so the mean difference per byte is judged instead of equality. The size
  // check above has to be fatal, because this loop indexes both pictures.
  for (size_t i = 0; i < img.pixels.size(); ++i) error += std::abs(int(img.pixels[i]) - int(back.pixels[i]));
  EXPECT_LT(error / static_cast<double>(img.pixels.size()), 6.0);
  std::vector<uint8_t> low, high;
  ASSERT_TRUE(eng::encodeJpeg(img, -5, low)) << "quality is clamped, not refused";
  ASSERT_TRUE(eng::encodeJpeg(img, 500, high));
  // The sizes show that the two out-of-range qualities ended up at different settings and did not
  // both fall back to one default.
  EXPECT_LT(low.size(), high.size());
}

TEST(ImageCodec, BadPicturesAndBytesAreRefusedWithoutHarm) {
  // Starts with bytes in it, so that the check for emptiness proves a refused encode clears its
  // output.
  std::vector<uint8_t> out{1, 2, 3};
  eng::RgbImage empty;
  EXPECT_FALSE(eng::encodePng(empty, out));
  EXPECT_TRUE(out.empty());
  eng::RgbImage mismatch = gradient(10, 10);
  // A 10x10 picture needs 300 bytes. With 20 left, an encoder that trusted width and height would
  // read past the end.
  mismatch.pixels.resize(20);
  EXPECT_FALSE(eng::encodePng(mismatch, out));
  EXPECT_FALSE(eng::encodeJpeg(mismatch, 75, out));
  eng::RgbImage decoded;
  EXPECT_FALSE(eng::decodeImage({}, decoded));
  // Seven bytes are one short of a full PNG signature.
  EXPECT_FALSE(eng::decodeImage({0x89, 'P', 'N', 'G', 0, 0, 0}, decoded));
  EXPECT_EQ(decoded.width, 0);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class CaptureTest : public PictureTest {};

TEST_F(CaptureTest, CaptureDrawsFirstWhenNothingIsDrawnAndFailsCleanlyWithoutDrawing) {
  loadScene(
      canvasScene(R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ff0000"}]})"));
  eng::RgbImage img;
  // No call to frames comes before this, so the capture has to draw the scene itself.
  ASSERT_TRUE(eng::captureScreen(img)) << "no frame has run yet";
  EXPECT_EQ(img.width, 1080);
  EXPECT_EQ(img.height, 1920);
  EXPECT_EQ(img.pixels[0], 255);
  EXPECT_EQ(img.pixels[1], 0);

  engine->setBackend(std::make_unique<eng::LogicOnlyBackend>());
  EXPECT_FALSE(eng::captureScreen(img));
  // The picture still held the 1080 x 1920 result of the first capture, so a width of 0 shows that
  // a failed capture resets it.
  EXPECT_EQ(img.width, 0);
}

TEST_F(CaptureTest, TheCaptureIsTheGamesOwnFrameWhateverTheOutputMeasures) {
  // A phone's page (824 x 1830, taller than the game: bars above and below) and a landscape
  // window (bars at the sides): the picture is the game's 1080 x 1920 frame in both, corner
  // to corner, never the output with its bars.
  const std::array<std::array<int, 2>, 2> outputs{{{824, 1830}, {1280, 720}}};
  // Fitting 1080 x 1920 into 824 x 1830 gives about 824 x 1465, which leaves some 182 rows above
  // and below. In 1280 x 720 the game is 405 wide, with about 437 columns on either side.
  for (auto [w, h] : outputs) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    useOutput(w, h);
    loadScene(canvasScene(
        R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ff0000"}]})"));
    frames(1);
    eng::RgbImage screen, img;
    // The backend gives the whole output, bars included, while captureScreen gives the game's
    // frame, so the two pictures differ in size here.
    ASSERT_TRUE(engine->backend().readPixels(screen));
    ASSERT_EQ(screen.width, w) << "the output keeps its own size";
    ASSERT_TRUE(eng::captureScreen(img));
    ASSERT_EQ(img.width, 1080);
    ASSERT_EQ(img.height, 1920);
    // These are the byte offsets of the first and the last pixel. The last is 6220797, three bytes
    // before the end of the buffer.
    for (size_t corner : {size_t{0}, (size_t{1919} * 1080 + 1079) * 3}) {
      EXPECT_EQ((std::array<int, 3>{img.pixels[corner], img.pixels[corner + 1], img.pixels[corner + 2]}),
                (std::array<int, 3>{255, 0, 0}))
          << "no bar in the picture";
    }
  }
}

TEST_F(CaptureTest, TheScreenshotCommandWritesThePngOfTheCurrentStateIntoNewFolders) {
  loadScene(
      canvasScene(R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ff0000"}]})"));
  addScene(
      "Second",
      canvasScene(R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#0000ff"}]})"));
  app::Driver driver(*engine, step);
  // These frames draw the red scene. No frames call follows the load of the blue one, so a stale
  // picture would show up as red.
  frames(2);
  // Neither folder exists yet, so the command has to create both.
  auto file = dataDir->path() / "shots" / "deeper" / "one.png";
  EXPECT_EQ(driver.run("load Second")["ok"], true);
  eng::Json answer = driver.run("screenshot " + file.string());
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_EQ(answer["value"]["width"], 1080);
  std::string bytes = testing_support::readFile(file);
  eng::RgbImage img;
  ASSERT_TRUE(eng::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), img));
  ASSERT_EQ(img.height, 1920);
  // The byte offset of the middle pixel, x 540 and y 960.
  size_t mid = (960 * 1080 + 540) * 3;
  EXPECT_EQ((std::array<int, 3>{img.pixels[mid], img.pixels[mid + 1], img.pixels[mid + 2]}), (std::array<int, 3>{0, 0, 255}))
      << "the picture shows the scene loaded after the last frame";

  EXPECT_EQ(driver.run("screenshot")["ok"], false);
  engine->setBackend(std::make_unique<eng::LogicOnlyBackend>());
  eng::Json refused = driver.run("screenshot " + (dataDir->path() / "two.png").string());
  EXPECT_EQ(refused["ok"], false);
  EXPECT_NE(refused["error"].get<std::string>().find("not available"), std::string::npos);
  // The refusal must come before the file is opened, or an empty one would be left behind.
  EXPECT_FALSE(std::filesystem::exists(dataDir->path() / "two.png"));
}

TEST_F(CaptureTest, TheScreenshotCommandReplacesOnlyARegularFile) {
  namespace fs = std::filesystem;
  loadScene(canvasScene(R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image"}]})"));
  app::Driver driver(*engine, step);
  const fs::path dir = dataDir->path(), victim = dir / "victim.txt";
  std::ofstream(victim) << "keep me";
  struct Case {
    const char* name;
    // Returns 0 when the node was made, as the system calls do. Another result skips the case.
    std::function<int(const fs::path&)> plant;
    fs::file_type kind;
  };
  const Case cases[] = {
      {"symlink", [&](const fs::path& f) { return ::symlink(victim.c_str(), f.c_str()); }, fs::file_type::symlink},
      {"FIFO", [](const fs::path& f) { return ::mkfifo(f.c_str(), 0644); }, fs::file_type::fifo},
      {"folder", [](const fs::path& f) { return ::mkdir(f.c_str(), 0755); }, fs::file_type::directory},
      // A node like /dev/full; only root can make one.
      {"device", [](const fs::path& f) { return ::mknod(f.c_str(), S_IFCHR | 0644, makedev(1, 7)); }, fs::file_type::character},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path dest = dir / (std::string(c.name) + ".png");
    if (c.plant(dest) != 0) continue;  // not allowed here
    eng::Json answer = driver.run("screenshot " + dest.string());
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer.value("error", "").find("not a regular file"), std::string::npos) << answer.dump();
    // symlink_status looks at the link itself. Plain status would follow it and report the regular
    // file it points to.
    EXPECT_EQ(fs::symlink_status(dest).type(), c.kind) << "left as it was";
  }
  // The symlink case pointed at this file, so a write through the link would have replaced its
  // text.
  EXPECT_EQ(testing_support::readFile(victim), "keep me");
  std::ofstream(dir / "old.png") << "an older picture";
  EXPECT_EQ(driver.run("screenshot " + (dir / "old.png").string())["ok"], true) << "a regular file is replaced";
  // The hex escape ends before P, which is not a hex digit, so the literal is four bytes long.
  EXPECT_EQ(testing_support::readFile(dir / "old.png").substr(0, 4), "\x89PNG");
}

TEST_F(CaptureTest, OnDemandDrawingDrawsWhenThePixelsAreRead) {
  // With drawOnDemand the frames below leave the drawing to whoever reads the pixels.
  engine->setBackend(eng::makeSdlBackend({.window = false, .drawOnDemand = true}));
  loadScene(
      canvasScene(R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ff0000"}]})"));
  eng::RgbImage img;
  EXPECT_FALSE(engine->backend().readPixels(img)) << "no frame yet";
  frames(3);
  // The colour changes after the last frame and no other frame follows, so green can only come
  // from drawing at the read.
  find("/Canvas/Fill")->getComponent<eng::Image>()->color = {0, 1, 0, 1};
  ASSERT_TRUE(engine->backend().readPixels(img));
  EXPECT_EQ((std::array<int, 3>{img.pixels[0], img.pixels[1], img.pixels[2]}), (std::array<int, 3>{0, 255, 0}))
      << "the frame is drawn when it is read, from the scenes as they are then";
  ASSERT_TRUE(eng::captureScreen(img));
  EXPECT_EQ(img.pixels[1], 255);
}

TEST_F(CaptureTest, CapturedPicturesLeaveOutWhatIsDrawnOverTheGameLikeTheSystem) {
  // The game's frame, a banner on its own canvas over it, and a notice inside the game's
  // canvas that stands in for a toast.
  const std::string overlay = R"(, {"name": "Banner", "components": [{"type": "Canvas", "sortingOrder": 100},
      {"type": "SystemOverlay"}], "children": [{"name": "Strip", "transform": {"anchor": [0.5, 0], "position": [0, 100],
      "size": [1080, 200]}, "components": [{"type": "Image", "color": "#0000ff"}]}]})";
  // The overlay text opens with a comma because it goes into the scene's list after the game's
  // canvas. That makes Banner a root object beside the canvas, found as /Banner.
  loadScene(
      canvasScene(R"({"name": "Fill", "transform": {"stretch": true}, "components": [{"type": "Image", "color": "#ff0000"}]},
      {"name": "Notice", "transform": {"size": [400, 100]}, "components": [{"type": "Image", "color": "#00ff00"}]})",
                  true, overlay));
  // The banner gets its mark from a component in the scene, and the notice gets it here at run
  // time, so both ways are covered.
  eng::markSystemOverlay(*find("/Canvas/Notice"));
  frames(2);
  // The row width is fixed at 1080, so this reads only pictures of the game's own width.
  auto at = [](const eng::RgbImage& img, int x, int y) {
    size_t i = (static_cast<size_t>(y) * 1080 + static_cast<size_t>(x)) * 3;
    return std::array<int, 3>{img.pixels[i], img.pixels[i + 1], img.pixels[i + 2]};
  };
  eng::RgbImage screen, withBanner, without;
  ASSERT_TRUE(engine->backend().readPixels(screen));
  // Scene y goes up from the bottom and picture rows go down from the top, so a strip placed at
  // height 100 is met at row 1920 - 100 = 1820.
  EXPECT_EQ(at(screen, 540, 1820), (std::array<int, 3>{0, 0, 255})) << "the player sees the banner";
  EXPECT_EQ(at(screen, 540, 960), (std::array<int, 3>{0, 255, 0})) << "and the notice";
  ASSERT_TRUE(eng::captureScreen(withBanner));
  EXPECT_EQ(at(withBanner, 540, 1820), (std::array<int, 3>{255, 0, 0})) << "the picture holds the game alone";
  EXPECT_EQ(at(withBanner, 540, 960), (std::array<int, 3>{255, 0, 0}));

  // Both overlays are switched off and one more frame is run, which gives a plain reference for
  // the earlier capture and for the screen.
  find("/Banner")->setActive(false);
  find("/Canvas/Notice")->setActive(false);
  frames(1);
  ASSERT_TRUE(eng::captureScreen(without));
  EXPECT_TRUE(withBanner.pixels == without.pixels) << "a capture with the banner up equals one without it";
  ASSERT_TRUE(engine->backend().readPixels(screen));
  EXPECT_TRUE(screen.pixels == without.pixels) << "and the screen without overlays is the same picture";
}

}  // namespace
}  // namespace render_test
