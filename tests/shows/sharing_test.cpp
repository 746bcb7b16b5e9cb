// The shared picture of a look and gallery screenshots: files, names, pictures, the notices,
// failures, and the Android-only steps through a recording bridge.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/io/new_file.h"
#include "platform/io/paths.h"
#include "platform/render/image_codec.h"
#include "platform/render/sdl_backend.h"
#include "platform/sdk/android_bridge.h"
#include "platform/sdk/share_sheet.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "shows/capture_screenshot_mgr.h"
#include "shows/share_picture.h"
#include "shows/show_toast.h"

namespace show_testing {
namespace {

namespace fs = std::filesystem;
using C = game::FancyDressSelectedItem;

std::tm at(int y, int mo, int d, int h, int mi, int s) {
  std::tm t{};
  t.tm_year = y - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  return t;
}

eng::RgbImage decodeFile(const fs::path& p) {
  std::string bytes = testing_support::readFile(p);
  eng::RgbImage img;
  EXPECT_TRUE(eng::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), img)) << p;
  return img;
}

// A bridge that plays Android: it records every call and runs UI-thread tasks when asked.
class RecordingBridge final : public eng::android::Bridge {
 public:
  std::vector<std::string> calls;
  std::vector<std::string> toastTexts;
  std::vector<std::vector<std::string>> scanned;
  std::vector<std::function<void()>> uiTasks;
  bool failScan = false;

  bool isAndroid() const override { return true; }
  eng::android::Object getStaticObject(const std::string& c, const std::string& f) override {
    calls.push_back("static " + c + "." + f);
    return std::make_shared<eng::android::JavaObject>();
  }
  int getStaticInt(const std::string& c, const std::string& f) override {
    calls.push_back("int " + c + "." + f);
    return 0;
  }
  eng::android::Object construct(const std::string& c, const std::vector<eng::android::Arg>& args) override {
    calls.push_back("new " + c);
    if (c == "java.lang.String") toastTexts.push_back(std::get<std::string>(args.at(0)));
    return std::make_shared<eng::android::JavaObject>();
  }
  eng::android::Object call(const eng::android::Object&, const std::string& m, const std::vector<eng::android::Arg>&) override {
    calls.push_back("call " + m);
    return std::make_shared<eng::android::JavaObject>();
  }
  eng::android::Object callStatic(const std::string& c, const std::string& m,
                                  const std::vector<eng::android::Arg>& args) override {
    calls.push_back("static call " + c + "." + m);
    if (m == "scanFile") {
      if (failScan) throw eng::android::BridgeError("scan refused");
      scanned.push_back(std::get<std::vector<std::string>>(args.at(1)));
    }
    return std::make_shared<eng::android::JavaObject>();
  }
  void runOnUiThread(const eng::android::Object&, std::function<void()> task) override {
    calls.push_back("runOnUiThread");
    uiTasks.push_back(std::move(task));
  }
  void runUiTasks() {
    auto tasks = std::move(uiTasks);
    uiTasks.clear();
    for (auto& t : tasks) t();
  }
};

class SharingTest : public ShowFixture<game::FancyDressShow> {
 protected:
  void SetUp() override {
    ShowFixture::SetUp();
    engine->setBackend(eng::makeSdlBackend({.window = false, .width = 540, .height = 960}));
    ASSERT_TRUE(engine->backend().draws());
    eng::ShareSheet::setHandler([this](const std::vector<std::string>& files) { shared.push_back(files); });
    game::CaptureScreenshotMgr::SetClock([] { return at(2024, 11, 23, 14, 5, 9); });
    loadAndStart();
    capture = find("/Canvas/GamePanel")->addComponent<game::CaptureScreenshotMgr>();
    capture->noticePanel = find("/Canvas/Coins");
    capture->noticeText = find("/Canvas/Coins")->getComponent<eng::Text>();
  }
  void TearDown() override {
    eng::ShareSheet::setHandler({});
    game::CaptureScreenshotMgr::SetClock({});
    eng::android::setBridge(nullptr);
    ShowFixture::TearDown();
  }
  // The frame drawn last, as the backend holds it.
  eng::RgbImage lastFrame() {
    eng::RgbImage f;
    EXPECT_TRUE(engine->backend().readPixels(f));
    return f;
  }
  fs::path sharedFile() { return eng::Paths::temporaryCachePath() / game::kSharedImageName; }
  fs::path gallery() { return eng::Paths::picturesPath() / "DCIM"; }
  std::vector<std::vector<std::string>> shared;
  game::CaptureScreenshotMgr* capture = nullptr;
};

