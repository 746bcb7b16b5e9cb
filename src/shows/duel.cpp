/*
 * Turns a typed code or link into a duel record and carries it to the show that plays it. Take
 * splits and decodes the text and leaves the result in pending_; Open also picks competition mode
 * and loads the show's scene. When that show starts, begin moves the record to current_, where it
 * stays until End or the next begin. The fields playing and rivalName are copies of that state, so
 * a change to either slot must be followed by refresh.
 */
#include "shows/duel.h"

#include <memory>

#include "platform/core/context.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/settings.h"
#include "state/game_manager.h"
#include "state/scene_names.h"

namespace game {

ENG_REGISTER_RECORD(Duels)
void Duels::reflect(eng::Reflect<Duels>& r) {
  using T = Duels;
  r.field("playing", &T::playing).field("rivalName", &T::rivalName).field("lastReason", &T::lastReason);
  r.method("Take", &T::Take).method("Open", &T::Open).method("End", &T::End);
}

namespace {

// Shared by SplitDuelText and LinkOf, so the links made here can be read back here.
constexpr std::string_view kFragment = "#duel=";

// The context owns the record through this pointer: ResetInstance destroys the old one, and a
// reference kept from an earlier Instance() call dangles.
std::unique_ptr<Duels>& slot() { return eng::context().get<std::unique_ptr<Duels>>(); }

std::string_view trimmed(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// Any id a code can carry is taken: the challenge is carried to the show, which plays it
// when it knows it.
constexpr int kAnyChallenge = 1 << LookCode::kChallengeBits;

}  // namespace

// Works by narrowing one view of the text, copying only the final parts. For example "
// site/#duel=AB.CD&x=1 " becomes "AB.CD", then code "AB" and answerTo "CD". Text without the
// fragment is taken whole as a code.
std::optional<DuelText> SplitDuelText(std::string_view text, std::string* why) {
  auto refuse = [&](std::string reason) -> std::optional<DuelText> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Measured before trimming, so surrounding spaces count towards the limit.
  if (text.size() > kMaxDuelTextLength) return refuse(eng::tr("the code is too long"));
  text = trimmed(text);
  if (auto at = text.find(kFragment); at != std::string_view::npos) {
    text = text.substr(at + kFragment.size());
    // Anything after the code in the fragment ("&...") is not the game's.
    if (auto end = text.find('&'); end != std::string_view::npos) text = text.substr(0, end);
  }
  text = trimmed(text);
  if (text.empty()) return refuse(eng::tr("type a code first"));
  DuelText out;
  // With no dot this is npos, and substr(0, npos) below takes the whole text as the code.
  const auto dot = text.find('.');
  out.code = std::string(trimmed(text.substr(0, dot)));
  if (dot != std::string_view::npos) {
    std::string_view rest = text.substr(dot + 1);
    if (rest.find('.') != std::string_view::npos) return refuse(eng::tr("this is not a duel code"));
    out.answerTo = std::string(trimmed(rest));
    if (out.answerTo.empty()) return refuse(eng::tr("this is not a duel code"));
  }
  return out;
}

// A show's index in LookCode::shows() is cast straight to LoadLevel, so the two lists must keep
// the same order. The bound check stops a longer show list from casting past the enum.
std::string DuelSceneOf(std::string_view show) {
  const auto& all = LookCode::shows();
  for (size_t i = 0; i < all.size(); ++i)
    if (show == all[i].name && i < enumCount(LoadLevel{})) return SceneName(static_cast<LoadLevel>(i));
  return {};
}

Duels& Duels::Instance() {
  if (!slot()) slot() = std::make_unique<Duels>();
  return *slot();
}

void Duels::ResetInstance() { slot() = std::make_unique<Duels>(); }

// The duel is built in a local and moved to pending_ after the last check, which is why a refusal
// leaves the earlier one alone.
std::string Duels::Take(const std::string& text) {
  std::string why;
  auto refuse = [&](std::string reason) {
    lastReason = std::move(reason);
    eng::Log::info("duel: the code was not taken: " + lastReason);
    return lastReason;
  };
  std::optional<DuelText> parts = SplitDuelText(text, &why);
  if (!parts) return refuse(why);
  LookCodeReading rival = LookCode::decode(parts->code, kAnyChallenge);
  if (!rival.look) return refuse(rival.reason());
  DuelRecord duel;
  duel.rival = *rival.look;
  // An empty reading is built just to borrow its wording for an unknown show.
  if (DuelSceneOf(duel.rival.show).empty()) return refuse(LookCodeReading{std::nullopt, LookCodeFault::unknownShow}.reason());
  // Encoding the decoded look again gives the normal form, whatever way the code was typed. The
  // dereference relies on a decoded look being encodable.
  duel.code = *LookCode::encode(duel.rival);
  if (!parts->answerTo.empty()) {
    LookCodeReading original = LookCode::decode(parts->answerTo, kAnyChallenge);
    if (!original.look) return refuse(original.reason());
    // begin compares the rival's show alone, so a differing show for the model's look has to be
    // caught here.
    if (original.look->show != duel.rival.show) return refuse(eng::tr("the answer and its duel are of different shows"));
    duel.mine = *original.look;
    duel.originalCode = *LookCode::encode(*original.look);
  }
  lastReason.clear();
  // Replaces a duel still waiting, but not current_: one being played goes on.
  pending_ = std::move(duel);
  refresh();
  return {};
}

std::string Duels::Open(const std::string& text) {
  if (std::string why = Take(text); !why.empty()) return why;
  // Set after Take succeeds, so a refused code leaves the mode as it was, and before the scene
  // loads, because begin wants mode 1.
  GameManager::Instance().selectedmode = 1;
  const std::string scene = pendingScene();
  if (eng::Engine::exists()) eng::Engine::current().scenes.loadScene(scene);
  return {};
}

std::string Duels::pendingScene() const { return pending_ ? DuelSceneOf(pending_->rival.show) : std::string(); }

const DuelRecord* Duels::begin(std::string_view show) {
  current_.reset();
  if (pending_ && pending_->rival.show == show && GameManager::Instance().selectedmode == 1) current_ = std::move(pending_);
  // Needed even after the move above: a moved-from optional still holds a value, and the duel
  // would seem to be waiting still.
  pending_.reset();
  refresh();
  return current();
}

void Duels::End() {
  current_.reset();
  refresh();
}

// The duel being played wins over a waiting one for the name, so ending it can bring up the name
// of the next.
void Duels::refresh() {
  playing = current_.has_value();
  if (current_)
    rivalName = current_->rival.name;
  else if (pending_)
    rivalName = pending_->rival.name;
  else
    rivalName.clear();
}

std::string Duels::LinkOf(const std::string& duelText) {
  std::string site = eng::Settings::string("links.duelSite");
  const bool web = site.rfind("https://", 0) == 0 || site.rfind("http://", 0) == 0;
  if (!web) {
    if (!site.empty()) ENG_WARN("duel", "links.duelSite is not an http(s) address; the code is sent alone");
    return duelText;
  }
  // The fragment is the page's own: the address of the site without one.
  if (auto hash = site.find('#'); hash != std::string::npos) site.resize(hash);
  while (!site.empty() && site.back() == '/') site.pop_back();
  // The slash is added back after trimming, so "S", "S/" and "S/#top" all give "S/#duel=" and the
  // text.
  return site + "/" + std::string(kFragment) + duelText;
}

}  // namespace game
