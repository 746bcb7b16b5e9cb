// Any bytes as the save file's text: reading never crashes, and whatever it accepts saves
// and reads back to the same record.
#include <cstdint>
#include <string>

#include "platform/core/log.h"
#include "platform/io/reflection.h"
#include "state/save_data.h"
#include "state/zarn_save_load.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Log::setStderr(false);
  game::SaveData::ResetInstance();
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!game::Zarn_SaveLoad::ReadRecord(text, "fuzz")) return 0;
  std::string once = game::Zarn_SaveLoad::StampRecord();
  game::SaveData::ResetInstance();
  if (!game::Zarn_SaveLoad::ReadRecord(once, "fuzz")) __builtin_trap();
  if (game::Zarn_SaveLoad::StampRecord() != once) __builtin_trap();
  return 0;
}