TEST_F(SharingTest, TheSharedPictureIsTheWholeFrameAsPngHandedToTheShareSheet) {
  frames(1);
  show().Sharing();
  EXPECT_TRUE(shared.empty()) << "the picture waits for the end of the frame";
  frames(1);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  ASSERT_EQ(shared.size(), 1u);
  EXPECT_EQ(shared[0], (std::vector<std::string>{sharedFile().string()}));
  eng::RgbImage picture = decodeFile(sharedFile());
  eng::RgbImage frame = lastFrame();
  EXPECT_EQ(picture.width, 540);
  EXPECT_EQ(picture.height, 960);
  EXPECT_TRUE(picture.pixels == frame.pixels) << "the PNG holds exactly the drawn frame";
  EXPECT_TRUE(log->contains("share sheet: shared " + sharedFile().string()));
}

TEST_F(SharingTest, TwoSharesWriteOneFileTheSecondOverTheFirst) {
  frames(1);
  show().Sharing();
  frames(1);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  std::string first = testing_support::readFile(sharedFile());
  press(C::BackGround, 3);  // a different background fills the frame
  show().Sharing();
  frames(1);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  std::string second = testing_support::readFile(sharedFile());
  EXPECT_NE(first, second);
  EXPECT_TRUE(decodeFile(sharedFile()).pixels == lastFrame().pixels);
  int pngs = 0;
  for (auto& e : fs::directory_iterator(eng::Paths::temporaryCachePath())) pngs += e.path().extension() == ".png";
  EXPECT_EQ(pngs, 1);
  EXPECT_EQ(shared.size(), 2u);
}

TEST_F(SharingTest, GalleryScreenshotsAreNamedByTheClockAndNeverReplaceOneAnother) {
  EXPECT_EQ(capture->GetCurTime(), "202411231459");
  game::CaptureScreenshotMgr::SetClock([] { return at(2024, 3, 5, 7, 8, 9); });
  EXPECT_EQ(capture->GetCurTime(), "202435789");
  game::CaptureScreenshotMgr::SetClock([] { return at(2024, 11, 23, 14, 5, 9); });

  capture->CaptureScreenshot();
  EXPECT_EQ(capture->lastName(), "Screenshot_202411231459.jpg");
  EXPECT_FALSE(log->contains("Screenshot Saved in Gallery")) << "nothing is said before the file is written";
  frames(1);  // read at the end of this frame ...
  eng::RgbImage frame = lastFrame();
  EXPECT_FALSE(log->contains("Screenshot Saved in Gallery"));
  frames(1);              // ... written in the next
  engine->jobs.finish();  // the picture is encoded and written off the frame
  const fs::path first = gallery() / "Screenshot_202411231459.jpg";
  ASSERT_TRUE(fs::exists(first));
  EXPECT_EQ(capture->lastPath(), first.string());
  EXPECT_TRUE(log->contains("Screenshot Saved in Gallery: " + first.string()));
  EXPECT_EQ(capture->noticeText->text, "Screenshot Saved in Gallery");
  // The file is the frame as JPEG at quality 75.
  std::vector<uint8_t> expected;
  ASSERT_TRUE(eng::encodeJpeg(frame, 75, expected));
  std::string bytes = testing_support::readFile(first);
  EXPECT_TRUE(std::vector<uint8_t>(bytes.begin(), bytes.end()) == expected);
  eng::RgbImage decoded = decodeFile(first);
  EXPECT_EQ(decoded.width, 540);
  EXPECT_EQ(decoded.height, 960);

  // A second one in the same second gets a name of its own; the first stays as it was.
  capture->CaptureScreenshot();
  frames(2);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  const fs::path second = gallery() / "Screenshot_202411231459_2.jpg";
  EXPECT_TRUE(fs::exists(second));
  EXPECT_EQ(capture->lastName(), "Screenshot_202411231459_2.jpg");
  EXPECT_EQ(testing_support::readFile(first), bytes);
  // The notice goes after two seconds.
  seconds(2.1f);
  EXPECT_FALSE(capture->noticePanel->activeSelf());
}

TEST_F(SharingTest, AScreenshotRemovesTheTemporariesOfOneThatWasCutShort) {
  fs::create_directories(gallery());
  const fs::path left = gallery() / (std::string(eng::kNewFileTemporaryPrefix) + "00112233aabbccdd");
  std::ofstream(left) << std::string(100000, 'j');  // a full-size picture never named
  fs::last_write_time(left, fs::file_time_type::clock::now() - std::chrono::hours(1));
  capture->CaptureScreenshot();
  frames(2);
  engine->jobs.finish();
  EXPECT_TRUE(fs::exists(gallery() / "Screenshot_202411231459.jpg"));
  std::vector<std::string> names;
  for (auto& e : fs::directory_iterator(gallery())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"Screenshot_202411231459.jpg"}) << "nothing hidden is left";
}

