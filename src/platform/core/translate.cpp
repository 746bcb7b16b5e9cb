#include "platform/core/translate.h"

#include <atomic>
#include <charconv>
#include <mutex>

#include "platform/core/catalog.h"
#include "platform/core/context.h"

namespace eng {

std::string fillPlaces(std::string_view text, std::initializer_list<std::string_view> args, long n) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const size_t close = text.find('}', i + 1);
      if (close != std::string_view::npos) {
        const std::string_view key = text.substr(i + 1, close - i - 1);
        if (key == "n") {
          out += std::to_string(n);
          i = close + 1;
          continue;
        }
        size_t index = 0;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        if (ec == std::errc() && end == key.data() + key.size() && !key.empty() && index < args.size()) {
          out += *(args.begin() + index);
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

namespace {

// The run's catalog (a new engine starts in English). It is swapped under a lock and each
// lookup holds its own reference to the one it started with.
struct Translation {
  std::mutex mutex;
  std::shared_ptr<const Catalog> catalog;
};
Translation& state() { return context().get<Translation>(); }
// One count for the process: a label made by one engine never takes another's text as current.
std::atomic<unsigned long> generation{1};

}  // namespace

void useCatalog(std::shared_ptr<const Catalog> catalog) {
  {
    Translation& t = state();
    std::lock_guard lock(t.mutex);
    t.catalog = std::move(catalog);
  }
  ++generation;
}

std::shared_ptr<const Catalog> currentCatalog() {
  Translation& t = state();
  std::lock_guard lock(t.mutex);
  return t.catalog;
}

unsigned long catalogGeneration() { return generation.load(); }

std::string tr(std::string_view msgid) {
  auto cat = currentCatalog();
  if (cat && !msgid.empty())
    if (const std::string* s = cat->find(msgid)) return *s;
  return std::string(msgid);
}

std::string trf(std::string_view msgid, std::initializer_list<std::string_view> args) { return fillPlaces(tr(msgid), args); }

std::string trn(std::string_view singular, std::string_view plural, long n, std::initializer_list<std::string_view> args) {
  auto cat = currentCatalog();
  const std::string* form = cat ? cat->findPlural(singular, n) : nullptr;
  return fillPlaces(form ? std::string_view(*form) : (n == 1 ? singular : plural), args, n);
}

}  // namespace eng
