/*
 * Loads level files through the view's Up and steps the runtime frame by frame to pin down what
 * exists when. A load waits a frame, reads the file, places the records group by group over the
 * following frames and opens the level's pages last, with a percentage shown meanwhile. Tests
 * write the file first, call Up, then look at the heads under the holder, the recorded pages, the
 * log and the events of ProbeView. The later tests break into that sequence with Close, a second
 * Up, or a file that is damaged or absent.
 */
#include <gtest/gtest.h>

#include "data/CheckpointData.h"
#include "framework/ui/BaseActivityUI.h"
#include "level/CheckpointView.h"
#include "level/LevelFile.h"
#include "level/LevelText.h"
#include "level/Tool.h"
#include "platform/ui/Text.h"
#include "tests/level/LevelFixture.h"

namespace leveltest {
namespace {

using engine::GameObject;
using engine::LogLevel;

class CheckpointViewTest : public LevelFixture {
 protected:
  // Counts direct children per head in holder order, including those a template brings along: {3,
  // 0} is a first head with three children and a second with none.
  std::vector<int> MemberCounts() const {
    std::vector<int> counts;
    for (GameObject* head : Heads()) counts.push_back(head->ChildCount());
    return counts;
  }
  bool PagesShown() const { return BaseActivityUI::UI.size() == 2; }
  /// The percentage the loading indicator shows, or nothing while there is none.
  std::optional<std::string> LoadingText() {
    // The indicator is looked up among the scene's roots, not under the level holder.
    GameObject* indicator = Scene().FindRoot(LoadingIndicator::kObjectName);
    if (!indicator) return std::nullopt;
    return indicator->GetComponentInChildren<engine::Text>()->GetText();
  }
};

TEST_F(CheckpointViewTest, OneGroupPerFrameThenThePages) {
  // Road's template brings its own child, so its member counts start at 1.
  WuTi level;
  // Groups 0, 1 and 2 hold three, one and two records. With Road's own child the final counts are
  // 1 + 2 = 3, 0 and 1 + 1 = 2.
  level.wuTiZus = {Record("Road", 0), Record("Coin (1)", 0), Record("Coin (2)", 0),
                   Record("Coin", 1), Record("Road", 2),     Record("Coin", 2)};
  WriteLevel(4, level);
  view_->Up(4);
  EXPECT_EQ(Data<CheckpointData>::Instance().checkpoint_int, 4);
  // The routine first waits a frame, so that what Close destroyed is gone before anything is read.
  EXPECT_FALSE(log_.Contains(LogLevel::Info, "V4.txt"));
  ASSERT_GE(FramesUntilFirstHead(), 1);
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "packaged/byte/V4.txt"));
  // A head appears one frame ahead of its members: Road has just its template's child so far.
  EXPECT_EQ(MemberCounts(), (std::vector<int>{1}));
  EXPECT_EQ(LoadingText(), "0%");
  Frames(1);
  // One frame completes a group and places the next head. That new head is not in the percentage
  // yet, which counts the three records of the finished group.
  EXPECT_EQ(MemberCounts(), (std::vector<int>{3, 0}));
  EXPECT_EQ(LoadingText(), "50%");  // Three of six records.
  Frames(1);
  EXPECT_EQ(MemberCounts(), (std::vector<int>{3, 0, 1}));
  Frames(1);
  EXPECT_EQ(MemberCounts(), (std::vector<int>{3, 0, 2}));
  EXPECT_EQ(LoadingText(), "100%");
  // The last group being complete does not open the pages; that takes a frame of its own.
  EXPECT_FALSE(PagesShown());
  Frames(1);
  EXPECT_TRUE(PagesShown());
  Frames(1);  // The indicator goes with the frame that showed the pages.
  EXPECT_EQ(LoadingText(), std::nullopt);
  EXPECT_EQ(view_->Progress(), 1.0f);
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "level V4 loading 100%"));
  EXPECT_EQ(log_.Texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(CheckpointViewTest, GroupNumbersAreComparedForEqualityOnly) {
  WuTi level;
  // The numbers neither start at 0 nor follow on from each other: the two 5s share a group and 9
  // begins the next.
  level.wuTiZus = {Record("Coin", 5), Record("Coin", 5), Record("Coin", 9)};
  WriteLevel(1, level);
  view_->Up(1);
  FramesUntilFirstHead();
  EXPECT_EQ(MemberCounts(), (std::vector<int>{0}));
  Frames(1);
  EXPECT_EQ(MemberCounts(), (std::vector<int>{1, 0}));
  // The last head has no members but still takes a frame to finish, and the pages take another.
  Frames(2);
  EXPECT_TRUE(PagesShown());
}

TEST_F(CheckpointViewTest, AnEmptyLevelShowsThePagesOneFrameAfterTheRead) {
  WriteLevel(1, WuTi());
  view_->Up(1);
  // No head will ever appear, so the wait is for the pages instead.
  EXPECT_TRUE(FramesUntil([&] { return PagesShown(); }));
  EXPECT_TRUE(Heads().empty());
}

TEST_F(CheckpointViewTest, FirstOfTwoSameNamedTemplatesIsCopied) {
  WuTi level;
  // The suffix " (1)" plays no part in finding the template, as the copy's name below shows.
  level.wuTiZus = {Record("Gate (1)", 0)};
  level.wuTiZus[0].fangKuais.tag = "First";
  WriteLevel(1, level);
  view_->Up(1);
  FramesUntilFirstHead();
  // The file's tag is applied over the template's, so tell the two apart by their copies' tags
  // before placement: only the first template's copy exists.
  ASSERT_EQ(Heads().size(), 1u);
  EXPECT_EQ(Heads()[0]->Name(), "Gate(Clone)");
  EXPECT_EQ(Heads()[0]->Tag(), "First");
}

TEST_F(CheckpointViewTest, CloseThenUpLeavesNothingOfTheOldLevel) {
  WuTi first;
  first.wuTiZus = {Record("Road", 0), Record("Coin", 0), Record("Coin", 1)};
  WriteLevel(1, first);
  WuTi second;
  second.wuTiZus = {Record("Gate", 0)};
  WriteLevel(2, second);
  view_->Up(1);
  FramesUntilFirstHead();
  // Enough to finish: one frame for Road's member and the second head, one to end that group, one
  // for the pages.
  Frames(3);
  ASSERT_EQ(Heads().size(), 2u);
  // Drops the creation events, so that what follows comes from Close alone.
  ProbeView::events.clear();

  view_->Close();
  // No frame passes between Close and Up, so the Views have to end inside Close, while the objects
  // themselves go with a later frame.
  view_->Up(2);
  // Members are compositions of their own: Close ends their Views too.
  EXPECT_EQ(ProbeView::events,
            (std::vector<std::string>{"disabled Coin(Clone)", "destroyed Coin(Clone)",
                                      "disabled Coin(Clone)", "destroyed Coin(Clone)"}));
  FramesUntilFirstHead();
  ASSERT_EQ(holder_->ChildCount(), 1);
  EXPECT_EQ(holder_->Child(0).Name(), "Gate(Clone)");
}

TEST_F(CheckpointViewTest, UpDuringALoadStopsIt) {
  WuTi first;
  // Four groups keep the first load busy: after the first head and one more frame, two are still
  // to come.
  first.wuTiZus = {Record("Road", 0), Record("Coin", 1), Record("Coin", 2), Record("Coin", 3)};
  WriteLevel(1, first);
  WuTi second;
  second.wuTiZus = {Record("Gate", 0)};
  WriteLevel(2, second);
  view_->Up(1);
  FramesUntilFirstHead();
  Frames(1);
  view_->Up(2);
  EXPECT_TRUE(FramesUntil([&] { return PagesShown(); }));
  // Gives the first routine time to place its remaining heads, had it survived the second Up.
  Frames(5);
  ASSERT_EQ(Heads().size(), 1u);
  EXPECT_EQ(Heads()[0]->Name(), "Gate(Clone)");
}

TEST_F(CheckpointViewTest, AnInactiveRecordKeepsItsViews) {
  WuTi level;
  level.wuTiZus = {Record("Coin", 0, {}, false), Record("Lamp", 1)};
  WriteLevel(1, level);
  view_->Up(1);
  FramesUntilFirstHead();
  Frames(3);
  ASSERT_EQ(Heads().size(), 2u);
  EXPECT_FALSE(Heads()[0]->ActiveSelf());
  // The Coin's View is created although its record is inactive, and is not told of a disabling.
  EXPECT_EQ(ProbeView::events, std::vector<std::string>{"created Coin(Clone)"});

  // The Lamp template's root is inactive, so the framework composed nothing; Close still clears it.
  view_->Close();
  Frames(1);
  EXPECT_EQ(holder_->ChildCount(), 0);
  EXPECT_EQ(log_.Texts(LogLevel::Error), std::vector<std::string>{});
}

TEST_F(CheckpointViewTest, ABadFileBringsThePlayerBackToTheMenu) {
  WuTi good;
  good.wuTiZus = {Record("Road", 0), Record("Coin", 1)};
  std::vector<std::uint8_t> goodBytes = LevelFile::Encode(good);
  std::vector<std::uint8_t> badPadding = goodBytes;
  // Changing the last byte spoils the block that holds the padding.
  badPadding.back() ^= 0x5A;
  // The bad string sits in group 1 behind a good group 0, and still no head may remain.
  WuTi badSwitch;
  badSwitch.wuTiZus = {Record("Road", 0), Record("Coin", 0),
                       Record("Coin", 1, {WuTiLei("KaiGuanKongZhiID", {"0", "on", "1"})})};
  auto text = [](const std::string& json) { return LevelFile::EncodeText(json); };
  WuTi noHead;
  noHead.wuTiZus = {Record("Nothing like it", 0), Record("Coin", 1)};
  WuTi longName;
  longName.wuTiZus = {Record(std::string(1 << 20, 'R'), 0), Record("Coin", 1)};
  WuTi farAway = good;
  // Close to the largest float, about 3.4e38, yet finite, so a test for infinity would let it
  // pass.
  farAway.wuTiZus[1].fangKuais.position = {3e38f, 3e38f, -3e38f};
  WuTi justBeyond = good;
  // One axis of one record is enough to refuse the level, and a negative value counts like a
  // positive one.
  justBeyond.wuTiZus[0].fangKuais.position = {0.0f, -100001.0f, 0.0f};
  const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
      {"empty", {}},
      {"15 bytes", std::vector<std::uint8_t>(15, 7)},
      {"wrong key", LevelFile::Encode(good, "abcdefghijklmnopqrstuvwxyz012345")},
      {"bad padding", badPadding},
      {"not JSON", text("this is not a level")},
      {"wrong types", text(R"({"wuTiZus":[{"fangKuais":7,"guangXi":0,"wuTiLei":[]}]})")},
      {"switch string not a number", LevelFile::Encode(badSwitch)},
      {"first record names no template", LevelFile::Encode(noHead)},
      {"a name of a megabyte", LevelFile::Encode(longName)},
      {"placed at the float limit", LevelFile::Encode(farAway)},
      {"just beyond the reach of levels", LevelFile::Encode(justBeyond)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WriteLevelFile(3, bytes);
    BaseActivity::_SetActive(false, menu_);
    // The menu is hidden and the log emptied for each case; otherwise the outcome of the case
    // before would satisfy the checks.
    menu_->SetActive(false);
    log_.Clear();
    view_->Up(3);
    EXPECT_TRUE(FramesUntil([&] { return log_.Contains(LogLevel::Error, "could not be loaded"); }));
    // Pages that a failed load wrongly went on to open would show up within these frames.
    Frames(4);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "level " + Tool::JsonPath_ANDROID() +
                                                   "byte/V3.txt could not be loaded: "));
    EXPECT_TRUE(Heads().empty());
    EXPECT_TRUE(menu_->ActiveSelf());
    EXPECT_FALSE(holder_->ActiveSelf());
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Toast: This level could not be loaded."));
    EXPECT_FALSE(PagesShown());
    // The failed load switched the holder off, and the next case needs it active again.
    holder_->SetActive(true);
  }
}

TEST_F(CheckpointViewTest, AMissingFileIsAReadError) {
  view_->Up(9);
  EXPECT_TRUE(FramesUntil([&] { return log_.Contains(LogLevel::Error, "could not be loaded"); }));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "byte/V9.txt could not be loaded: cannot open"));
  // Up records the level number before anything is read, so it stands even when the load fails.
  EXPECT_EQ(Data<CheckpointData>::Instance().checkpoint_int, 9);
  EXPECT_FALSE(holder_->ActiveSelf());
}

}  // namespace
}  // namespace leveltest