// The picture is written off the frame; a screen left before it is written still gets it.
TEST_F(SharingTest, AGalleryScreenshotIsWrittenEvenWhenItsComponentIsGoneFirst) {
  capture->CaptureScreenshot();
  frames(2);  // read, then handed to the worker
  eng::destroy(capture);
  frames(1);
  engine->jobs.finish();
  const fs::path file = gallery() / "Screenshot_202411231459.jpg";
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(log->contains("Screenshot Saved in Gallery: " + file.string()));
}

TEST_F(SharingTest, AFailedWriteSaysSoInsteadOfClaimingSuccess) {
  fs::create_directories(eng::Paths::picturesPath());
  std::ofstream(gallery()) << "not a folder";
  capture->CaptureScreenshot();
  frames(2);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  EXPECT_FALSE(log->contains("Screenshot Saved in Gallery"));
  EXPECT_TRUE(log->contains("Screenshot could not be saved"));
  EXPECT_EQ(capture->noticeText->text, "Screenshot could not be saved");
  EXPECT_EQ(capture->lastPath(), "");
}

TEST_F(SharingTest, WithoutDrawingNothingIsSharedOrSaved) {
  engine->setBackend(std::make_unique<eng::LogicOnlyBackend>());
  show().Sharing();
  capture->CaptureScreenshot();
  frames(3);
  EXPECT_TRUE(shared.empty());
  EXPECT_FALSE(fs::exists(sharedFile()));
  EXPECT_FALSE(fs::exists(gallery()));
  EXPECT_TRUE(log->contains("nothing shared"));
  EXPECT_TRUE(log->contains("Screenshot could not be saved"));
}

TEST_F(SharingTest, OnAndroidTheFileIsScannedAndAToastTellsOfItAfterTheWrite) {
  auto bridge = std::make_unique<RecordingBridge>();
  RecordingBridge* b = bridge.get();
  eng::android::setBridge(std::move(bridge));
  // An Android data folder: the storage root is what comes before "Android".
  fs::path root = dataDir->path() / "storage";
  eng::Paths::setDataDir(root / "Android" / "data" / "com.pellmora.dressup" / "files");
  EXPECT_EQ(fs::path(game::CaptureScreenshotMgr::GalleryFolder()), root / "DCIM");
  capture->CaptureScreenshot();
  EXPECT_TRUE(b->calls.empty());
  frames(2);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  const fs::path file = root / "DCIM" / "Screenshot_202411231459.jpg";
  ASSERT_TRUE(fs::exists(file));
  ASSERT_EQ(b->scanned.size(), 1u);
  EXPECT_EQ(b->scanned[0], (std::vector<std::string>{file.string()})) << "the new picture itself is scanned";
  // The toast runs on the UI thread with its own message.
  game::CaptureScreenshotMgr* second = find("/Canvas/ZoomIn")->addComponent<game::CaptureScreenshotMgr>();
  second->CaptureScreenshot();
  frames(2);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  b->runUiTasks();
  EXPECT_EQ(b->toastTexts, (std::vector<std::string>{"Screenshot Saved in Gallery", "Screenshot Saved in Gallery"}));
  EXPECT_TRUE(log->contains("Running on UI thread"));
  // A failing scan is logged; the picture stays.
  b->failScan = true;
  capture->CaptureScreenshot();
  frames(2);
  engine->jobs.finish();  // the picture is encoded and written off the frame
  EXPECT_TRUE(fs::exists(root / "DCIM" / "Screenshot_202411231459_3.jpg"));
  EXPECT_TRUE(log->contains("scan refused"));
}

TEST(ShowToast, DoesNothingOffAndroidAndEachToastKeepsItsMessage) {
  eng::android::setBridge(nullptr);
  game::ShowToast::showToastMessage("ignored");  // desktop: nothing, no error
  auto bridge = std::make_unique<RecordingBridge>();
  RecordingBridge* b = bridge.get();
  eng::android::setBridge(std::move(bridge));
  game::ShowToast::showToastMessage("first");
  game::ShowToast::showToastMessage("second");
  b->runUiTasks();  // both ran after the second request
  EXPECT_EQ(b->toastTexts, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(std::count(b->calls.begin(), b->calls.end(), "call show"), 2);
  eng::android::setBridge(nullptr);
}

}  // namespace
}  // namespace show_testing
