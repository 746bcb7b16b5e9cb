// Any bytes as a message catalog: reading never crashes or hangs, and what it keeps can be
// looked up (plain texts and every plural form the header's rule picks).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/catalog.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (eng::Log::setStderr(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto cat = eng::parseCatalog("fuzz.po", text);
  for (const auto& [msgid, forms] : cat->entries) {
    (void)cat->find(msgid);
    for (long n : {0L, 1L, 2L, 3L, 11L, 100L, -7L, 1000001L}) (void)cat->findPlural(msgid, n);
    if (forms.empty()) __builtin_trap();  // an entry always has its forms
  }
  // The same bytes as a plural rule on their own.
  eng::PluralRule rule;
  if (rule.compile(text.substr(0, 512)))
    for (unsigned long n : {0UL, 1UL, 7UL, 123456789UL}) (void)rule.formOf(n);
  return 0;
}
