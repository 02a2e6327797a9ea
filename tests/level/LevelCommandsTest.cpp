/*
 * Runs the level subcommands in process, as the command line would, on files in a temporary
 * folder. Run() finds a subcommand by name, keeps its printed output in out_ and err_, and returns
 * its exit status. Tests write inputs with dir_, run one or more commands, then read the files
 * back with Read() or decode them through LevelFile directly. A later Run() overwrites the output
 * of the one before, so out_ and err_ speak of the last call.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "level/LevelFile.h"
#include "level/LevelText.h"
#include "tests/support/TestRuntime.h"
#include "tools/LevelCommands.h"

namespace {

class LevelCommandsTest : public ::testing::Test {
 protected:
  /// Runs a level subcommand with `args`, capturing what it prints.
  int Run(const std::string& name, std::vector<std::string> args) {
    // Capturing starts only after the name matches, so each start has its matching Get call and a
    // failed lookup leaves the streams alone.
    for (const tools::Subcommand& command : tools::LevelCommands()) {
      if (command.name != name) continue;
      ::testing::internal::CaptureStdout();
      ::testing::internal::CaptureStderr();
      int status = command.run(args);
      out_ = ::testing::internal::GetCapturedStdout();
      err_ = ::testing::internal::GetCapturedStderr();
      return status;
    }
    // Marks the test as failed even if the caller ignores the status; -1 also differs from the 0
    // and 1 that tests expect.
    ADD_FAILURE() << "no subcommand " << name;
    return -1;
  }
  std::string Path(const std::string& name) const { return (dir_.Path() / name).string(); }
  std::string Read(const std::string& name) const {
    // Binary mode keeps encoded bytes as they are on platforms that translate line ends. A file
    // that cannot be opened reads as an empty string.
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  testsupport::TempDir dir_;
  std::string out_;
  std::string err_;
  // Two records of group 0. The numbers are in mixed forms, such as -3e0, and "Lamp" is there for
  // the check test, which first runs without a template of that name.
  const std::string source_ =
      R"js({"wuTiZus":[{"fangKuais":{"position":{"x":1,"y":2.5,"z":-3e0},)js"
      R"js("rotation":{"x":0,"y":0,"z":0,"w":1},"localScale":{"x":1,"y":1,"z":1},)js"
      R"js("name":"Coin (2)","setActive":true,"tag":"Untagged"},"guangXi":0,"wuTiLei":[]},)js"
      R"js({"fangKuais":{"position":{"x":0,"y":0,"z":0},"rotation":{"x":0,"y":0,"z":0,"w":1},)js"
      R"js("localScale":{"x":1,"y":1,"z":1},"name":"Lamp","setActive":true,"tag":"Untagged"},)js"
      R"js("guangXi":0,"wuTiLei":[]}]})js";
};

TEST_F(LevelCommandsTest, EncodeThenDecode) {
  dir_.Write("V1.json", source_);
  ASSERT_EQ(Run("encode", {Path("V1.json"), "-o", Path("V1.txt")}), 0) << err_;
  std::string file = Read("V1.txt");
  // Decoding through the library rather than the decode command keeps a matching mistake in both
  // commands from hiding; -3e0 must arrive as -3.
  LevelFile::Decoded decoded =
      LevelFile::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
  ASSERT_TRUE(decoded.level) << decoded.error;
  EXPECT_EQ(decoded.level->wuTiZus[0].fangKuais.position, glm::vec3(1, 2.5f, -3));

  ASSERT_EQ(Run("decode", {Path("V1.txt")}), 0) << err_;
  // The printed text is indented by two spaces per level, unlike the compact text of
  // LevelText::Write, and must still parse to the same level.
  EXPECT_NE(out_.find("\n  \"wuTiZus\": ["), std::string::npos) << out_;
  EXPECT_EQ(LevelText::Parse(out_).level, decoded.level);
}

TEST_F(LevelCommandsTest, AKeyFileReplacesTheBuildKey) {
  dir_.Write("V1.json", source_);
  // The line break at the end of the file does not make the 32-character key unusable.
  dir_.Write("key", "abcdefghijklmnopqrstuvwxyz012345\n");
  ASSERT_EQ(Run("encode", {Path("V1.json"), "-o", Path("V1.txt"), "--key-file", Path("key")}), 0);
  EXPECT_EQ(Run("decode", {Path("V1.txt"), "--key-file", Path("key")}), 0) << err_;
  // Without the key file the default key is used, which cannot read this file, so the command
  // fails with status 1.
  EXPECT_EQ(Run("decode", {Path("V1.txt")}), 1);
}

TEST_F(LevelCommandsTest, FailuresAreOneLineAndLeaveNoOutput) {
  // Valid JSON with the wrong shape: a number where the placement object belongs.
  dir_.Write("bad.json", R"({"wuTiZus":[{"fangKuais":1}]})");
  dir_.Write("short.txt", "fifteen bytes!!");
  dir_.Write("short.key", "tooshort");
  // Covers wrong content, missing inputs, an encode without -o, a key of eight characters, input
  // too short to decode and an unknown option.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"encode", {Path("bad.json"), "-o", Path("out.txt")}},
      {"encode", {Path("missing.json"), "-o", Path("out.txt")}},
      {"encode", {Path("bad.json")}},
      {"encode", {Path("bad.json"), "-o", Path("out.txt"), "--key-file", Path("short.key")}},
      {"decode", {Path("short.txt")}},
      {"decode", {Path("short.txt"), "--unknown", "x"}},
      {"export", {Path("missing.prefab.json"), "-o", Path("out.txt")}},
      {"check", {Path("short.txt")}},
  };
  for (const auto& [command, args] : cases) {
    SCOPED_TRACE(command + " " + ::testing::PrintToString(args));
    EXPECT_EQ(Run(command, args), 1);
    EXPECT_TRUE(err_.starts_with("rollaway-level: ")) << err_;
    // Exactly one line break, so a message neither spreads over lines nor lacks its ending. The
    // folder is shared by the cases, so an out.txt left by one would also fail those after it.
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_FALSE(std::filesystem::exists(Path("out.txt")));
  }
}

TEST_F(LevelCommandsTest, ExportWalksTheSceneTemplate) {
  // Children of the root become heads and their children members; "Deep" lies one level further
  // down and yields no record, hence three in total. Groups are numbered by head, so Road and Coin
  // get 0 and Gate gets 1. The suffixes "(1)" and "(5)" are gone from the names.
  dir_.Write("Scene.prefab.json", R"js({"name":"Level","children":[
      {"name":"Road (1)","components":[{"type":"Transform","localPosition":[1,2,3]}],
       "children":[{"name":"Coin (5)","children":[{"name":"Deep"}]}]},
      {"name":"Gate","active":false,"tag":"Finish"}]})js");
  ASSERT_EQ(Run("export", {Path("Scene.prefab.json"), "-o", Path("V1.txt")}), 0) << err_;
  std::string file = Read("V1.txt");
  LevelFile::Decoded decoded =
      LevelFile::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
  ASSERT_TRUE(decoded.level) << decoded.error;
  const auto& records = decoded.level->wuTiZus;
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].fangKuais.name, "Road");
  EXPECT_EQ(records[0].fangKuais.position, glm::vec3(1, 2, 3));
  EXPECT_EQ(records[1].fangKuais.name, "Coin");
  EXPECT_EQ(records[1].guangXi, 0);
  EXPECT_EQ(records[2].guangXi, 1);
  EXPECT_FALSE(records[2].fangKuais.setActive);
  EXPECT_EQ(records[2].fangKuais.tag, "Finish");
}

TEST_F(LevelCommandsTest, CheckNamesEveryProblemRecord) {
  // The check reads its templates from below the folder given with --content. Coin covers "Coin
  // (2)", which leaves record 1 as the only problem.
  dir_.Write("content/resources/Prefabs/Checkpoint/Coin.prefab.json", R"({"name":"Coin"})");
  dir_.Write("V1.json", source_);
  EXPECT_EQ(Run("check", {Path("V1.json"), "--content", Path("content")}), 1);
  EXPECT_EQ(err_, "rollaway-level: " + Path("V1.json") +
                      ": record 1 (Lamp): no template matches the name\n");

  dir_.Write("content/resources/Prefabs/Checkpoint/Lamp.prefab.json", R"({"name":"Lamp"})");
  // The same level passes once Lamp has a template. It is checked in encoded form this time, so
  // the command must accept both kinds of file.
  ASSERT_EQ(Run("encode", {Path("V1.json"), "-o", Path("V1.txt")}), 0);
  EXPECT_EQ(Run("check", {Path("V1.txt"), "--content", Path("content")}), 0) << err_;
}

}  // namespace
