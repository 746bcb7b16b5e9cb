// Duels: what a player may hand in (codes, links, answers) and why a text is refused, the
// link that is sent, the friend's look on the rival in each show's own scene (shown, never
// unlocked, never saved), both looks judged by one rule, an answer opened side by side, the
// send panel, the code field of the show selection and the share card.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/io/paths.h"
#include "platform/io/settings.h"
#include "platform/render/sdl_backend.h"
#include "platform/sdk/share_sheet.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "show_fixture.h"
#include "services/player_profile.h"
#include "shows/duel.h"
#include "shows/duel_rival.h"
#include "shows/duel_send.h"
#include "shows/look_code.h"
#include "shows/look_photo.h"
#include "shows/share_card.h"
#include "state/game_manager.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"
#include "support/show_types.h"

namespace show_testing {
namespace {

namespace fs = std::filesystem;
using game::DuelRecord;
using game::Duels;
using game::LookCode;
using game::SharedLook;

// Finds a show in the code tables by its exact name. An unknown name throws, so a typing error in
// a test stops it instead of yielding an empty look.
const game::LookCodeShow& codeShow(const std::string& name) {
  for (const auto& s : LookCode::shows())
    if (name == s.name) return s;
  throw std::runtime_error("no show " + name);
}

// Every category in its last item (the ones furthest along the unlock routes), garments in
// swatch `swatch`.
SharedLook lastItems(const std::string& show, const std::string& name, int swatch = 1) {
  const auto& s = codeShow(show);
  SharedLook look{show, {}, std::nullopt, 5, name};
  // Items count from zero, so a category with eight items gets item 7. Only garments carry a
  // swatch; the other categories must stay at 0.
  for (size_t c = 0; c < s.itemCounts.size(); ++c) look.pieces.push_back({s.itemCounts[c] - 1, s.garments[c] ? swatch : 0});
  return look;
}

// A look that cannot be encoded is recorded as a failure with its reason, and the empty string
// returned lets the calling test go on.
std::string codeOf(const SharedLook& look) {
  std::string why;
  auto code = LookCode::encode(look, &why);
  EXPECT_TRUE(code.has_value()) << why;
  return code.value_or("");
}

TEST(DuelTextTest, CodesLinksAndAnswersSplitIntoTheirCodes) {
  // Splitting trims the outer white space and cuts at the marks, but leaves the code itself as
  // typed: lower case letters and inner spaces stay. An ampersand ends the code in a fragment, and
  // a dot parts an answer from the duel it answers.
  struct Case {
    const char* what;
    std::string text, code, answerTo;
  } cases[] = {
      {"a code", "11HM0-00D2P", "11HM0-00D2P", ""},
      {"a code in white space", "  11hm0 00d2p \n", "11hm0 00d2p", ""},
      {"a link", "https://example.com/play/#duel=11HM0-00D2P", "11HM0-00D2P", ""},
      {"the fragment alone", "#duel=11HM0", "11HM0", ""},
      {"the fragment with more after it", "#duel=11HM0&from=chat", "11HM0", ""},
      {"an answer", "11HM0.22ABC", "11HM0", "22ABC"},
      {"an answer's link", "https://example.com/#duel=11HM0.22ABC", "11HM0", "22ABC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    auto parts = game::SplitDuelText(c.text, &why);
    ASSERT_TRUE(parts.has_value()) << why;
    EXPECT_EQ(parts->code, c.code);
    EXPECT_EQ(parts->answerTo, c.answerTo);
  }
}

TEST(DuelTextTest, TextsWithoutACodeAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::string text;
    std::string reason;
  } cases[] = {
      {"nothing", "", "type a code first"},
      {"white space", " \t\n", "type a code first"},
      {"an empty fragment", "https://example.com/#duel=", "type a code first"},
      {"three codes", "11HM0.22ABC.33DEF", "this is not a duel code"},
      {"an answer without its duel", "11HM0.", "this is not a duel code"},
      {"a page of text", std::string(game::kMaxDuelTextLength + 1, 'A'), "the code is too long"},
  };
  // The reasons are compared word for word, since they are what the player reads. The last case is
  // one character over the limit, and the answer ending in a dot shows that an empty second part
  // is refused too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(game::SplitDuelText(c.text, &why).has_value());
    EXPECT_EQ(why, c.reason);
  }
}

// For tests of the duel state itself, which need the engine but not a particular show.
class DuelsTest : public testing_support::EngineTest {};

TEST_F(DuelsTest, ATakenDuelOpensItsShowsScene) {
  struct Case {
    const char* show;
    const char* scene;
  } cases[] = {{"FancyDressShow", "FancyDressShow"}, {"CasualLook", "CasualCulture"}, {"BoneFireLook", "BoneFireDressUp"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.show);
    // Take reports success with an empty string and otherwise returns the reason. The scene's name
    // is not the show's name for two of the three shows, so it has to be looked up.
    EXPECT_EQ(Duels::Instance().Take(codeOf(lastItems(c.show, "Ana"))), "");
    EXPECT_EQ(Duels::Instance().pendingScene(), c.scene);
    EXPECT_EQ(Duels::Instance().rivalName, "Ana");
  }
}

TEST_F(DuelsTest, RefusedTextsSayWhyAndKeepTheDuelTakenBefore) {
  const std::string fancy = codeOf(lastItems("FancyDressShow", "Ana"));
  const std::string casual = codeOf(lastItems("CasualLook", "Bo"));
  std::vector<bool> bits;
  ASSERT_EQ(LookCode::unseal(fancy, bits), game::LookCodeFault::none);
  // The version sits in the first five bits, highest bit first, so setting only the bit at index 3
  // gives 00010, which is 2.
  for (int k = 0; k < 5; ++k) bits[static_cast<size_t>(k)] = k == 3;  // version 2
  // The changed bits are sealed again, so that the code reads correctly and is refused for its
  // version, not as a mistyped one.
  const std::string newer = LookCode::seal(bits);
  std::string mistyped = fancy;
  // The replacement depends on the character already there, so the code is certain to change: a 7
  // becomes 8, anything else becomes 7.
  mistyped[2] = mistyped[2] == '7' ? '8' : '7';
  struct Case {
    const char* what;
    std::string text;
    std::string reason;
  } cases[] = {
      {"a code from a newer game", newer, "made by a newer version of the game"},
      {"a mistyped code", mistyped, game::LookCodeReading{std::nullopt, game::LookCodeFault::mistyped}.reason()},
      {"a link to a mistyped code", "https://example.com/#duel=" + mistyped,
       game::LookCodeReading{std::nullopt, game::LookCodeFault::mistyped}.reason()},
      {"an answer to another show's duel", fancy + "." + casual, "the answer and its duel are of different shows"},
      {"an answer to a newer game's duel", casual + "." + newer, "made by a newer version of the game"},
      {"no code at all", "see my look!", game::LookCodeReading{std::nullopt, game::LookCodeFault::notADigit}.reason()},
  };
  // This duel is taken first and must survive every refusal below: its scene and its friend's name
  // are checked again after each one.
  ASSERT_EQ(Duels::Instance().Take(casual), "");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Duels::Instance().Take(c.text), c.reason);
    EXPECT_EQ(Duels::Instance().lastReason, c.reason);
    EXPECT_EQ(Duels::Instance().pendingScene(), "CasualCulture");
    EXPECT_EQ(Duels::Instance().rivalName, "Bo");
  }
}

