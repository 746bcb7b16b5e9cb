// The score card and the photo of the look in the three real show scenes: the card's rows are
// the judging's points in its order and add up to the score labels; the photo is the model
// alone on the backdrop at full resolution, saved under the gallery's names.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>

#include "platform/core/scene.h"
#include "platform/io/paths.h"
#include "platform/render/image_codec.h"
#include "platform/render/sdl_backend.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "show_fixture.h"
#include "shows/capture_screenshot_mgr.h"
#include "shows/look_photo.h"
#include "shows/score_card.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

namespace fs = std::filesystem;

template <class S>
const char* sceneOf();
template <>
const char* sceneOf<game::FancyDressShow>() {
  return "FancyDressShow";
}
template <>
const char* sceneOf<game::CasualLook>() {
  return "CasualCulture";
}
template <>
const char* sceneOf<game::BoneFireLook>() {
  return "BoneFireDressUp";
}

std::tm fixedTime() {
  std::tm t{};
  t.tm_year = 2025 - 1900;
  t.tm_mon = 4;
  t.tm_mday = 6;
  t.tm_hour = 7;
  t.tm_min = 8;
  t.tm_sec = 9;
  return t;
}

template <class S>
class LookResultsTest : public ShowFixture<S> {
 public:
  using ShowFixture<S>::find;
  using ShowFixture<S>::engine;

  void start(int width = 0, int height = 0) {
    if (width > 0) {
      this->engine->setBackend(eng::makeSdlBackend({.window = false, .width = width, .height = height}));
      ASSERT_TRUE(this->engine->backend().draws());
    }
    game::CaptureScreenshotMgr::SetClock(fixedTime);
    this->useGameScenes();
    ASSERT_TRUE(this->engine->scenes.loadSceneNow(sceneOf<S>()));
    this->frames(1);
  }
  void TearDown() override {
    game::CaptureScreenshotMgr::SetClock({});
    ShowFixture<S>::TearDown();
  }
  // A look with a different rank in every category and an opponent dressed by the show.
  void dressBoth() {
    auto& s = this->show();
    int k = 0;
    for (const auto& row : this->table().categories) s.rank[static_cast<size_t>(row.category)] = (k++ * 7) % 23 - 1;
    s.DressUpOpponent();
  }
  // ... then judged to the results.
  void judgeALook() {
    dressBoth();
    this->show().SubmitAnyWay();
    this->seconds(24);
  }
  std::string text(const std::string& path) {
    eng::GameObject* g = this->find(path);
    if (!g) {
      ADD_FAILURE() << "no " << path;
      return {};
    }
    return g->template getComponent<eng::Text>()->text;
  }
  game::ScoreCard& card() { return *eng::findObjectOfType<game::ScoreCard>(); }
  game::LookPhoto& photo() { return *eng::findObjectOfType<game::LookPhoto>(); }
  fs::path gallery() { return eng::Paths::picturesPath() / "DCIM"; }
};
TYPED_TEST_SUITE(LookResultsTest, ShowTypes);

