#include "state/zarn_save_load.h"

#include <array>
#include <filesystem>
#include <optional>

#include "platform/core/context.h"
#include "platform/core/log.h"
#include "platform/core/player_notice_sink.h"
#include "platform/core/warn.h"
#include "platform/io/atomic_file.h"
#include "platform/io/data_lock.h"
#include "platform/io/guarded_file.h"
#include "platform/io/paths.h"
#include "platform/io/reflection.h"
#include "platform/io/sha256.h"
#include "state/save_data.h"

namespace game {
namespace {

std::optional<std::string>& pathSlot() {
  struct SavePath;
  return eng::context().get<std::optional<std::string>, SavePath>();
}

// Set when the save file is there but cannot be read, nor moved aside: the run goes on
// without saving, so that the player's file is never replaced by the progress in memory.
std::optional<std::string>& refusal() {
  struct Refusal;
  return eng::context().get<std::optional<std::string>, Refusal>();
}

void refuseSaving(const std::string& path, const std::string& reason) {
  refusal() = reason;
  ENG_WARN("ZarnSaveLoad", "The save file " + path + " cannot be used (" + reason +
                               "); it is left as it is and progress is not saved in this run");
  eng::noticeProgressNotSaved(reason);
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

void Zarn_SaveLoad::ResetPath() {
  pathSlot().reset();
  refusal().reset();
}

bool Zarn_SaveLoad::SavingRefused() { return refusal().has_value(); }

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
  if (refusal()) {
    // Logged once, when it was found; the player is reminded whenever progress goes unsaved.
    eng::noticeProgressNotSaved(*refusal());
    return false;
  }
  std::string text = StampRecord();
  std::string error;
  // The data folder may have been removed during the run: it is made again.
  switch (eng::writeGuarded(filePath(), text, &error)) {
    case eng::GuardedWrite::Written:
      return true;
    case eng::GuardedWrite::NotOwner:
      refuseSaving(filePath(), error);
      return false;
    case eng::GuardedWrite::Failed:
      break;
  }
  ENG_WARN("ZarnSaveLoad", "Progress not saved (the previous save file is kept): " + error);
  eng::noticeProgressNotSaved(eng::failureCause(error));
  return false;
}

void Zarn_SaveLoad::LoadProgress() {
  const std::string& path = filePath();
  refusal().reset();
  using Outcome = eng::GuardedRead::Outcome;
  eng::GuardedRead read = eng::readGuarded(path, [&](const std::string& text) {
    eng::TextVerdict verdict;
    ReadRecord(text, path, &verdict);
    return verdict;
  });
  switch (read.outcome) {
    case Outcome::Missing:
      eng::Log::info("New Game Creation Successful --> " + path);
      SaveProgress();
      return;
    case Outcome::Loaded:
      eng::Log::info("Game Load Successful --> " + path);
      // The next save rewrites the file without what was skipped: a copy of it was kept.
      if (std::string note = read.lossNote(); !note.empty()) ENG_WARN("ZarnSaveLoad", "The save file " + path + note);
      return;
    case Outcome::Unreadable:
      refuseSaving(path, "the save file cannot be read: " + read.reason);
      return;
    case Outcome::Stuck:
      refuseSaving(path, "the save file is damaged (" + read.reason + ") and cannot be moved aside");
      return;
    case Outcome::SetAside:
      ENG_WARN("ZarnSaveLoad", "The save file " + path + " is damaged (" + read.reason + "); it was kept as " +
                                   read.aside.string() + " and a new one is written from the progress in memory");
      SaveProgress();
      return;
  }
}

bool Zarn_SaveLoad::ReadRecord(const std::string& text, const std::string& label, eng::TextVerdict* verdict) {
  eng::JsonRead parsed = eng::readJson(text);
  if (std::string why = eng::notAnObject(parsed); !why.empty()) {
    if (verdict) *verdict = eng::TextVerdict::damaged(why);
    return false;
  }
  eng::ReadContext ctx;
  ctx.strict = false;
  SaveData& record = SaveData::Instance();
  SaveData::staticType().fromJson(&record, *parsed.value, ctx);
  for (auto& w : ctx.warnings) ENG_WARN("ZarnSaveLoad", "save file " + label + ": " + w + "; that value is skipped");
  // What a rewrite of the file would drop.
  std::vector<std::string> lost;
  if (!ctx.warnings.empty()) lost.push_back(std::to_string(ctx.warnings.size()) + " value(s) that do not fit their fields");
  if (record.Coins < 0) {
    ENG_WARN("ZarnSaveLoad",
             "save file " + label + ": /Coins: a negative balance (" + std::to_string(record.Coins) + "); it is set to 0");
    record.Coins = 0;
    lost.push_back("its negative coin balance");
  }
  if (std::string left = parsed.leftOut(); !left.empty()) lost.push_back(left);
  if (verdict) {
    std::string what;
    for (const auto& l : lost) what += (what.empty() ? "" : ", ") + l;
    *verdict = what.empty() ? eng::TextVerdict::read() : eng::TextVerdict::readWithLoss(what);
  }
  return true;
}

void Zarn_SaveLoad::DeleteProgress() {
  if (refusal()) return;  // a file that could not be read is not deleted either
  eng::removeFile(filePath());
}

}  // namespace game