TEST_F(DuelsTest, OnlyTheCompetitionOfTheDuelsOwnShowPlaysIt) {
  const std::string code = codeOf(lastItems("CasualLook", "Bo"));
  struct Case {
    const char* what;
    const char* show;
    int mode;
    bool plays;
  } cases[] = {{"its show's competition", "CasualLook", 1, true},
               {"another show", "FancyDressShow", 1, false},
               {"its show in free play", "CasualLook", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for every case, because beginning a duel uses it up.
    ASSERT_EQ(Duels::Instance().Take(code), "");
    game::GameManager::Instance().selectedmode = c.mode;
    // The show must match the duel and the mode must be the competition; if either is wrong, begin
    // returns null and playing stays false.
    EXPECT_EQ(Duels::Instance().begin(c.show) != nullptr, c.plays);
    EXPECT_EQ(Duels::Instance().playing, c.plays);
    // The duel is played once: the show's next start is a plain one.
    EXPECT_EQ(Duels::Instance().begin(c.show), nullptr);
  }
}

TEST_F(DuelsTest, TheLinkIsTheSettingsSiteWithTheCodeInItsFragment) {
  struct Case {
    const char* site;
    std::string link;
  } cases[] = {
      {"https://example.com/play/", "https://example.com/play/#duel=11HM0"},
      {"https://example.com/play", "https://example.com/play/#duel=11HM0"},
      {"http://example.com/play#top", "http://example.com/play/#duel=11HM0"},
      {"javascript:alert(1)", "11HM0"},
      {"example.com", "11HM0"},
      {"", "11HM0"},
  };
  // Only http and https addresses become links; anything else leaves the bare code, which a friend
  // can still type in. A fragment already in the address is dropped and a missing slash is added,
  // so ".../play#top" becomes ".../play/#duel=11HM0".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.site);
    eng::Settings::set("links.duelSite", c.site);
    EXPECT_EQ(Duels::LinkOf("11HM0"), c.link);
  }
  // Drops the address set above, so that later tests read the settings as they are stored.
  eng::Settings::reload();
}

