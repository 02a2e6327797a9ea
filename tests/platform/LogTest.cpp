/*
 * Checks the two outputs of the log against each other: the terminal gets shortened lines and
 * hides information unless asked, while the file gets whole lines regardless. The log's settings
 * are static, so the second test has to set them, and set them again once it is done.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Log.h"

namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(LogTest, TerminalCutsLongLinesBetweenCharactersAndSaysHowLongTheyWere) {
  struct Case {
    const char* name;
    std::string line;
    std::string shown;
  };
  const std::string note = " characters in all; the log file has the whole line)";
  const Case cases[] = {
      {"short", "HandleAdLoaded event received", "HandleAdLoaded event received"},
      {"exactly the limit", Repeat("a", 200), Repeat("a", 200)},
      {"one over", Repeat("a", 201), Repeat("a", 200) + "... (201" + note},
      // Three bytes a character: the cut falls after 200 of them, not after 200 bytes.
      {"Chinese", Repeat("物", 250), Repeat("物", 200) + "... (250" + note},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::Log::ForTerminal(c.line), c.shown);
  }
}

TEST(LogTest, TerminalShowsErrorsAndOnlyWhenVerboseInformationWhileTheFileKeepsEveryLineWhole) {
  // The process id keeps test processes running side by side from sharing a file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("log-test-" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(file);
  // This makes 310 characters, over the limit of 200, so the terminal and file forms of the record
  // differ.
  const std::string record = "{\"Money\":" + Repeat("9", 300) + "}";
  engine::Log::OpenFile(file);
  engine::Log::SetEchoToStderr(true);
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "--verbose" : "quiet");
    engine::Log::SetEchoInfo(verbose);
    // Capturing anew in each pass keeps the quiet pass's output out of the verbose one.
    testing::internal::CaptureStderr();
    engine::Log::Info(record);
    engine::Log::Error("物体不能为空");
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_NE(terminal.find("[error] 物体不能为空\n"), std::string::npos) << terminal;
    // Comparing with `verbose` demands the line in one pass and its absence in the other.
    EXPECT_EQ(
        terminal.find("[info] " + engine::Log::ForTerminal(record) + "\n") != std::string::npos,
        verbose)
        << terminal;
  }
  engine::Log::SetEchoInfo(true);
  engine::Log::SetEchoToStderr(false);
  engine::Log::CloseFile();

  std::ifstream in(file);
  std::stringstream written;
  written << in.rdbuf();
  // Two information lines are expected, since the quiet pass writes to the file as well.
  EXPECT_EQ(written.str(), "[info] " + record + "\n[error] 物体不能为空\n[info] " + record +
                               "\n[error] 物体不能为空\n");
  std::filesystem::remove(file);
}

}  // namespace
