/*
 * Supplies the names shown in a round and writes text onto scene labels. rivalNameFor hashes the
 * rival's number into an index of the list that rivalNames loads on its first call and then keeps.
 * Loading goes through parseRivalNames, which either accepts the whole list or returns an error
 * with no names. Callers further on see a failed load only as an empty list, and the translated
 * default name takes its place.
 */
#include "shows/rival_face.h"

#include <set>

#include "platform/core/game_object.h"
#include "platform/core/json.h"
#include "platform/core/translate.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"
#include "platform/io/atomic_file.h"
#include "platform/ui/graphic.h"
#include "state/save_data.h"

namespace game {
namespace {
constexpr std::size_t kMaxNames = 200, kMaxNameBytes = 16;
constexpr std::uintmax_t kMaxFileBytes = 64u << 10;
}  // namespace

RivalNames parseRivalNames(std::string_view file, std::string_view text) {
  RivalNames out;
  const std::string at = std::string(file) + ": ";
  eng::JsonRead read = eng::readJson(text);
  if (const std::string why = eng::notAnObject(read); !why.empty()) {
    out.error = at + why;
    return out;
  }
  const eng::Json& root = *read.value;
  // An unknown key is refused rather than skipped, so a misspelt field is reported under the key
  // as written.
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != "names") {
      out.error = at + it.key() + ": not a field of this file";
      return out;
    }
  auto list = root.find("names");
  if (list == root.end() || !list->is_array() || list->empty() || list->size() > kMaxNames) {
    out.error = at + "names: a list of 1 to " + std::to_string(kMaxNames) + " names is needed";
    return out;
  }
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const eng::Json& n = (*list)[i];
    const std::string where = at + "name " + std::to_string(i + 1) + ": ";
    // An entry that is not a string becomes empty text and so fails the length check below with
    // the same message.
    const std::string s = n.is_string() ? n.get<std::string>() : "";
    if (s.empty() || s.size() > kMaxNameBytes || s.find_first_of("\r\n\t") != std::string::npos || s.front() == ' ' ||
        s.back() == ' ') {
      out.error = where + "one line of 1 to " + std::to_string(kMaxNameBytes) + " characters is needed";
    } else if (!seen.insert(s).second) {
      out.error = where + "\"" + s + "\" is already in the list";
    }
    if (!out.ok()) {
      // One bad entry also drops the names accepted before it, so names is filled only while ok()
      // holds.
      out.names.clear();
      return out;
    }
    out.names.push_back(s);
  }
  return out;
}

const RivalNames& rivalNames() {
  // The initialiser of the static runs once, so the file is read, and a bad one warned about, a
  // single time.
  static const RivalNames names = [] {
    eng::DataFileRead read = eng::readDataFile(eng::Assets::resolve(kRivalNamesFile), kMaxFileBytes);
    RivalNames r;
    if (read.status == eng::DataFileRead::Status::Read)
      r = parseRivalNames(kRivalNamesFile, read.text);
    else
      r.error = std::string(kRivalNamesFile).append(": ").append(read.reason.empty() ? "missing from the assets" : read.reason);
    if (!r.ok()) ENG_WARN("rival names", r.error + "; the rival is called \"Rival\" this run");
    return r;
  }();
  return names;
}

std::string rivalNameFor(std::string_view rivalNumber) {
  const auto& names = rivalNames().names;
  if (names.empty()) return eng::tr("Rival");
  std::uint32_t h = 2166136261u;  // FNV-1a: the same name for the same number everywhere
  // Unsigned 32-bit multiplication wraps by definition, which keeps the result equal on all
  // platforms. An empty number leaves the start value: with 200 names, 2166136261 % 200 picks
  // index 61. Changing the list's length or order changes which name a number gets.
  for (unsigned char c : rivalNumber) h = (h ^ c) * 16777619u;
  return names[h % names.size()];
}

std::string playerDisplayName() {
  const std::string& name = SaveData::Instance().ProfileName;
  return name.empty() ? eng::tr("You") : name;
}

void setLabelAt(eng::GameObject* root, std::string_view path, const std::string& text) {
  eng::GameObject* at = root ? root->find(path) : nullptr;
  if (eng::Text* label = at ? at->getComponent<eng::Text>() : nullptr) {
    label->translated = false;  // a name, shown as it is written
    label->text = text;
  }
}

}  // namespace game