TEST(DuelNameTest, AReceivedNameIsNeverDrawnLargerThanThePlayersOwn) {
  struct Case {
    int label, own;
    bool hasOwn;
    int shown;
  } cases[] = {{44, 48, true, 44}, {60, 32, true, 32}, {32, 32, true, 32}, {60, 0, false, 60}};
  for (const auto& c : cases) {
    eng::Text label, own;
    label.fontSize = c.label;
    own.fontSize = c.own;
    // The size shown is the smaller of the two: a label of 60 beside an own name of 32 shrinks to
    // 32, while 44 beside 48 stays 44 and is not enlarged. Without an own name the label keeps its
    // size.
    game::ShowReceivedName(&label, c.hasOwn ? &own : nullptr, "Ana");
    EXPECT_EQ(label.text, "Ana");
    EXPECT_EQ(label.fontSize, c.shown);
  }
}

// The duels in each show's own scene.
template <class S>
class DuelSceneTest : public ShowFixture<S> {
 protected:
  void SetUp() override {
    ShowFixture<S>::SetUp();
    this->useGameScenes();
    // The handler holds a pointer to this fixture, so TearDown must take it away before the
    // fixture is gone.
    eng::ShareSheet::setLinkHandler([this](const std::string&, const std::string& url) {
      links.push_back(url);
      return linkAnswer;
    });
  }
  void TearDown() override {
    eng::ShareSheet::setLinkHandler({});
    ShowFixture<S>::TearDown();
  }
  std::string showName() { return S::staticType().name; }
  // Takes `text` and opens its show's competition; fails when it is refused.
  void open(const std::string& text) {
    // A failed assertion in a helper leaves only the helper, not the test that called it.
    ASSERT_EQ(Duels::Instance().Open(text), "");
    this->frames(3);  // the scene loads, starts, and the panel names the friend
    ASSERT_NE(eng::findObjectOfType<S>(), nullptr);
  }
  // Copies the locks of every category in table order, so that the lists before and after a duel
  // can be compared as a whole.
  std::vector<std::vector<bool>> lockLists() {
    std::vector<std::vector<bool>> out;
    for (const auto& row : this->table().categories) out.push_back(this->show().lockList(row.category));
    return out;
  }
  eng::Text* label(const std::string& path) {
    eng::GameObject* g = this->find(path);
    return g ? g->getComponent<eng::Text>() : nullptr;
  }
  std::vector<std::string> links;
  // How the link was passed on: clipboard, sheet, or empty when it could not be shared and the
  // player has to copy the code.
  std::string linkAnswer = "clipboard";
};

