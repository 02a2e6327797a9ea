/*
 * Checks the way from an NTP reply to the game's clock in two layers: single exchanges through
 * Tool::GetNetworkTime, and the GameTimer singleton, which starts an exchange in Init, picks up
 * its result in Step and then adds frame time to it. A loopback NtpResponder plays the server, so
 * replies are fixed and requests can be counted. The tests share process-wide state, namely the TZ
 * variable, Tool::Time_Bool and several singletons, which the fixture or the test itself brings
 * back to a known value. The timer tests call UseServer before Init, so that the first exchange
 * already goes to the loopback port.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <thread>

#include "framework/Administration_Update.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/core/Log.h"
#include "services/time/GameTimer.h"
#include "services/time/NetworkTime.h"
#include "tests/services/time/NtpResponder.h"
#include "tests/support/TestRuntime.h"

namespace {
using namespace std::chrono;

// 2024-01-01 00:00:00 UTC counted from 1900-01-01: 45,290 days of 86,400 s.
constexpr std::uint32_t k2024InNtpSeconds = 3913056000u;
// The fraction field counts units of 1/2^32 second, so 0x80000000 is 0.5 s.
constexpr std::uint32_t kHalfSecond = 0x80000000u;

// Takes the fields as local clock time: local_days applies no time zone, so the result does not
// depend on TZ.
DateTime At(int y, unsigned m, unsigned d, int h, int min, int s, int ms = 0) {
  return DateTime{
      (local_days{year{y} / m / d} + hours{h} + minutes{min} + seconds{s} + milliseconds{ms})
          .time_since_epoch()};
}

/// Runs each case in a fixed time zone, on a fresh runtime for the scheduler.
class NetworkTimeTest : public testsupport::RuntimeTest {
 protected:
  // Sets the zone anew for each test, as a change of TZ lasts for the whole process.
  void SetUp() override { SetZone("UTC0"); }
  void TearDown() override {
    GameTimer::ResetForTests();
    SDK::Administration_Update::ResetForTests();
    PublishSubscribeSystem::ResetForTests();
  }
  static void SetZone(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  // The short receive timeout keeps the failing cases quick. The default retry interval of 10 s is
  // long enough that a test sees one exchange unless it asks for a shorter interval.
  static Tool::NtpServer Loopback(int port, milliseconds retryInterval = milliseconds{10000}) {
    return Tool::NtpServer{.host = "127.0.0.1",
                           .port = port,
                           .receiveTimeout = milliseconds{200},
                           .retryInterval = retryInterval};
  }
};

TEST_F(NetworkTimeTest, SwapEndiannessReversesTheLowFourBytes) {
  EXPECT_EQ(Tool::SwapEndianness(0x11223344u), 0x44332211u);
  // The upper four bytes, AABBCCDD, are dropped, and 11 22 33 44 becomes 44 33 22 11.
  EXPECT_EQ(Tool::SwapEndianness(0xAABBCCDD11223344ull), 0x44332211u);
  EXPECT_EQ(Tool::SwapEndianness(0x000000FFu), 0xFF000000u);
}

TEST_F(NetworkTimeTest, TransmitStampBecomesLocalTime) {
  struct Case {
    const char* zone;
    DateTime expected;
  };
  // POSIX zone strings count westwards, so CST-8 is eight hours ahead of UTC and EST5 five hours
  // behind. Midnight UTC thus becomes 08:00 on the same day or 19:00 on the day before, and the
  // half second is kept.
  for (const Case& c :
       {Case{"UTC0", At(2024, 1, 1, 0, 0, 0, 500)}, Case{"CST-8", At(2024, 1, 1, 8, 0, 0, 500)},
        Case{"EST5", At(2023, 12, 31, 19, 0, 0, 500)}}) {
    SCOPED_TRACE(c.zone);
    SetZone(c.zone);
    NtpResponder responder(NtpResponder::Reply(k2024InNtpSeconds, kHalfSecond));
    EXPECT_EQ(Tool::GetNetworkTime(Loopback(responder.Port())), c.expected);
    EXPECT_EQ(responder.WellFormedRequests(), 1);
    EXPECT_TRUE(Tool::Time_Bool);
  }
}

TEST_F(NetworkTimeTest, FailedExchangesGiveNoTimeAndLogOnce) {
  // 20 bytes end before the transmit stamp, which starts at byte 40 of a full 48-byte reply.
  NtpResponder shortReply(std::vector<unsigned char>(20, 0x24));
  NtpResponder silent({});
  struct Case {
    const char* name;
    Tool::NtpServer server;
  };
  // The host name does not resolve, so the port is never contacted.
  Tool::NtpServer unresolvable = Loopback(123);
  unresolvable.host = "no such host";
  for (const Case& c :
       {Case{"short reply", Loopback(shortReply.Port())},
        Case{"silent server", Loopback(silent.Port())}, Case{"unresolvable host", unresolvable}}) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    EXPECT_EQ(Tool::GetNetworkTime(c.server), kNoDateTime);
    EXPECT_EQ(log_.Count(engine::LogLevel::Error, "网络对时失败"), 1);
    // A failure must set the flag back to true, or each later call would be turned away as if an
    // exchange were still running.
    EXPECT_TRUE(Tool::Time_Bool);
  }
}

TEST_F(NetworkTimeTest, NoExchangeStartsWhileOneIsInProgress) {
  NtpResponder responder(NtpResponder::Reply(k2024InNtpSeconds, 0));
  // False means that an exchange is running. The responder would answer if asked, so the missing
  // time comes from the flag alone. It is set back to true below, because it is shared with the
  // other tests.
  Tool::Time_Bool = false;
  EXPECT_EQ(Tool::GetNetworkTime(Loopback(responder.Port())), kNoDateTime);
  Tool::Time_Bool = true;
  EXPECT_EQ(responder.WellFormedRequests(), 0);
}

TEST_F(NetworkTimeTest, IsSameDayStartsTheDayAtTheGivenHour) {
  struct Case {
    const char* name;
    DateTime first, second;
    int hour;
    bool same;
  };
  // With hour 4 a day runs from 04:00 to 04:00, so 03:59 on the 5th is the last minute of the day
  // that began on the 4th. With hour 0 two minutes across midnight are already two days.
  for (const Case& c : {
           Case{"03:59 on the 5th belongs to the 4th", At(2024, 3, 5, 3, 59, 0),
                At(2024, 3, 4, 12, 0, 0), 4, true},
           Case{"04:00 on the 5th is the 5th", At(2024, 3, 5, 4, 0, 0), At(2024, 3, 4, 12, 0, 0), 4,
                false},
           Case{"hour 0 is the calendar date", At(2024, 3, 4, 23, 59, 0), At(2024, 3, 5, 0, 1, 0),
                0, false},
           Case{"same calendar date", At(2024, 3, 5, 0, 0, 0), At(2024, 3, 5, 23, 59, 59), 0, true},
           Case{"first stamp of a fresh save", At(1970, 1, 1, 8, 0, 0), At(2024, 3, 5, 8, 0, 0), 0,
                false},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameTimer::IsSameDay(c.first, c.second, c.hour), c.same);
  }
}

TEST_F(NetworkTimeTest, TransformationCountsFromEightOClockOn1970) {
  GameTimer& timer = GameTimer::Instance();
  EXPECT_EQ(timer.Transformation(kNoDateTime), 0);
  // From 08:00 on 1 January to 08:00:01.999 on the 2nd is 86,400 s + 1.999 s; the fraction is cut
  // off, not rounded.
  EXPECT_EQ(timer.Transformation(At(1970, 1, 2, 8, 0, 1, 999)), 86401);
  EXPECT_EQ(timer.Transformation(std::int64_t(86401)), At(1970, 1, 2, 8, 0, 1));
  // Converting values does not make the timer's own stamp valid.
  EXPECT_FALSE(timer.TimeStamp_Bool());
}

/// Steps the timer until its stamp is valid, for at most two seconds.
bool StepUntilValid(GameTimer& timer) {
  for (int i = 0; i < 2000 && !timer.TimeStamp_Bool(); ++i) {
    // A step of zero length can pick up the exchange's result without adding time, so the stamp
    // stays at the server's second.
    timer.Step(0.0f);
    std::this_thread::sleep_for(milliseconds{1});
  }
  return timer.TimeStamp_Bool();
}

TEST_F(NetworkTimeTest, GameTimerFollowsTheWallClockPastMidnight) {
  SetZone("CST-8");
  // 2023-12-31 23:59:59.5 in UTC+8, where the stamp equals the POSIX time.
  NtpResponder responder(NtpResponder::Reply(k2024InNtpSeconds - 8 * 3600 - 1, kHalfSecond));
  GameTimer& timer = GameTimer::Instance();
  timer.UseServer(Loopback(responder.Port()));
  timer.Init();
  ASSERT_TRUE(StepUntilValid(timer));
  // 1704067200 is 2024-01-01 00:00:00 UTC in POSIX time, so the expected stamp is 1704038399; the
  // half second does not show in it.
  EXPECT_EQ(timer.TimeStamp_Int(), 1704067200 - 8 * 3600 - 1);
  const DateTime started = timer.TimeStamp_DateTime();

  // Frames far shorter than a second still add up.
  for (int frame = 0; frame < 60; ++frame) timer.Step(1.0f / 60.0f);
  EXPECT_EQ(timer.TimeStamp_Int(), 1704067200 - 8 * 3600);
  EXPECT_FALSE(GameTimer::IsSameDay(started, timer.TimeStamp_DateTime(), 0));
  EXPECT_EQ(responder.WellFormedRequests(), 1);
}

TEST_F(NetworkTimeTest, InitMakesTheStepAFrameLoopKeyedByTheTimersHash) {
  SetZone("CST-8");
  NtpResponder responder(NtpResponder::Reply(k2024InNtpSeconds, 0));
  GameTimer& timer = GameTimer::Instance();
  timer.UseServer(Loopback(responder.Port()));
  timer.Init();
  // The scheduler's key is derived from the timer's address, and the same key is used below to
  // stop the loop.
  EXPECT_EQ(timer.UpdataId(), std::to_string(std::hash<const GameTimer*>{}(&timer)));
  // Only the frames run the step here: they pick up the exchange's result.
  for (int i = 0; i < 2000 && !timer.TimeStamp_Bool(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(milliseconds{1});
  }
  ASSERT_EQ(timer.TimeStamp_Int(), 1704067200);
  Frames(60);  // One second of the fixture's frames.
  EXPECT_EQ(timer.TimeStamp_Int(), 1704067201);

  // Once the loop is taken out of the scheduler, frames no longer move the stamp.
  SDK::Administration_Update::Instance().Stop_Updata(timer.UpdataId());
  Frames(60);
  EXPECT_EQ(timer.TimeStamp_Int(), 1704067201);
}

TEST_F(NetworkTimeTest, GameTimerStaysInvalidWithoutAReply) {
  NtpResponder silent({});
  GameTimer& timer = GameTimer::Instance();
  timer.UseServer(Loopback(silent.Port()));
  timer.Init();
  // These steps add up to 3 s of the timer's time, against a retry interval of 10 s.
  for (int frame = 0; frame < 30; ++frame) timer.Step(0.1f);
  EXPECT_FALSE(timer.TimeStamp_Bool());
  // Well inside the retry interval: the first exchange is the only one.
  EXPECT_LE(silent.WellFormedRequests(), 1);
}

TEST_F(NetworkTimeTest, AServerThatAnswersLateIsAskedAgainAndTheValidStampIsAnnouncedOnce) {
  NtpResponder responder({});
  GameTimer& timer = GameTimer::Instance();
  timer.UseServer(Loopback(responder.Port(), milliseconds{50}));
  int announced = 0;
  // Subscribed before Init, so the announcement cannot be missed.
  PublishSubscribeSystem::Instance().Subscribe(GameTimer::kTimeStampValid,
                                               MyAction<>([&announced] { ++announced; }));
  timer.Init();
  // The silent server's first exchange times out; then the server starts answering.
  for (int i = 0; i < 400 && responder.WellFormedRequests() == 0; ++i)
    std::this_thread::sleep_for(milliseconds{1});
  // The responder counts a request before it looks for its reply; let it finish that one.
  std::this_thread::sleep_for(milliseconds{20});
  responder.SetReply(NtpResponder::Reply(k2024InNtpSeconds, 0));
  for (int i = 0; i < 2000 && !timer.TimeStamp_Bool(); ++i) {
    timer.Step(0.01f);
    std::this_thread::sleep_for(milliseconds{1});
  }
  ASSERT_TRUE(timer.TimeStamp_Bool()) << "asked again after the short interval";
  // The first request got no answer, so a valid stamp needs at least a second one.
  EXPECT_GE(responder.WellFormedRequests(), 2);
  // Two more seconds of frames would bring out an announcement that repeats while the stamp stays
  // valid.
  for (int frame = 0; frame < 120; ++frame) timer.Step(1.0f / 60.0f);
  EXPECT_EQ(announced, 1);
}

}  // namespace
