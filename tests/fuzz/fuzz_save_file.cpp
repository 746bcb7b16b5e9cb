// Any bytes as the save file's text: reading never crashes; every number it loads is the
// number the file holds (one that does not fit its field is skipped, never wrapped or cut; a
// negative balance is set to 0);
// and whatever it accepts saves and reads back to the same record.
#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/io/reflection.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

namespace {

using eng::Json;

// Exact numeric equality of two JSON numbers (integers of either sign, or doubles).
bool sameNumber(const Json& a, const Json& b) {
  if (a.is_number_integer() && b.is_number_integer()) {
    bool au = a.is_number_unsigned(), bu = b.is_number_unsigned();
    if (au && bu) return a.get<uint64_t>() == b.get<uint64_t>();
    if (!au && !bu) return a.get<int64_t>() == b.get<int64_t>();
    const Json& u = au ? a : b;
    const Json& s = au ? b : a;
    return s.get<int64_t>() >= 0 && static_cast<uint64_t>(s.get<int64_t>()) == u.get<uint64_t>();
  }
  return a.get<double>() == b.get<double>();
}

// Walks the file's values beside the loaded record: a loaded number equals the file's, or
// the value the record had before (the new-game value; for list elements beyond it, zero).
void checkLoaded(const Json& in, const Json& loaded, const Json* fresh) {
  if (in.is_object() && loaded.is_object()) {
    for (auto it = in.begin(); it != in.end(); ++it) {
      auto l = loaded.find(it.key());
      if (l == loaded.end()) continue;
      const Json* f = fresh && fresh->is_object() && fresh->contains(it.key()) ? &(*fresh)[it.key()] : nullptr;
      checkLoaded(it.value(), *l, f);
    }
  } else if (in.is_array() && loaded.is_array()) {
    if (fresh && loaded == *fresh) return;  // the list was skipped as a whole
    if (in.size() != loaded.size()) return;
    for (size_t i = 0; i < in.size(); ++i)
      checkLoaded(in[i], loaded[i], fresh && fresh->is_array() && i < fresh->size() ? &(*fresh)[i] : nullptr);
  } else if (in.is_number() && loaded.is_number()) {
    if (sameNumber(in, loaded)) return;
    if (fresh ? fresh->is_number() && sameNumber(*fresh, loaded) : sameNumber(loaded, Json(0))) return;
    __builtin_trap();  // a number was wrapped or cut to fit its field
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Log::setStderr(false);
  static const Json fresh = [] {
    const game::SaveData record;
    return game::SaveData::staticType().toJson(&record);
  }();
  game::SaveData::ResetInstance();
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!game::Zarn_SaveLoad::ReadRecord(text, "fuzz")) return 0;
  if (std::optional<Json> in = eng::parseJsonObject(text)) {
    // A negative balance loads as 0.
    if (auto c = in->find("Coins"); c != in->end() && c->is_number_integer() && !c->is_number_unsigned() &&
                                    c->get<int64_t>() < 0 && c->get<int64_t>() >= INT32_MIN)
      *c = 0;
    checkLoaded(*in, game::SaveData::staticType().toJson(&game::SaveData::Instance()), &fresh);
  }
  std::string once = game::Zarn_SaveLoad::StampRecord();
  game::SaveData::ResetInstance();
  if (!game::Zarn_SaveLoad::ReadRecord(once, "fuzz")) __builtin_trap();
  if (game::Zarn_SaveLoad::StampRecord() != once) __builtin_trap();
  return 0;
}