TYPED_TEST_SUITE(DuelSceneTest, ShowTypes);

TYPED_TEST(DuelSceneTest, TheRivalWearsTheFriendsLookWhichStaysTheFriends) {
  // The name has a letter outside ASCII, so it also tests that such names come through the code
  // and onto the labels intact.
  const SharedLook friendLook = lastItems(this->showName(), "Zoë Ana");
  this->open(codeOf(friendLook));
  auto& s = this->show();
  const auto locksBefore = this->lockLists();
  int lockedWorn = 0;
  for (size_t c = 0; c < friendLook.pieces.size(); ++c) {
    // The backdrop is part of a look but not something worn by the rival's figure, so its layer is
    // not checked.
    if (static_cast<int>(c) == s.backdropCategory()) continue;
    SCOPED_TRACE(s.categoryName(static_cast<int>(c)));
    eng::Image* layer = s.oppElements.layer[c].get();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->sprite, s.itemSprite(static_cast<int>(c), friendLook.pieces[c].item));
    EXPECT_TRUE(layer->gameObject().activeSelf());
    // Only garments take a colour from the swatches. Here it is the one at index 1, the default of
    // lastItems.
    if (s.isGarment(static_cast<int>(c))) {
      EXPECT_EQ(layer->color.r, game::swatchColours()[1].r);
      EXPECT_EQ(layer->color.b, game::swatchColours()[1].b);
    }
    lockedWorn += s.itemLocked(static_cast<int>(c), friendLook.pieces[c].item) ? 1 : 0;
  }
  // Makes sure the test means something: without a locked item in the look, unchanged locks would
  // not show that wearing is kept apart from unlocking.
  EXPECT_GT(lockedWorn, 0) << "the friend's look holds items the taker has not unlocked";
  // The search names the friend at once, never in a larger font than the player's own name.
  EXPECT_EQ(this->label("/Canvas/ComparePanel/Card/Title")->text, "Your friend's look");
  eng::Text* own = this->label("/Canvas/VsAnim/Player/Name");
  for (const char* path : {"/Canvas/ComparePanel/Card/Number", "/Canvas/VsAnim/Opponent/Number"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(this->label(path)->text, "Zoë Ana");
    EXPECT_LE(this->label(path)->fontSize, own->fontSize);
  }
  EXPECT_LE(this->label("/Canvas/JudgeBand/OpponentTag/Name")->fontSize,
            this->label("/Canvas/JudgeBand/PlayerTag/Name")->fontSize);
  // The friend is already known, so there is no search to wait for and the start button is there
  // at once.
  EXPECT_TRUE(s.oppElements.LetsStartBtn->activeSelf());
  // The friend's avatar stands in the rival's portraits, the figure's head hidden behind it.
  for (eng::Image* portrait : {s.oppElements.botImagevspanel.get(), s.oppElements.botImageInAnim.get(),
                               s.oppElements.BotInJudge.get()}) {
    SCOPED_TRACE(portrait->gameObject().name);
    EXPECT_EQ(portrait->sprite, game::AvatarSprite(friendLook.avatar));
    EXPECT_EQ(portrait->color.a, 1.0f);
    // Not every portrait needs a head object; where there is one, it must be hidden so that it
    // does not show along with the avatar.
    if (eng::GameObject* head = portrait->gameObject().find("Head")) EXPECT_FALSE(head->activeSelf());
  }
  // Submitting dresses the rival again; the taker's locks, stage and files stay as they were.
  const int stage = game::SaveData::Instance().LevelsUnlocked;
  // In a plain competition this call moves the stage counter on. In a duel it must not, which is
  // checked against the stage read just before.
  s.DressUpOpponent();
  EXPECT_EQ(this->lockLists(), locksBefore);
  EXPECT_EQ(game::SaveData::Instance().LevelsUnlocked, stage);
  // Saving is forced here, so that anything of the friend's left in the save data would reach the
  // files searched next.
  ASSERT_TRUE(game::Zarn_SaveLoad::SaveProgress());
  for (const auto& e : fs::recursive_directory_iterator(eng::Paths::persistentDataPath())) {
    // Directories and files above 1 MiB are passed over.
    if (!e.is_regular_file() || e.file_size() > (1u << 20)) continue;
    // Searches only for the letters before the accented one, so the name is found whichever way a
    // file writes that letter.
    EXPECT_EQ(testing_support::readFile(e.path()).find("Zo"), std::string::npos) << e.path();
  }
}