TYPED_TEST(LookResultsTest, TheCardsRowsAreTheJudgingsPointsAndAddUpToTheScoreLabels) {
  this->start();
  auto& s = this->show();
  const std::string button = "/Canvas/LevelComplete/ScoreCard", panel = "/Canvas/ScoreCard/Panel";
  const std::string rows = panel + "/Card/Rows/";
  this->dressBoth();
  s.SubmitAnyWay();
  this->seconds(4);
  // Half-way through the judging there is no card to show.
  this->card().Open();
  EXPECT_FALSE(this->find(panel)->activeInHierarchy());
  this->seconds(20);
  ASSERT_TRUE(this->find("/Canvas/LevelComplete")->activeInHierarchy());
  EXPECT_TRUE(this->find(button)->activeInHierarchy()) << "the button shows once the judging is over";
  this->card().Open();
  ASSERT_TRUE(this->find(panel)->activeInHierarchy());

  const auto& order = this->table().judgingOrder;
  ASSERT_EQ(this->card().shownRows(), static_cast<int>(order.size()));
  int player = 0, opponent = 0, bestLead = INT_MIN;
  std::vector<int> leads;
  for (size_t i = 0; i < order.size(); ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "Row%02zu", i + 1);
    const std::string row = rows + name;
    SCOPED_TRACE(row);
    ASSERT_TRUE(this->find(row)->activeSelf());
    EXPECT_EQ(this->text(row + "/Name"), this->card().categoryNames[static_cast<size_t>(order[i])]);
    const int p = std::stoi(this->text(row + "/Player")), o = std::stoi(this->text(row + "/Opponent"));
    // The points are the show's own category scores, in the judging's order.
    EXPECT_EQ(p, s.playerCategoryScore(order[i]));
    EXPECT_EQ(o, s.opponentCategoryScore(order[i]));
    player += p;
    opponent += o;
    leads.push_back(p - o);
    bestLead = std::max(bestLead, p - o);
  }
  for (size_t i = 0; i < order.size(); ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "Row%02zu", i + 1);
    EXPECT_EQ(this->find(rows + name + "/Mark")->activeSelf(), bestLead > 0 && leads[i] == bestLead) << name;
  }
  EXPECT_EQ(std::to_string(player), s.oppElements.playerVoteText->text);
  EXPECT_EQ(std::to_string(opponent), s.oppElements.oppoVoteText->text);
  EXPECT_EQ(this->text(panel + "/Card/PlayerTotal"), s.oppElements.playerVoteText->text);
  EXPECT_EQ(this->text(panel + "/Card/OpponentTotal"), s.oppElements.oppoVoteText->text);
  EXPECT_EQ(this->text(panel + "/Card/Verdict"), player < opponent ? "Your rival won" : "You won!");
  // Rows beyond the judged categories stay hidden.
  for (size_t i = order.size(); i < this->card().rows.size(); ++i) EXPECT_FALSE(this->card().rows[i]->activeSelf());

  this->card().Close();
  EXPECT_FALSE(this->find(panel)->activeInHierarchy());
}

TYPED_TEST(LookResultsTest, AMarkedRowIsWhereTheLookLedByMost) {
  this->start();
  this->judgeALook();
  this->card().Open();
  const auto& record = this->show().judgingRecord();
  ASSERT_TRUE(record.complete);
  int marked = 0;
  for (const auto& row : record.rows) marked += row.gainedMost;
  int best = INT_MIN;
  for (const auto& row : record.rows) best = std::max(best, row.player - row.opponent);
  EXPECT_EQ(marked > 0, best > 0);
}

// Pixels of two pictures of one size that differ by more than `tolerance` in some channel.
int differing(const eng::RgbImage& a, const eng::RgbImage& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return -1;
  int n = 0;
  for (size_t i = 0; i + 2 < a.pixels.size(); i += 3)
    for (int c = 0; c < 3; ++c)
      if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > tolerance) {
        ++n;
        break;
      }
  return n;
}

double meanDifference(const eng::RgbImage& a, const eng::RgbImage& b) {
  double sum = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) sum += std::abs(a.pixels[i] - b.pixels[i]);
  return a.pixels.empty() ? 255 : sum / static_cast<double>(a.pixels.size());
}

// The photo as it is now equals the screen drawn with everything hidden but the backdrop, the
// stage and the model (the interface, the notices, the ad banner, the opponent, the sparkle),
// the model posed for the photo; and the photo puts the model and camera back.
template <class T>
void expectThePhotoIsTheModelAlone(T& t) {
  auto& photo = t.photo();
  eng::GameObject* model = photo.model.get();
  eng::Camera* camera = eng::Camera::main();
  const eng::Vec3 position = model->transform().localPosition, scale = model->transform().localScale;
  const bool orthographic = camera->orthographic;
  eng::RgbImage shot;
  ASSERT_TRUE(photo.Render(shot));
  ASSERT_EQ(shot.width, 1080);
  ASSERT_EQ(shot.height, 1920);
  EXPECT_EQ(model->transform().localPosition, position);
  EXPECT_EQ(model->transform().localScale, scale);
  EXPECT_EQ(camera->orthographic, orthographic);

  eng::GameObject* canvas = t.find("/Canvas");
  for (eng::Scene* scene : t.engine->scenes.loadedScenes())
    for (auto& root : scene->roots())
      if (root.get() != canvas && !root->template getComponent<eng::Camera>()) root->setActive(false);
  std::vector<eng::GameObject*> subjects;
  for (auto& s : photo.subjects) subjects.push_back(s.get());
  for (size_t i = 0; i < canvas->childCount(); ++i) {
    eng::GameObject* g = canvas->child(i);
    if (g->name == "StageArea" || std::find(subjects.begin(), subjects.end(), g) != subjects.end()) continue;
    g->setActive(false);
  }
  t.find("/Canvas/StageArea/Opponent")->setActive(false);
  t.find("/Canvas/StageArea/Model/ItemSparkle")->setActive(false);
  model->transform().localPosition = photo.photoPosition;
  model->transform().localScale = {photo.photoScale, photo.photoScale, 1};
  camera->orthographic = true;
  eng::RgbImage hidden;
  t.engine->backend().render(t.engine->scenes);
  ASSERT_TRUE(t.engine->backend().readPixels(hidden));
  EXPECT_EQ(differing(shot, hidden, 0), 0);
}

