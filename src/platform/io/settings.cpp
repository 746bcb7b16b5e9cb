/*
 * Answers dotted-path lookups from a JSON tree that is loaded from settings.json on first use and
 * kept in the current context. Lookups and changes both go through walk(), which starts at root(),
 * so the file is read before a change lands on it. Dropping the tree also drops changes made in
 * memory.
 */
#include "platform/io/settings.h"

#include <optional>
#include "platform/io/reflection.h"

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/core/warn.h"

namespace eng::Settings {
namespace {

std::optional<Json>& cache() {
  struct SettingsCache;
  return context().get<std::optional<Json>, SettingsCache>();
}

Json& root() {
  auto& c = cache();
  if (c) return *c;
  // Stored before the read, so a failed load leaves an empty object cached and warns once, not at
  // each lookup.
  c = Json::object();
  auto text = Assets::readText("settings.json");
  if (!text) {
    ENG_WARN("settings", "settings.json is missing from the assets; built-in defaults apply");
    return *c;
  }
  std::optional<Json> j = parseJsonObject(*text);
  if (!j) {
    ENG_WARN("settings", "settings.json is not a JSON object; built-in defaults apply");
    return *c;
  }
  *c = std::move(*j);
  return *c;
}

// "ads.admob.appId" steps through ads and admob, then returns the appId node, as no dot remains.
Json* walk(std::string_view path, bool create) {
  Json* cur = &root();
  size_t pos = 0;
  while (true) {
    size_t dot = path.find('.', pos);
    std::string key(path.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos));
    if (!cur->is_object()) {
      // When creating, a scalar in mid-path is replaced by an object and its value is lost.
      if (!create) return nullptr;
      *cur = Json::object();
    }
    auto it = cur->find(key);
    if (it == cur->end()) {
      if (!create) return nullptr;
      cur = &(*cur)[key];
    } else {
      cur = &*it;
    }
    if (dot == std::string_view::npos) return cur;
    pos = dot + 1;
  }
}

}  // namespace

Json get(std::string_view path) {
  Json* j = walk(path, false);
  return j ? *j : Json();
}

std::string string(std::string_view path, std::string_view fallback) {
  Json* j = walk(path, false);
  return j && j->is_string() ? j->get<std::string>() : std::string(fallback);
}

// A value of another type, such as the string "5", gives the fallback unconverted.
float number(std::string_view path, float fallback) {
  Json* j = walk(path, false);
  return j && j->is_number() ? j->get<float>() : fallback;
}

bool flag(std::string_view path, bool fallback) {
  Json* j = walk(path, false);
  return j && j->is_boolean() ? j->get<bool>() : fallback;
}

void set(std::string_view path, Json value) { *walk(path, true) = std::move(value); }

void reload() { cache().reset(); }

}  // namespace eng::Settings