TYPED_TEST(DuelSceneTest, BothLooksAreJudgedByOneRule) {
  const SharedLook friendLook = lastItems(this->showName(), "Ana");
  this->open(codeOf(friendLook));
  auto& s = this->show();
  // The player puts on exactly the friend's pieces. With both sides alike, any difference in a
  // category's score must come from the way it is judged.
  s.dress(friendLook.pieces);
  s.DressUpOpponent();
  for (auto c : this->table().judgingOrder) {
    SCOPED_TRACE(eng::enumName(c));
    EXPECT_EQ(s.playerCategoryScore(c), s.opponentCategoryScore(c));
  }
  // A look with nothing worn scores what an untouched wardrobe does.
  SharedLook bare = friendLook;
  // Item -1 stands for nothing worn in that category.
  for (auto& p : bare.pieces) p = {-1, 0};
  // The first duel is ended before the second is opened. The show is then fetched again, since the
  // scene has been loaded anew.
  Duels::Instance().End();
  this->open(codeOf(bare));
  auto& fresh = this->show();
  fresh.DressUpOpponent();
  for (auto c : this->table().judgingOrder) {
    SCOPED_TRACE(eng::enumName(c));
    // The player has touched nothing in this scene, so the player's own score serves as the
    // expected value for a bare look.
    EXPECT_EQ(fresh.opponentCategoryScore(c), fresh.playerCategoryScore(c));
  }
}

TYPED_TEST(DuelSceneTest, AnAnswerStandsAgainstTheLookItAnswers) {
  SharedLook original = lastItems(this->showName(), "Ana", 2);
  SharedLook answer = lastItems(this->showName(), "Bo", 3);
  // Moves each answer item one place down, for instance from 7 to 6, so that the two looks differ
  // and cannot be mistaken for each other. Item 0 stays, as there is none below it.
  for (auto& p : answer.pieces) p.item = p.item > 0 ? p.item - 1 : p.item;
  // The answer's code comes first and the code of the duel it answers follows the dot.
  this->open(codeOf(answer) + "." + codeOf(original));
  auto& s = this->show();
  EXPECT_EQ(this->label("/Canvas/ComparePanel/Card/Title")->text, "Your friend's answer");
  EXPECT_EQ(this->label("/Canvas/ComparePanel/Card/Number")->text, "Bo");
  const game::WornLook worn = s.worn();
  for (size_t c = 0; c < original.pieces.size(); ++c) {
    SCOPED_TRACE(s.categoryName(static_cast<int>(c)));
    // The player's model is dressed in the original look and the rival in the answer, so the
    // player sees both sides of the duel as they were sent.
    EXPECT_EQ(worn[c].item, original.pieces[c].item) << "the model wears the look that was sent";
    if (static_cast<int>(c) == s.backdropCategory()) continue;
    EXPECT_EQ(s.oppElements.layer[c]->sprite, s.itemSprite(static_cast<int>(c), answer.pieces[c].item));
  }
}

