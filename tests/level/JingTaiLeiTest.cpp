/*
 * Checks a set of static helpers: shuffled integer ranges, whole-file reads and writes, the
 * listing of file names, and whether a box lies in a camera's view. The random and file tests run
 * inside a runtime, which supplies the generator, the folders and the captured log, while the
 * matrix form of the visibility test needs none. In the file tests SaveJson writes what ReadByte
 * and ReadString then read back, so those tests cover both directions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>

#include "level/JingTaiLei.h"
#include "level/Tool.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "services/random/RandomGenerator.h"
#include "tests/support/TestRuntime.h"

namespace {

using engine::LogLevel;

/// The draws come from the run's generator, so they need a run.
class JingTaiLeiRandomTest : public testsupport::RuntimeTest {};

TEST_F(JingTaiLeiRandomTest, GetRandoms1IsAPermutationOfTheRange) {
  // The upper bound is left out: (0, 6) gives the six values 0 to 5.
  std::vector<int> values = JingTaiLei::GetRandoms1(0, 6);
  ASSERT_EQ(values.size(), 6u);
  // Sorting takes the random order away and leaves the question whether each value came exactly
  // once.
  std::sort(values.begin(), values.end());
  EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3, 4, 5}));

  std::vector<int> shifted = JingTaiLei::GetRandoms1(-2, 1);
  std::sort(shifted.begin(), shifted.end());
  EXPECT_EQ(shifted, (std::vector<int>{-2, -1, 0}));

  // Equal or reversed bounds give an empty result, not an error.
  EXPECT_TRUE(JingTaiLei::GetRandoms1(3, 3).empty());
  EXPECT_TRUE(JingTaiLei::GetRandoms1(5, 2).empty());
}

TEST_F(JingTaiLeiRandomTest, GetRandoms1FollowsTheSeedOfTheRun) {
  // Seeds and draws in one step, so a result depends on the seed and not on earlier draws.
  auto draw = [this](std::uint32_t seed) {
    Runtime().Service<RandomGenerator>().Seed(seed);
    return JingTaiLei::GetRandoms1(0, 20);
  };
  const std::vector<int> first = draw(5);
  EXPECT_EQ(draw(5), first) << "the same seed gives the same order";
  EXPECT_NE(draw(6), first);
  // Neither call reseeds, so the second carries on from where the first left the generator.
  EXPECT_NE(JingTaiLei::GetRandoms1(0, 20), JingTaiLei::GetRandoms1(0, 20))
      << "draw after draw the order moves on";
}

class JingTaiLeiFilesTest : public testsupport::RuntimeTest {
 protected:
  // Joins the path without creating anything, so a test can also name files that do not exist.
  std::string Scratch(const std::string& name) { return (userData_.Path() / name).string(); }
};

TEST_F(JingTaiLeiFilesTest, JsonPathIsThePackagedFolder) {
  // The path ends in a slash, so a file name can be appended to it directly.
  std::string expected = (content_.Path() / "packaged").string() + "/";
  EXPECT_EQ(JingTaiLei::JsonPath(), expected);
  EXPECT_EQ(Tool::JsonPath_ANDROID(), expected);
}

TEST_F(JingTaiLeiFilesTest, SaveJsonCreatesAndReplacesWholeFiles) {
  std::string path = Scratch("level.txt");
  // The first content is 27 bytes long and the second 3, so a write that did not cut the old file
  // short would leave a tail for ReadByte to find.
  ASSERT_TRUE(JingTaiLei::SaveJson(path, std::string_view("a much longer first content")));
  ASSERT_TRUE(JingTaiLei::SaveJson(path, std::vector<std::uint8_t>{0, 1, 2}));
  EXPECT_EQ(log_.Count(LogLevel::Info, "保存成功"), 2);
  EXPECT_EQ(JingTaiLei::ReadByte(path), (std::vector<std::uint8_t>{0, 1, 2}));
}

TEST_F(JingTaiLeiFilesTest, SaveJsonReportsARefusedWrite) {
  // The parent folders are absent and SaveJson does not create them, so the write is refused.
  EXPECT_FALSE(JingTaiLei::SaveJson(Scratch("missing/folder/x.txt"), std::string_view("x")));
  EXPECT_FALSE(log_.Contains(LogLevel::Info, "保存成功"));
  EXPECT_FALSE(log_.Texts(LogLevel::Error).empty());
}

TEST_F(JingTaiLeiFilesTest, ReadingAMissingFileLogsAndGivesNone) {
  EXPECT_FALSE(JingTaiLei::ReadByte(Scratch("none.txt")));
  EXPECT_FALSE(JingTaiLei::ReadString(Scratch("none.txt")));
  // One message from each of the two read functions.
  EXPECT_EQ(log_.Count(LogLevel::Error, "读取的文件不存在！"), 2);
}

TEST_F(JingTaiLeiFilesTest, ReadStringHonoursByteOrderMarks) {
  // The byte order mark picks the decoding, and without one the text passes through as UTF-8. In
  // the little-endian case the bytes 3D D8 00 DE are the surrogate pair D83D DE00, which becomes
  // the single four-byte character F0 9F 98 80. Strings that contain zero bytes carry an explicit
  // length, since a plain literal would end at the first zero.
  const std::pair<std::string, std::string> cases[] = {
      {"plain é", "plain é"},
      {"\xEF\xBB\xBF"
       "bom é",
       "bom é"},
      {std::string("\xFF\xFEh\0\xE9\0=\xD8\x00\xDE", 10), "hé\xF0\x9F\x98\x80"},
      {std::string("\xFE\xFF\0h\0\xE9", 6), "hé"},
  };
  for (const auto& [bytes, text] : cases) {
    SCOPED_TRACE(text);
    std::string path = Scratch("text.txt");
    ASSERT_TRUE(JingTaiLei::SaveJson(path, std::string_view(bytes)));
    EXPECT_EQ(JingTaiLei::ReadString(path), text);
  }
}

TEST_F(JingTaiLeiFilesTest, HuoQuWenJianMingListsNamesWithoutMetaFiles) {
  testsupport::TempDir folder;
  folder.Write("a.txt", "1");
  folder.Write("a.txt.meta", "2");
  folder.Write("sub/b.png", "3");
  log_.Clear();
  // Subfolders are searched as well, and names come back without folder or extension.
  EXPECT_EQ(JingTaiLei::HuoQuWenJianMing(folder.Path().string()),
            (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "3"));

  log_.Clear();
  EXPECT_TRUE(JingTaiLei::HuoQuWenJianMing((folder.Path() / "nothing").string()).empty());
  // A folder that does not exist gives an empty list silently, unlike a missing file in the read
  // functions.
  EXPECT_TRUE(log_.Lines().empty());
}

TEST(JingTaiLeiVisibilityTest, IsVisibleFromTestsTheViewFrustum) {
  // A camera at the origin looking down -z with a 90 degree field of view, near 1, far 100.
  glm::mat4 viewProjection = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f) *
                             glm::lookAt(glm::vec3(0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
  struct Case {
    const char* name;
    JingTaiLei::Bounds bounds;
    bool visible;
  };
  // At 90 degrees the view reaches as far sideways as the distance ahead. The box left of the view
  // starts at x = -20 and is at most 11 away, so it is out; the crossing one comes in to x = -9,
  // so it is partly inside. The box around the camera has its corners either behind the camera or
  // past the far plane, so a test of single corners would miss it.
  const Case cases[] = {
      {"ahead", {{-1, -1, -11}, {1, 1, -9}}, true},
      {"behind", {{-1, -1, 9}, {1, 1, 11}}, false},
      {"left of the view", {{-30, -1, -11}, {-20, 1, -9}}, false},
      {"crossing the left plane", {{-15, -1, -11}, {-9, 1, -9}}, true},
      {"beyond the far plane", {{-1, -1, -200}, {1, 1, -150}}, false},
      {"crossing the far plane", {{-1, -1, -150}, {1, 1, -50}}, true},
      {"closer than the near plane", {{-0.1f, -0.1f, -0.5f}, {0.1f, 0.1f, -0.2f}}, false},
      {"holding the camera", {{-500, -500, -500}, {500, 500, 500}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JingTaiLei::IsVisibleFrom(c.bounds, viewProjection), c.visible);
  }
}

TEST_F(JingTaiLeiFilesTest, IsVisibleFromTakesTheRenderersBoxAndTheCamerasView) {
  engine::GameObject& eye = Scene().CreateObject("Camera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 90;
  camera.nearClipPlane = 1;
  camera.farClipPlane = 100;
  engine::GameObject& cube = Scene().CreateObject("Cube");
  auto& renderer = cube.AddComponent<engine::MeshRenderer>();
  renderer.mesh = engine::Mesh::Cube();
  // The camera looks along +z.
  const std::pair<glm::vec3, bool> cases[] = {
      {{0, 0, 10}, true}, {{0, 0, -10}, false}, {{30, 0, 10}, false}, {{0, 0, 200}, false}};
  for (const auto& [position, visible] : cases) {
    // Both coordinates go into the label, because two of the cases share z = 10.
    SCOPED_TRACE(::testing::PrintToString(position.z) + " " + ::testing::PrintToString(position.x));
    cube.GetTransform().SetPosition(position);
    EXPECT_EQ(JingTaiLei::IsVisibleFrom(renderer, camera, 1.0f), visible);
  }
  // A wide object beside the view reaches into it once it is scaled.
  cube.GetTransform().SetPosition({30, 0, 10});
  // With a cube of side 1, the scale of 45 makes it span x from 7.5 to 52.5, and the view reaches
  // about 10 at that distance. Unscaled at the same place it was out of view, so the box must
  // follow the object's transform.
  cube.GetTransform().SetLocalScale({45, 1, 1});
  EXPECT_TRUE(JingTaiLei::IsVisibleFrom(renderer, camera, 1.0f));
}

}  // namespace
