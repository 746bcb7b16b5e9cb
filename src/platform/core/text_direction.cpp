#include "platform/core/text_direction.h"

#include "platform/core/catalog.h"
#include "platform/core/translate.h"

namespace eng {

bool textDirectionIsRightToLeft() {
  auto catalog = currentCatalog();
  if (!catalog) return false;
  const std::string& lang = catalog->language;
  // The languages written right to left (of those a catalog may name).
  for (const char* code : {"ar", "fa", "he", "ur"})
    if (lang.rfind(code, 0) == 0 && (lang.size() == 2 || lang[2] == '_' || lang[2] == '-')) return true;
  return false;
}

}  // namespace eng