TYPED_TEST(DuelSceneTest, TheResultsSendTheWornLookAndInADuelAnAnswer) {
  eng::Settings::set("links.duelSite", "https://example.com/play");
  // The name is untidy on purpose. Angle brackets, slash and exclamation marks are dropped and the
  // spaces trimmed and joined, which leaves "Mia bRoseb" in the code.
  game::SaveData::Instance().ProfileName = "  Mia   <b>Rose</b>!! ";
  game::SaveData::Instance().SelectedAvatar = 6;
  const SharedLook friendLook = lastItems(this->showName(), "Ana");
  const std::string friendCode = codeOf(friendLook);
  auto* send = eng::findObjectOfType<game::DuelSend>(true);
  ASSERT_EQ(send, nullptr) << "no scene yet";
  game::GameManager::Instance().selectedmode = 1;
  ASSERT_TRUE(this->engine->scenes.loadSceneNow(gameScene<TypeParam>()));
  this->frames(2);
  // Looked up again because the object exists only once the show's scene has been loaded.
  send = eng::findObjectOfType<game::DuelSend>(true);
  ASSERT_NE(send, nullptr);
  struct Case {
    std::string sharedBy, notice;
  } cases[] = {{"clipboard", "The link is copied: paste it to your friend."},
               {"sheet", "Pick who to send it to."},
               {"", "Copy this code and send it to your friend."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sharedBy);
    this->linkAnswer = c.sharedBy;
    send->ChallengeFriend();
    EXPECT_TRUE(send->panel->activeSelf());
    // The notice follows the share sheet's answer. With an empty answer nothing was shared, so the
    // player is asked to copy the code shown in the panel.
    EXPECT_EQ(send->noticeText->text, c.notice);
    EXPECT_EQ(send->codeText->text, send->lastCode);
    // The link is offered to the share sheet in all three cases, also when the sheet turns it
    // down.
    EXPECT_EQ(this->links.back(), "https://example.com/play/#duel=" + send->lastCode);
    // Reading the sent code back shows what a friend would receive: the look worn now, the cleaned
    // name and the chosen avatar.
    auto read = LookCode::decode(send->lastCode);
    ASSERT_TRUE(read.look.has_value()) << read.reason();
    EXPECT_EQ(read.look->pieces, this->show().worn());
    EXPECT_EQ(read.look->name, "Mia bRoseb");
    EXPECT_EQ(read.look->avatar, 6);
    send->Close();
    EXPECT_FALSE(send->panel->activeSelf());
  }
  EXPECT_FALSE(send->answerButton->activeSelf()) << "outside a duel there is nothing to answer";
  EXPECT_TRUE(send->challengeButton->activeSelf());

  this->open(friendCode);
  // Opening the duel loads the scene again, so the sender found before belongs to the old one and
  // has to be replaced.
  send = eng::findObjectOfType<game::DuelSend>(true);
  this->frames(1);
  // The two buttons change places: in a duel the results offer an answer, outside one a challenge.
  EXPECT_TRUE(send->answerButton->activeSelf());
  EXPECT_FALSE(send->challengeButton->activeSelf());
  send->SendAnswer();
  std::string why;
  auto parts = game::SplitDuelText(send->lastCode, &why);
  ASSERT_TRUE(parts.has_value()) << why;
  // An answer carries the friend's code unchanged behind the player's own, so that the friend's
  // game can set the two looks side by side.
  EXPECT_EQ(parts->answerTo, friendCode);
  EXPECT_EQ(LookCode::decode(parts->code).look->pieces, this->show().worn());
  eng::Settings::reload();
}

TEST_F(DuelsTest, TheCodeFieldOpensTheDuelOrSaysWhy) {
  useGameScenes();
  ASSERT_TRUE(engine->scenes.loadSceneNow("ShowSelection"));
  frames(1);
  auto* entry = eng::findObjectOfType<game::DuelCodeEntry>(true);
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->field.get(), nullptr);
  // This text passes as a code when it is split but is too short to hold a look, so the refusal
  // comes from reading it.
  entry->field->setText("11HM0-00D2P");
  entry->Play();
  EXPECT_EQ(entry->reasonText->text,
            "This code cannot be played: " +
                std::string(game::LookCodeReading{std::nullopt, game::LookCodeFault::tooShort}.reason()));
  // A refused code leaves the player in the show selection, where the reason is shown.
  EXPECT_EQ(engine->scenes.activeScene().name(), "ShowSelection");
  entry->field->setText(codeOf(lastItems("BoneFireLook", "Ana")));
  entry->Play();
  // A code that is accepted also clears the reason left by the earlier attempt.
  EXPECT_EQ(entry->reasonText->text, "");
  // The scene does not change within Play itself; it needs a few frames to load and start.
  frames(3);
  EXPECT_EQ(engine->scenes.activeScene().name(), "BoneFireDressUp");
  EXPECT_TRUE(Duels::Instance().playing);
}

