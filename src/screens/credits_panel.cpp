#include "screens/credits_panel.h"

#include <algorithm>
#include <cmath>
#include "platform/io/reflection.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/translate.h"
#include "platform/core/utf8.h"
#include "platform/core/warn.h"
#include "platform/io/assets.h"
#include "platform/io/notices.h"
#include "platform/ui/graphic.h"

namespace game {

ENG_REGISTER_COMPONENT(CreditsPanel)
void CreditsPanel::reflect(eng::Reflect<CreditsPanel>& r) {
  using T = CreditsPanel;
  r.field("scroller", &T::scroller).field("lineTemplate", &T::lineTemplate).field("creditsFile", &T::creditsFile);
  r.field("lineHeight", &T::lineHeight).field("columns", &T::columns);
}

std::vector<std::string> CreditsPanel::wrap(std::string_view text, int columns) {
  columns = std::max(columns, 8);
  std::vector<std::string> out;
  std::string line;
  int width = 0;                         // characters on the line
  size_t lastSpace = std::string::npos;  // byte index of the last space on the line
  int widthAtSpace = 0;
  auto endLine = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.push_back(std::move(line));
    line.clear();
    width = 0;
    lastSpace = std::string::npos;
  };
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = eng::utf8Length(c);
    // A sequence cut short or broken by a byte that does not continue it counts as a stray byte.
    bool whole = i + n <= text.size();
    for (size_t k = 1; whole && k < n; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      ++i;
      continue;
    }
    i += n;
    if (c == '\n') {
      endLine();
      continue;
    }
    if (c == '\t') c = ' ';
    if (n == 1 && (c < 0x20 || c == 0x7f || c >= 0x80)) continue;  // control or stray byte
    if (width == columns) {
      if (c == ' ') {
        endLine();
        continue;
      }
      if (lastSpace != std::string::npos && lastSpace > 0) {
        // Carries the word being cut onto the next line.
        std::string rest = line.substr(lastSpace + 1);
        line.resize(lastSpace);
        int restWidth = width - widthAtSpace - 1;
        endLine();
        line = std::move(rest);
        width = restWidth;
      } else {
        endLine();
      }
    }
    if (c == ' ') {
      if (width == 0 && !out.empty() && out.back().size() == static_cast<size_t>(columns)) continue;
      lastSpace = line.size();
      widthAtSpace = width;
      line += ' ';
    } else {
      line.append(text.substr(i - n, n));
    }
    ++width;
  }
  if (!line.empty()) endLine();
  return out;
}

namespace {

// The credits' own paragraphs (split at blank lines) in the chosen language; the licence
// notices that follow them stay as written.
std::string translatedParagraphs(const std::string& text) {
  std::string out;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\n\n", pos);
    if (end == std::string::npos) end = text.size();
    std::string_view p = std::string_view(text).substr(pos, end - pos);
    while (!p.empty() && p.front() == '\n') p.remove_prefix(1);
    while (!p.empty() && p.back() == '\n') p.remove_suffix(1);
    if (!p.empty()) out += eng::tr(p) + "\n\n";
    pos = end + 2;
  }
  return out;
}

}  // namespace

void CreditsPanel::build() {
  built_ = true;
  std::string text;
  if (auto credits = eng::Assets::readText(creditsFile)) {
    text = translatedParagraphs(*credits);
  } else {
    ENG_WARN(this, "credits: '" + creditsFile + "' is missing from the assets");
  }
  if (!text.empty() && text.back() != '\n') text += '\n';
  text += '\n';
  std::optional<std::string> notices = eng::Notices::read();
  text += notices ? *notices : std::string(kNoticesMissing);
  lines_ = wrap(text, columns);

  eng::ScrollRect* s = scroller.get();
  eng::GameObject* tmpl = lineTemplate.get();
  eng::GameObject* content = s ? s->content.get() : nullptr;
  if (!s || !tmpl || !content || !(lineHeight > 0)) {
    ENG_WARN(this, "credits: the panel needs a scroller with content, a line template and a line height");
    return;
  }
  content->transform().sizeDelta.y = lineHeight * static_cast<float>(lines_.size());
  // Enough labels to fill the view with one spare line above and below.
  const eng::GameObject& view = s->viewport.get() ? *s->viewport.get() : s->gameObject();
  float viewHeight = view.transform().rect().height();
  size_t count = static_cast<size_t>(std::ceil(std::max(viewHeight, lineHeight) / lineHeight)) + 2;
  count = std::min(count, lines_.size());
  for (size_t i = 0; i < count; ++i) {
    eng::GameObject* g = eng::instantiate(*tmpl, content);
    g->name = "Line" + std::to_string(i + 1);
    g->setActive(false);
    pool_.push_back(g);
  }
  shown_.assign(count, -1);
}

void CreditsPanel::onEnable() {
  if (!built_) build();
  if (eng::ScrollRect* s = scroller.get()) s->setNormalizedPosition(0);
  placeLines();
}

void CreditsPanel::update() { placeLines(); }

void CreditsPanel::placeLines() {
  eng::ScrollRect* s = scroller.get();
  eng::GameObject* content = s ? s->content.get() : nullptr;
  if (!content || pool_.empty()) return;
  // The content's top sits at the view's top when scrolled to the start; its y grows as the
  // player scrolls down. Line k is shown by label k % pool.
  float offset = content->transform().localPosition.y;
  int first = std::max(0, static_cast<int>(std::floor(offset / lineHeight)) - 1);
  const int count = static_cast<int>(pool_.size());
  for (int k = first; k < first + count; ++k) {
    int slot = k % count;
    eng::GameObject* g = pool_[slot].get();
    if (!g) continue;
    bool inText = k < static_cast<int>(lines_.size());
    if (shown_[slot] == (inText ? k : -1)) continue;
    shown_[slot] = inText ? k : -1;
    g->setActive(inText);
    if (!inText) continue;
    g->transform().localPosition.y = -lineHeight * static_cast<float>(k);
    if (auto* t = g->getComponent<eng::Text>()) {
      t->translated = false;  // a piece of a paragraph looked up before it was cut into lines
      t->text = lines_[k];
    }
  }
}

}  // namespace game
