/*
 * Turns text with colour tags into coloured runs in three passes: split it into tokens, pair the
 * tags, then walk the tokens with a stack of colours. Pairing comes before any output because an
 * opening tag only counts once its closing tag is found. Tokens are views into the caller's text;
 * the runs copy the characters, so they outlive it.
 */
#include "platform/ui/RichText.h"

#include <optional>

#include "platform/core/HtmlColour.h"

namespace engine {
namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kClose = "</color>";

enum class TokenKind { Literal, Open, Close };

struct Token {
  TokenKind kind;
  // For a tag this is the whole tag as written, so an unpaired one can be output unchanged.
  std::string_view text;
  glm::vec4 colour{1.0f};
  bool matched = false;
};

// The tag starting at `text[0]` == '<', if it is one of ours.
std::optional<Token> ReadTag(std::string_view text) {
  if (text.starts_with(kClose)) return Token{TokenKind::Close, text.substr(0, kClose.size())};
  if (!text.starts_with(kOpenPrefix)) return std::nullopt;
  std::size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  std::optional<glm::vec4> colour =
      ParseHtmlColour(text.substr(kOpenPrefix.size(), end - kOpenPrefix.size()));
  if (!colour) return std::nullopt;
  return Token{TokenKind::Open, text.substr(0, end + 1), *colour};
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::size_t literalStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') continue;
    std::optional<Token> tag = ReadTag(text.substr(i));
    // `literalStart` stays put, so a '<' that starts no known tag remains part of the surrounding
    // literal.
    if (!tag) continue;
    if (i > literalStart)
      tokens.push_back({TokenKind::Literal, text.substr(literalStart, i - literalStart)});
    tokens.push_back(*tag);
    // Stops on the tag's last character, since the loop adds one more. In "a<color=#ff0000>b" the
    // tag is 15 long and starts at 1, so `i` becomes 15 and the next literal starts at 16.
    i += tag->text.size() - 1;
    literalStart = i + 1;
  }
  if (literalStart < text.size()) tokens.push_back({TokenKind::Literal, text.substr(literalStart)});
  return tokens;
}

// Pairs each closing tag with the innermost open one; tags left unpaired read as literal text.
void MatchTags(std::vector<Token>& tokens) {
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Open) {
      open.push_back(i);
    } else if (tokens[i].kind == TokenKind::Close && !open.empty()) {
      tokens[open.back()].matched = tokens[i].matched = true;
      open.pop_back();
    }
  }
}

void Append(std::vector<TextRun>& runs, std::string_view text, const glm::vec4& colour) {
  // An unpaired tag has the colour of the text around it, so it joins the same run.
  if (!runs.empty() && runs.back().color == colour)
    runs.back().text += text;
  else
    runs.push_back({std::string(text), colour});
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const glm::vec4& baseColour) {
  std::vector<Token> tokens = Tokenize(text);
  MatchTags(tokens);
  // The base colour stays at the bottom: each matched closing tag pops only what its own opening
  // tag pushed, so `back()` is valid throughout.
  std::vector<glm::vec4> colours{baseColour};
  std::vector<TextRun> runs;
  for (const Token& token : tokens) {
    if (token.kind == TokenKind::Open && token.matched)
      colours.push_back(token.colour);
    else if (token.kind == TokenKind::Close && token.matched)
      colours.pop_back();
    else
      Append(runs, token.text, colours.back());
  }
  return runs;
}

}  // namespace engine
