/*
 * Loads a list of promoted games and cycles a banner or frame through it. start calls GetGames,
 * which passes the feed text to ParseFeed and adds the accepted entries to the static list behind
 * PromoGames. RepeatPromo then runs on a timer: it shows the entry at index, builds promoLink for
 * it and moves index on. OpenPromoGame opens the link that was built last. The list and
 * Initialized are static, so components that start later use the feed already read.
 */
#include "framework/zarn_cross_promotion.h"

#include <pugixml.hpp>
#include "platform/io/reflection.h"

#include "platform/core/log.h"
#include "platform/core/warn.h"
#include "platform/io/settings.h"
#include "platform/sdk/launcher.h"
#include "platform/ui/graphic.h"
#include "platform/ui/optional_refs.h"

namespace game {

ENG_REGISTER_RECORD(Games)
void Games::reflect(eng::Reflect<Games>& r) {
  r.field("Name", &Games::Name).field("Icon", &Games::Icon);
  r.field("BundleID", &Games::BundleID).field("AppID", &Games::AppID);
}

ENG_REGISTER_COMPONENT(Zarn_CrossPromotion)
void Zarn_CrossPromotion::reflect(eng::Reflect<Zarn_CrossPromotion>& r) {
  using T = Zarn_CrossPromotion;
  r.field("EnabePromotion", &T::EnabePromotion).field("Developr", &T::Developr).field("PromoType", &T::PromoType);
  r.field("RepeatRate", &T::RepeatRate).field("PromotionPanel", &T::PromotionPanel);
  r.field("BannerPanel", &T::BannerPanel);
  r.field("FramePanel", &T::FramePanel).field("Icon_banner", &T::Icon_banner).field("Icon_frame", &T::Icon_frame);
  r.field("Name_banner", &T::Name_banner).field("DeveloperFile", &T::DeveloperFile);
  r.field("promoLink", &T::promoLink).field("promoName", &T::promoName).field("index", &T::index);
  // start schedules RepeatPromo by this string, so the two names must change together.
  r.method("OpenPromoGame", &T::OpenPromoGame).method("GetGames", &T::GetGames).method("RepeatPromo", &T::RepeatPromo);
}

bool Zarn_CrossPromotion::Initialized = false;

std::vector<Games>& Zarn_CrossPromotion::PromoGames() {
  static std::vector<Games> games;
  return games;
}

// The list and the flag are reset together. Clearing the list alone would make start skip the read
// and find no games.
void Zarn_CrossPromotion::ForgetGames() {
  PromoGames().clear();
  Initialized = false;
}

namespace {

std::string trimmed(const char* text) {
  std::string_view s(text);
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(a, b - a + 1));
}

// Letters, digits, '.', '_' and '-': what a store identifier is made of.
bool isIdChar(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

// The last element at the top of the document (declarations and comments are passed over).
pugi::xml_node lastTopElement(const pugi::xml_document& doc) {
  // Searches backwards. If there is no element, the empty node returned has no children, so the
  // loop in ParseFeed simply does not run.
  for (pugi::xml_node n = doc.last_child(); n; n = n.previous_sibling())
    if (n.type() == pugi::node_element) return n;
  return {};
}

}  // namespace

bool Zarn_CrossPromotion::IsStoreIdentifier(std::string_view id) {
  if (id.empty()) return false;
  for (unsigned char c : id)
    if (!isIdChar(c)) return false;
  // "." and ".." alone name folders, not games.
  return id != "." && id != "..";
}

// Works byte by byte: '/' (0x2F) becomes "%2F", and a two-byte UTF-8 character becomes two
// escapes. The unsigned char keeps c >> 4 within 0 to 15 for bytes above 127, where a negative
// value would index outside hex.
std::string Zarn_CrossPromotion::EncodeQueryValue(std::string_view value) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (isIdChar(c) || c == '~') {  // the unreserved characters of an address
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    }
  }
  return out;
}

std::string Zarn_CrossPromotion::StoreLink(std::string_view bundleId) {
  std::string page = eng::Settings::string("promo.storePage");
  if (page.empty()) {
    ENG_WARN("ZarnCrossPromotion", "the setting promo.storePage is missing: promoted games get no store link");
    return "";
  }
  // A page setting that already contains a '?' gets "&id=" so that its own query is kept.
  return page + (page.find('?') == std::string::npos ? "?" : "&") + "id=" + EncodeQueryValue(bundleId);
}

