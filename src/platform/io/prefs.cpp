/*
 * Keeps preferences as one JSON object in memory, loaded from disk the first time any accessor
 * needs it. Setters and deleteKey change only that object; save() writes it out. A refusal reason
 * kept beside the store blocks writing for as long as it is set, and reload() drops both, so that
 * the next access reads the file and decides afresh.
 */
#include "platform/io/prefs.h"

#include <optional>

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/core/player_notice_sink.h"
#include "platform/core/warn.h"
#include "platform/io/guarded_file.h"
#include "platform/io/paths.h"
#include "platform/io/reflection.h"

namespace eng::Prefs {
namespace {

// An empty optional means the file has not been read yet, which differs from a loaded store
// without keys.
std::optional<Json>& store() {
  struct PrefsStore;
  return context().get<std::optional<Json>, PrefsStore>();
}

// Set when the file is there but cannot be read (nor moved aside): the store then is not
// saved in this run, so that the file is never replaced by an empty store.
std::optional<std::string>& refusal() {
  struct Refusal;
  return context().get<std::optional<std::string>, Refusal>();
}

std::filesystem::path file() { return Paths::persistentDataPath() / "prefs.json"; }

void refuseSaving(const std::string& reason) {
  refusal() = reason;
  ENG_WARN("prefs", "the preference file " + file().string() + " cannot be used (" + reason +
                        "); it is left as it is and preferences are not saved in this run");
  noticePlayer("Settings cannot be saved: " + reason);
}

Json& data() {
  auto& s = store();
  if (s) return *s;
  // Filled before reading, so that each outcome below leaves a usable object and the file isn't
  // read again on the next access.
  s = Json::object();
  refusal().reset();
  using Outcome = GuardedRead::Outcome;
  GuardedRead read = readGuarded(file(), [&](const std::string& text) {
    JsonRead parsed = readJson(text);
    // Judged before the store is assigned: damaged text leaves the empty object in place.
    if (std::string why = notAnObject(parsed); !why.empty()) return TextVerdict::damaged(why);
    *s = std::move(*parsed.value);
    std::string lost = parsed.leftOut();
    return lost.empty() ? TextVerdict::read() : TextVerdict::readWithLoss(lost);
  });
  switch (read.outcome) {
    case Outcome::Missing:
      break;
    case Outcome::Loaded:
      if (std::string note = read.lossNote(); !note.empty()) ENG_WARN("prefs", "the preference file " + file().string() + note);
      break;
    case Outcome::Unreadable:
      refuseSaving("the preference file cannot be read: " + read.reason);
      break;
    case Outcome::Stuck:
      refuseSaving("the preference file is damaged (" + read.reason + ") and cannot be moved aside");
      break;
    // Saving stays allowed here, unlike the two cases above: the damaged file has been moved away,
    // so a new one overwrites nothing.
    case Outcome::SetAside:
      ENG_WARN("prefs", "the preference file " + file().string() + " is damaged (" + read.reason + "); it was moved to " +
                            read.aside.string() + " and preferences start empty");
      break;
  }
  return *s;
}

}  // namespace

bool hasKey(std::string_view key) { return data().contains(std::string(key)); }

int getInt(std::string_view key, int fallback) {
  auto& d = data();
  auto it = d.find(std::string(key));
  // A value of another type counts as absent: a stored 2.5 or "3" yields the fallback.
  if (it == d.end() || !it->is_number_integer()) return fallback;
  return it->get<int>();
}

void setInt(std::string_view key, int value) { data()[std::string(key)] = value; }

std::string getString(std::string_view key, std::string_view fallback) {
  auto& d = data();
  auto it = d.find(std::string(key));
  if (it == d.end() || !it->is_string()) return std::string(fallback);
  return it->get<std::string>();
}

void setString(std::string_view key, std::string_view value) { data()[std::string(key)] = std::string(value); }

void deleteKey(std::string_view key) { data().erase(std::string(key)); }

bool save() {
  // Loads the file if nothing has yet, because only loading can discover a refusal. Without this,
  // a save() right after reload() would pass the check below unaware of an unreadable file.
  data();
  if (refusal()) {
    // Logged once, when it was found; the player is reminded whenever a setting goes unsaved.
    noticePlayer("Settings cannot be saved: " + *refusal());
    return false;
  }
  // Exactly kMaxJsonKeys names still pass.
  if (data().size() > kMaxJsonKeys) {
    // A file of more names than the reader takes would be refused at the next start.
    ENG_WARN("prefs", "preferences not saved: more than " + std::to_string(kMaxJsonKeys) + " names are set");
    noticePlayer("Settings cannot be saved: there are too many of them");
    return false;
  }
  std::string error;
  // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
  // default handler would throw.
  std::string text = data().dump(4, ' ', false, Json::error_handler_t::replace);
  switch (writeGuarded(file(), text, &error)) {
    case GuardedWrite::Written:
      return true;
    // Turns saving off from here on, whereas Failed leaves the refusal unset, so the next save()
    // tries again.
    case GuardedWrite::NotOwner:
      refuseSaving(error);
      return false;
    case GuardedWrite::Failed:
      break;
  }
  ENG_WARN("prefs", "preferences not saved: " + error);
  noticePlayer("Settings cannot be saved: " + failureCause(error));
  return false;
}

// Changes not yet saved are lost.
void reload() {
  store().reset();
  refusal().reset();
}

// Loads first, so the answer is right even before any other preference call.
bool savingRefused() {
  data();
  return refusal().has_value();
}

}  // namespace eng::Prefs
