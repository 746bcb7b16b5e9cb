#include "state/zarn_save_load.h"

#include <array>
#include <optional>

#include "platform/core/log.h"
#include "platform/io/atomic_file.h"
#include "platform/io/paths.h"
#include "platform/io/persist.h"
#include "platform/io/reflection.h"
#include "platform/io/sha256.h"
#include "state/save_data.h"

namespace game {
namespace {

std::optional<std::string>& pathSlot() {
  static std::optional<std::string> p;
  return p;
}

// The save file's pretty form: four spaces per level, "/" unescaped, UTF-8 kept as it is
// (invalid sequences replaced rather than failing the save), no newline at the end.
std::string pretty(const eng::Json& j) { return j.dump(4, ' ', false, eng::Json::error_handler_t::replace); }

std::string recordText(const SaveData& d) { return pretty(SaveData::staticType().toJson(&d)); }

}  // namespace

const std::string& Zarn_SaveLoad::filePath() {
  if (!pathSlot()) pathSlot() = eng::Paths::join(eng::Paths::persistentDataPath().string(), "SavedGame.json");
  return *pathSlot();
}

void Zarn_SaveLoad::ResetPath() { pathSlot().reset(); }

std::string Zarn_SaveLoad::HashGenerator(const std::string& saveContent) { return eng::sha256Hex(saveContent); }

std::string Zarn_SaveLoad::SerializeRecord() { return recordText(SaveData::Instance()); }

std::string Zarn_SaveLoad::StampRecord() {
  SaveData& live = SaveData::Instance();
  // The digest covers the record as the full constructor would rebuild it from the saved
  // members: avatar, sound index, show index, profile and digest at their new-game values.
  // The tree is built once; those six members are swapped in for the digest's text and
  // back for the file's.
  static const char* const reset[] = {"SelectedAvatar", "soundindex",     "levelSelected",
                                      "ProfileName",    "ProfileCreated", "hashOfSaveData"};
  // The new-game values never change: read once from a fresh record.
  static const std::array<eng::Json, 6> freshValues = [] {
    const SaveData fresh;
    eng::Json f = SaveData::staticType().toJson(&fresh);
    std::array<eng::Json, 6> v;
    for (int i = 0; i < 6; ++i) v[i] = f[reset[i]];
    return v;
  }();
  eng::Json j = SaveData::staticType().toJson(&live);
  eng::Json kept[6];
  for (int i = 0; i < 6; ++i) {
    kept[i] = std::move(j[reset[i]]);
    j[reset[i]] = freshValues[i];
  }
  live.hashOfSaveData = HashGenerator(pretty(j));
  for (int i = 0; i < 6; ++i) j[reset[i]] = std::move(kept[i]);
  j["hashOfSaveData"] = live.hashOfSaveData;
  return pretty(j);
}

bool Zarn_SaveLoad::SaveProgress() {
  std::string text = StampRecord();
  std::string error;
  if (!eng::writeFileAtomic(filePath(), text, &error)) {
    eng::Log::warning("Progress not saved (the previous save file is kept): " + error);
    return false;
  }
  eng::persistFiles();
  return true;
}

void Zarn_SaveLoad::LoadProgress() {
  const std::string& path = filePath();
  eng::removeStaleTemporaries(path);  // left by a save that was cut short
  if (!eng::fileExists(path)) {
    eng::Log::info("New Game Creation Successful --> " + path);
    SaveProgress();
    return;
  }
  auto text = eng::readWholeFile(path);
  if (!text) {
    eng::Log::warning("The save file " + path + " cannot be read; the game goes on with the progress in memory");
    return;
  }
  if (!ReadRecord(*text, path)) {
    auto aside = eng::setAside(path);
    eng::Log::warning("The save file " + path + " is damaged; it was kept as " +
                      (aside.empty() ? std::string("(it could not be moved)") : aside.string()) +
                      " and a new one is written from the progress in memory");
    if (!aside.empty()) SaveProgress();
    return;
  }
  eng::Log::info("Game Load Successful --> " + path);
}

bool Zarn_SaveLoad::ReadRecord(const std::string& text, const std::string& label) {
  std::optional<eng::Json> j = eng::parseJsonObject(text);
  if (!j) return false;
  eng::ReadContext ctx;
  ctx.strict = false;
  SaveData::staticType().fromJson(&SaveData::Instance(), *j, ctx);
  for (auto& w : ctx.warnings) eng::Log::warning("save file " + label + ": " + w + "; that value is skipped");
  return true;
}

void Zarn_SaveLoad::DeleteProgress() {
  eng::removeFile(filePath());
}

}  // namespace game