// Appends to the shared list, so call ForgetGames before reading again or the same games are
// listed twice.
void Zarn_CrossPromotion::GetGames() {
  const std::string developer = eng::enumName(Developr);
  const std::string feed = "CrossPromotion/Developers/" + developer;
  Initialized = true;  // read once per process, also when the feed turns out to be unusable
  DeveloperFile = eng::Resources::loadText(feed);
  if (!DeveloperFile) {
    ENG_WARN(this, "promotion feed " + feed + " is missing: no games to promote");
    return;
  }
  for (Games& g : ParseFeed(DeveloperFile->text, developer, DeveloperFile->path)) PromoGames().push_back(std::move(g));
}

// Touches no shared state: the caller decides where the result goes. The developer name picks the
// icon folder, while label is used just in the warnings.
std::vector<Games> Zarn_CrossPromotion::ParseFeed(std::string_view text, const std::string& developer, const std::string& label) {
  std::vector<Games> games;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) {
    ENG_WARN("ZarnCrossPromotion", "promotion feed " + label + " is not valid XML (" + parsed.description() + " at byte " +
                                       std::to_string(parsed.offset) + "): no games to promote");
    return games;
  }
  pugi::xml_node root = lastTopElement(doc);
  int entry = 0;
  for (pugi::xml_node game = root.first_child(); game; game = game.next_sibling()) {
    if (game.type() != pugi::node_element) continue;
    // Counts skipped entries too, so the number in a warning is the entry's position in the feed,
    // starting at 1.
    ++entry;
    pugi::xml_node name = game.child("name"), bundle = game.child("bundleid"), app = game.child("appid");
    if (!name || !bundle || !app) {
      ENG_WARN("ZarnCrossPromotion", "promotion feed " + label + ": entry " + std::to_string(entry) +
                                         " lacks its name, bundleid or appid and is skipped");
      continue;
    }
    std::string bundleId = trimmed(bundle.text().get());
    // This check has to stay ahead of loadSprite, because the id becomes part of the icon's
    // resource path.
    if (!IsStoreIdentifier(bundleId)) {
      ENG_WARN("ZarnCrossPromotion", "promotion feed " + label + ": entry " + std::to_string(entry) +
                                         " has a bundle id that is not a store identifier and is skipped");
      continue;
    }
    auto icon = eng::Resources::loadSprite("CrossPromotion/Icons/" + developer + "/" + bundleId);
    games.emplace_back(trimmed(name.text().get()), std::move(icon), bundleId, trimmed(app.text().get()));
  }
  if (games.empty()) ENG_WARN("ZarnCrossPromotion", "promotion feed " + label + " lists no games");
  return games;
}

void Zarn_CrossPromotion::HidePromotion() { eng::refs::setActive(PromotionPanel, false); }

void Zarn_CrossPromotion::start() {
  // Runs before the EnabePromotion test, so a disabled component also fills the list for the
  // others.
  if (!Initialized) GetGames();
  if (!EnabePromotion) {
    HidePromotion();
    return;
  }
  if (PromoGames().empty()) {
    ENG_WARN(this, "no games to promote: the promotion is hidden");
    HidePromotion();
    return;
  }
  // The first game comes up after a delay of 1, not at once. Until then the panel activated below
  // shows what the scene put there.
  invokeRepeating("RepeatPromo", 1.0f, RepeatRate);
  eng::refs::setActive(PromotionPanel, true);
  bool frame = PromoType == Promo::Frame;
  eng::refs::setActive(FramePanel, frame);
  eng::refs::setActive(BannerPanel, !frame);
}

void Zarn_CrossPromotion::RepeatPromo() {
  auto& games = PromoGames();
  if (games.empty()) return;
  // index is a reflected field and can start with a value that does not fit the feed, in which
  // case the rotation begins at 0.
  if (index < 0 || index >= static_cast<int>(games.size())) index = 0;
  const Games& g = games[static_cast<size_t>(index)];
  if (PromoType == Promo::Banner) {
    eng::refs::setSprite(Icon_banner, g.Icon);
    promoName = g.Name;
    eng::refs::setText(Name_banner, promoName);
  } else {
    eng::refs::setSprite(Icon_frame, g.Icon);
    promoName = g.Name;
  }
  // OpenPromoGame relies on this stored link and not on index, which already points at the
  // following game once this method returns.
  promoLink = StoreLink(g.BundleID);
  // With three games index runs 0, 1, 2 and back to 0.
  index = index == static_cast<int>(games.size()) - 1 ? 0 : index + 1;
}

void Zarn_CrossPromotion::OpenPromoGame() {
  // Also empty when StoreLink found no promo.storePage setting.
  if (promoLink.empty()) {
    eng::Log::info("promotion: no game on show yet, nothing to open");
    return;
  }
  eng::openUrl(promoLink);
}

}  // namespace game
