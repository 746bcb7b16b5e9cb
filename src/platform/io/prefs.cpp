#include "platform/io/prefs.h"

#include <optional>

#include "platform/core/log.h"
#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"
#include "platform/io/persist.h"
#include "platform/io/reflection.h"

namespace eng::Prefs {
namespace {

std::optional<Json>& store() {
  static std::optional<Json> s;
  return s;
}

std::filesystem::path file() { return Paths::persistentDataPath() / "prefs.json"; }

Json& data() {
  auto& s = store();
  if (s) return *s;
  s = Json::object();
  removeStaleTemporaries(file());
  auto text = readWholeFile(file());
  if (!text) return *s;
  std::optional<Json> j = parseJsonObject(*text);
  if (!j) {
    auto aside = setAside(file());
    Log::warning("the preference file " + file().string() + " is damaged; it was moved to " +
                 (aside.empty() ? std::string("(could not be moved)") : aside.string()) + " and preferences start empty");
    return *s;
  }
  *s = std::move(*j);
  return *s;
}

}  // namespace

bool hasKey(std::string_view key) { return data().contains(std::string(key)); }

int getInt(std::string_view key, int fallback) {
  auto& d = data();
  auto it = d.find(std::string(key));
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
  std::string error;
  std::string text = data().dump(4, ' ', false, Json::error_handler_t::replace);
  if (!writeFileAtomic(file(), text, &error)) {
    Log::warning("preferences not saved: " + error);
    return false;
  }
  persistFiles();
  return true;
}

void reload() { store().reset(); }

}  // namespace eng::Prefs
