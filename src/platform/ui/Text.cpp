#include "platform/ui/Text.h"

namespace engine {

std::vector<TextRun> Text::Runs() const {
  if (richText) return ParseRichText(text_, color);
  if (text_.empty()) return {};
  return {TextRun{text_, color}};
}

}  // namespace engine