// Draws the share card for real and compares pixels. For that it needs a backend that draws, which
// is created without a window.
class ShareCardTest : public ShowFixture<game::FancyDressShow> {
 protected:
  void SetUp() override {
    ShowFixture::SetUp();
    useGameScenes();
    engine->setBackend(eng::makeSdlBackend({.window = false}));
    ASSERT_TRUE(engine->backend().draws());
    // Set before the scene loads, so that the name is in place when the show starts.
    game::SaveData::Instance().ProfileName = "Mia";
    ASSERT_TRUE(engine->scenes.loadSceneNow("FancyDressShow"));
    frames(2);
    card = eng::findObjectOfType<game::ShareCard>(true);
    ASSERT_NE(card, nullptr);
  }
  game::ShareCard* card = nullptr;
};

TEST_F(ShareCardTest, TheCardShowsThePlayersLookAlsoAfterALoss) {
  auto& s = show();
  eng::GameObject* model = s.modelFigure();
  eng::GameObject* rival = &s.OpponentMover->gameObject();
  eng::RgbImage standing, lost;
  // The picture taken with the model in its usual place is the reference for the one after the
  // loss.
  ASSERT_TRUE(card->Render(standing));
  EXPECT_EQ(standing.width, 1080);
  EXPECT_EQ(standing.height, 1920);
  EXPECT_FALSE(card->card->activeSelf()) << "the card's layer is drawn only into the picture";
  // After a loss the model has walked off and the rival stands in the middle.
  model->transform().localPosition = {-1500, -150, 0};
  rival->setActive(true);
  rival->transform().localPosition = {50, -50, 0};
  ASSERT_TRUE(card->Render(lost));
  // Every pixel must be equal, so neither the model's place on the stage nor the rival's presence
  // may leave a trace on the card.
  EXPECT_TRUE(standing.pixels == lost.pixels) << "the card holds the player's look, not the rival's";
  // Rendering has to put the model somewhere else for the picture, so it must also restore the
  // position it found.
  EXPECT_EQ(model->transform().localPosition.x, -1500) << "the model is back where the results put it";
  EXPECT_EQ(card->nameText->text, "Mia");
  EXPECT_EQ(card->titleText->text, "Fancy Dress Ball");
  const std::string caption = card->codeText->text;
  ASSERT_EQ(caption.rfind("Play my look: ", 0), 0u) << caption;
  // The words before the code are 14 characters long, counting the space at the end; what follows
  // must be a complete code for the look being worn.
  auto read = LookCode::decode(caption.substr(14));
  ASSERT_TRUE(read.look.has_value()) << read.reason();
  EXPECT_EQ(read.look->pieces, s.worn());
  EXPECT_FALSE(card->starsRow->activeSelf()) << "no challenge, no stars";
}

TEST_F(ShareCardTest, AChallengesTitleAndStarsTakeTheirPlaces) {
  eng::RgbImage none, two;
  ASSERT_TRUE(card->Render(none));
  // Both values are set on the card by hand, in place of a challenge, between two pictures of the
  // same look. Any difference between the pictures comes from them.
  card->challengeTitle = "Pretty in pink";
  card->stars = 2;
  ASSERT_TRUE(card->Render(two));
  EXPECT_EQ(card->titleText->text, "Pretty in pink");
  EXPECT_TRUE(card->starsRow->activeSelf());
  EXPECT_FALSE(none.pixels == two.pixels);
  // Takes the opacity of a star by its number, counted from 1. With two stars won, the first two
  // must match and the third must be fainter.
  auto colourOf = [&](int i) { return card->starsRow->find("Star" + std::to_string(i))->getComponent<eng::Image>()->color.a; };
  EXPECT_EQ(colourOf(1), colourOf(2));
  EXPECT_LT(colourOf(3), colourOf(2)) << "a star not won is drawn dim";
}

}  // namespace
}  // namespace show_testing
