#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace engine {

/// A UI text element. Lines wrap within the rectangle; there is no best fit: the font size is the
/// size drawn, in reference pixels.
class Text : public Graphic {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
  };

  int fontSize = 14;
  Alignment alignment = Alignment::UpperLeft;
  /// Whether `<color>` tags are read as colours (else drawn as written).
  bool richText = true;

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text) { text_ = text; }
  /// The text as coloured runs in the element's colour. Parsed again only after the text, colour
  /// or rich-text flag changed, so the renderer may ask every frame.
  const std::vector<TextRun>& Runs() const;

 private:
  std::string text_;
  mutable bool runsValid_ = false;
  mutable std::string runsText_;
  mutable glm::vec4 runsColour_{0.0f};
  mutable bool runsRich_ = false;
  mutable std::vector<TextRun> runs_;
};

}  // namespace engine
