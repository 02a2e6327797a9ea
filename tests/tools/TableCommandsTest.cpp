/*
 * Runs the command-line tool as a real child process and judges it from outside, by exit status,
 * printed text and the files it leaves. Inputs are written to a scratch folder, their shell-quoted
 * paths go into one argument string, and the shell runs the whole command. Encrypted output is
 * then read back and decrypted in the test itself, so the written bytes are checked and not just
 * the tool's word for them.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "data/Cipher.h"
#include "tests/support/TestRuntime.h"

namespace {

struct RunResult {
  int status;
  std::string output;
};

/// Runs rollaway-level with `args` (already shell-quoted), capturing its status and output.
RunResult RunTool(const std::string& args) {
  // Stderr is folded into the same pipe, so error messages land in output beside normal printing.
  const std::string command = std::string("'") + ROLLAWAY_LEVEL_TOOL + "' " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string output;
  // A line longer than 255 characters arrives in several reads; appending them joins it up again.
  char buffer[256];
  while (std::fgets(buffer, sizeof(buffer), pipe)) output += buffer;
  // pclose waits for the tool to end and returns a wait status, from which WEXITSTATUS takes the
  // exit code.
  return {WEXITSTATUS(::pclose(pipe)), output};
}

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TableCommandsTest : public ::testing::Test {
 protected:
  // Quoted for the shell only; file access from the test uses dir_.Path() directly. A name must
  // not hold a single quote, since none is escaped.
  std::string Path(const std::string& name) const {
    // Appended rather than "'" + path: GCC 12 at -O3 warns of a false overlap in the insert that
    // operator+ makes of that.
    std::string quoted = "'";
    quoted += (dir_.Path() / name).string();
    quoted += "'";
    return quoted;
  }
  testsupport::TempDir dir_;
};

TEST_F(TableCommandsTest, EncryptsTheCompactTableWithTheDataKey) {
  dir_.Write("Table.json", "{\n  \"param\": [ {\"ID\": 1, \"Name\": \"名字\"} ]\n}\n");
  // The folder out/ does not exist yet, so this also requires the tool to create it.
  RunResult run = RunTool("encrypt-table " + Path("Table.json") + " -o " + Path("out/Table.txt"));
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Tool::Decrypt(Read(dir_.Path() / "out/Table.txt")),
            R"({"param":[{"ID":1,"Name":"名字"}]})");
}

TEST_F(TableCommandsTest, KeyFileReplacesTheDataKey) {
  const std::string key = "0123456789abcdefghijABCDEFGHIJ01";
  // The file ends in a newline but decryption below uses the bare 32 characters, so the newline
  // must not count as part of the key.
  dir_.Write("key.txt", key + "\n");
  dir_.Write("Table.json", R"({"param":[]})");
  RunResult run = RunTool("encrypt-table " + Path("Table.json") + " -o " + Path("Table.txt") +
                          " --key-file " + Path("key.txt"));
  ASSERT_EQ(run.status, 0) << run.output;
  auto cipher = Tool::FromBase64(Read(dir_.Path() / "Table.txt"));
  ASSERT_TRUE(cipher);
  auto plain = Tool::Decrypt(*cipher, key);
  ASSERT_TRUE(plain);
  EXPECT_EQ(std::string(plain->begin(), plain->end()), R"({"param":[]})");
}

TEST_F(TableCommandsTest, EveryErrorIsOneLineAndStatusOne) {
  dir_.Write("bad.json", "{\"param\": [");
  dir_.Write("array.json", "[]");
  dir_.Write("good.json", R"({"param":[]})");
  dir_.Write("short.key", "tooshort");
  const std::pair<const char*, std::string> cases[] = {
      {"no command", ""},
      {"unknown command", "frobnicate"},
      {"no output", "encrypt-table " + Path("good.json")},
      {"missing input", "encrypt-table " + Path("none.json") + " -o " + Path("x.txt")},
      {"not JSON", "encrypt-table " + Path("bad.json") + " -o " + Path("x.txt")},
      {"not a table", "encrypt-table " + Path("array.json") + " -o " + Path("x.txt")},
      {"short key", "encrypt-table " + Path("good.json") + " -o " + Path("x.txt") + " --key-file " +
                        Path("short.key")},
      {"unknown option", "encrypt-table " + Path("good.json") + " -o " + Path("x.txt") + " -v"},
  };
  // All cases share the output name x.txt, so a file left by one would also fail those after it.
  for (const auto& [name, args] : cases) {
    SCOPED_TRACE(name);
    RunResult run = RunTool(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_TRUE(run.output.starts_with("rollaway-level: ")) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir_.Path() / "x.txt"));
  }
  // The short key is never echoed.
  EXPECT_EQ(RunTool("encrypt-table " + Path("good.json") + " -o " + Path("x.txt") + " --key-file " +
                    Path("short.key"))
                .output.find("tooshort"),
            std::string::npos);
}

// Run from the build, as an author does, the tool finds the content the build made beside it, the
// way the game does, and says which folder it took.
TEST(LevelToolContentTest, CheckWithoutContentUsesTheBuiltContentAndSaysSo) {
  const std::filesystem::path level =
      std::filesystem::path(ROLLAWAY_SOURCE_CONTENT) / "packaged/byte/V1.json";
  RunResult run = RunTool("check '" + level.string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  // The expected path is made canonical because the output is compared as exact text, where a
  // symlink or a ".." would differ.
  const std::string folder =
      std::filesystem::weakly_canonical(ROLLAWAY_BUILT_CONTENT).lexically_normal().string();
  // An exact match on the merged streams also proves that the check printed no other message.
  EXPECT_EQ(run.output, "rollaway-level: content from " + folder + "\n");
}

}  // namespace