TYPED_TEST(LookResultsTest, ThePhotoIsTheModelOnTheBackdropWithTheInterfaceHidden) {
  this->start(1080, 1920);
  this->judgeALook();
  expectThePhotoIsTheModelAlone(*this);
}

TYPED_TEST(LookResultsTest, AWardrobePhotoIsTheWholeModelEvenInTheCloseUp) {
  this->start(1080, 1920);
  this->show().zoomIn();
  this->seconds(0.3f);  // half-way into the close-up, under the perspective camera
  expectThePhotoIsTheModelAlone(*this);
}

TYPED_TEST(LookResultsTest, TakePhotoWritesAFullSizePictureToTheGalleryAndSaysSo) {
  // A small screen: the photo is still taken at full resolution.
  this->start(540, 960);
  auto& photo = this->photo();
  // Drawing the photo leaves the frame on screen as it was drawn.
  eng::RgbImage before, shot, after;
  this->engine->backend().render(this->engine->scenes);
  ASSERT_TRUE(this->engine->backend().readPixels(before));
  ASSERT_TRUE(photo.Render(shot));
  ASSERT_TRUE(this->engine->backend().readPixels(after));
  EXPECT_EQ(differing(before, after, 0), 0);

  photo.TakePhoto();
  EXPECT_TRUE(photo.lastPath().empty()) << "the photo waits for the end of the frame";
  this->frames(1);
  ASSERT_FALSE(photo.lastPath().empty());
  const fs::path first = photo.lastPath();
  EXPECT_EQ(first.parent_path(), this->gallery());
  EXPECT_EQ(first.filename(), "Screenshot_202556789.jpg");
  std::string bytes = testing_support::readFile(first);
  eng::RgbImage written;
  ASSERT_TRUE(eng::decodeImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), written));
  EXPECT_EQ(written.width, 1080);
  EXPECT_EQ(written.height, 1920);
  EXPECT_LT(meanDifference(written, photo.lastPicture()), 3.0) << "the file holds the photo";
  EXPECT_TRUE(photo.noticePanel->activeSelf());
  EXPECT_EQ(photo.noticeText->text, game::LookPhoto::kSaved);
  EXPECT_TRUE(this->log->contains(std::string(game::LookPhoto::kSaved) + ": " + first.string()));

  // A second photo in the same second takes the next free name; the first stays.
  photo.TakePhoto();
  this->frames(1);
  EXPECT_EQ(fs::path(photo.lastPath()).filename(), "Screenshot_202556789_2.jpg");
  EXPECT_EQ(testing_support::readFile(first), bytes);
  // The notice goes after its time.
  this->seconds(game::LookPhoto::kNoticeTime + 0.2f);
  EXPECT_FALSE(photo.noticePanel->activeSelf());
}

TYPED_TEST(LookResultsTest, APhotoThatCannotBeTakenSaysSoAndWritesNothing) {
  this->start();  // the logic-only backend draws nothing
  auto& photo = this->photo();
  photo.TakePhoto();
  this->frames(1);
  EXPECT_TRUE(photo.lastPath().empty());
  EXPECT_FALSE(fs::exists(this->gallery()));
  EXPECT_EQ(photo.noticeText->text, game::LookPhoto::kFailed);
  EXPECT_TRUE(this->log->contains(game::LookPhoto::kFailed));
}

}  // namespace
}  // namespace show_testing
