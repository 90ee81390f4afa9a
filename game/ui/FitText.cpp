/*
 * Watches a label and refits it when its text differs from the last result. Fit tries font sizes
 * from large to small, and for each one wrap breaks the lines by measuring them on the label
 * itself.
 */
#include "game/ui/FitText.h"

#include <sstream>
#include <vector>

#include "engine/core/Time.h"
#include "engine//core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Breaks `text` into lines no wider than `width` (canvas units) at the label's size.
std::string wrap(eng::Text& t, const std::string& text, float width, bool& wordTooWide) {
  // Uses the label's own text as scratch space for measuring, so the caller must set the text
  // again afterwards. Runs of spaces shrink to one.
  std::string out, line;
  std::istringstream paragraphs(text);
  std::string paragraph;
  bool firstParagraph = true;
  while (std::getline(paragraphs, paragraph)) {
    if (!firstParagraph) out += '\n';
    firstParagraph = false;
    std::istringstream words(paragraph);
    std::string word;
    line.clear();
    while (words >> word) {
      const std::string tried = line.empty() ? word : line + " " + word;
      t.text = tried;
      // The first word of a line is taken even when too wide, since no break could help; the flag
      // then asks for a smaller font.
      if (t.renderedSize(1).x <= width || line.empty()) {
        if (line.empty() && t.renderedSize(1).x > width) wordTooWide = true;
        line = tried;
      } else {
        out += line + '\n';
        line = word;
      }
    }
    out += line;
  }
  return out;
}

}  // namespace

void FitText::lateUpdate() {
  auto* t = gameObject().getComponent<eng::Text>();
  if (t && t->text != fitted_) Fit();
}

void FitText::Fit() {
  auto* t = gameObject().getComponent<eng::Text>();
  auto* rt = gameObject().getComponent<eng::RectTransform>();
  if (!t || !rt) return;
  // Remembers the written size once, so a shorter text later can grow back to it.
  if (fontSize_ == 0) fontSize_ = t->fontSize;
  // The text as written: the breaks added last time are spaces again.
  std::string source = t->text;
  if (source == fitted_) return;
  const eng::Vec2 box = rt->sizeDelta;
  const float start = fontSize_;
  std::string result = source;
  // From 32 down to 16 this tries nine sizes. If none fits, the last one tried stays.
  for (float size = start; size >= minFontSize; size -= 2) {
    t->fontSize = size;
    bool wordTooWide = false;
    result = wrap(*t, source, box.x, wordTooWide);
    t->text = result;
    const eng::Vec2 used = t->renderedSize(1);
    if (!wordTooWide && used.y <= box.y) break;
  }
  t->text = result;
  // Remembering the result keeps lateUpdate from fitting its own output again.
  fitted_ = result;
}
