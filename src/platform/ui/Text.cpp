/*
 * Caches the coloured runs together with the inputs they came from, comparing those on each call
 * because `richText` can be assigned directly.
 */
#include "platform/ui/Text.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
  if (runsValid_ && runsText_ == text_ && runsColour_ == color && runsRich_ == richText)
    return runs_;
  runsValid_ = true;
  runsText_ = text_;
  runsColour_ = color;
  runsRich_ = richText;
  if (richText)
    runs_ = ParseRichText(text_, color);
  else if (text_.empty())
    runs_.clear();
  else
    runs_ = {TextRun{text_, color}};
  return runs_;
}

}  // namespace engine
