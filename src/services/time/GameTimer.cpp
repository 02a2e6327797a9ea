/*
 * Keeps a running count of seconds that starts from one network answer. Init starts a worker
 * exchange and registers Step, which polls the future each frame, retries while the stamp is 0 and
 * then advances it by frame time. The stamp itself is touched by Step alone here; the worker only
 * delivers a DateTime through the future.
 */
#include "services/time/GameTimer.h"

#include <cmath>
#include <functional>

#include "framework/Administration_Update.h"
#include "framework/PublishSubscribeSystem.h"
#include "platform/runtime/Runtime.h"

namespace {
using namespace std::chrono;
// With a device clock at UTC+8, local 08:00 on this date is Unix second 0, so there the stamp
// equals Unix time.
constexpr DateTime kStampStart{(local_days{year{1970} / 1 / 1} + hours{8}).time_since_epoch()};

// With hour 5, 04:59 on the 2nd gives the 1st, and 05:00 gives the 2nd.
local_days DayOf(DateTime dateTime, int hour) {
  const local_days date = floor<days>(dateTime);
  return dateTime - date < hours{hour} ? date - days{1} : date;
}
}  // namespace

GameTimer::GameTimer()
    : mTimestampStartDateTime(kStampStart), server_(Tool::NtpServer::FromBuildSettings()) {}

// A pending exchange ends by its receive time-out at the latest; the future waits for it.
GameTimer::~GameTimer() {
  // The registered step captures this, so it must not stay in the scheduler after the timer is
  // gone.
  if (SDK::Administration_Update* scheduler = scheduler_.Get()) scheduler->Stop_Updata(UpdataId());
}

void GameTimer::Init() {
  StartExchange();
  SDK::Administration_Update& scheduler = SDK::Administration_Update::Instance();
  scheduler_ = engine::HandleOf(scheduler);
  // The wall clock goes on while the game is paused, so the step counts unscaled time.
  scheduler.Add_Updata([this] { Step(engine::Runtime::Get().GetClock().UnscaledDeltaTime()); },
                       UpdataId());
}

std::string GameTimer::UpdataId() const {
  return std::to_string(std::hash<const GameTimer*>{}(this));
}

DateTime GameTimer::TimeStamp_DateTime() const {
  return Transformation(std::int64_t(timeStamp));
}

std::int32_t GameTimer::Transformation(DateTime dateTime) const {
  // A failed exchange thus becomes 0, which Step reads as no time known.
  if (dateTime == kNoDateTime) return 0;
  return std::int32_t(duration_cast<seconds>(dateTime - mTimestampStartDateTime).count());
}

DateTime GameTimer::Transformation(std::int64_t seconds) const {
  return mTimestampStartDateTime + std::chrono::seconds{seconds};
}

bool GameTimer::IsSameDay(DateTime first, DateTime second, int hour) {
  return DayOf(first, hour) == DayOf(second, hour);
}

void GameTimer::Step(float realSeconds) {
  // valid() must be asked first, as waiting on an empty future is undefined. The zero wait only
  // polls, and get() empties the future, which allows another attempt.
  if (exchange_.valid() && exchange_.wait_for(seconds{0}) == std::future_status::ready) {
    const std::int32_t fetched = Transformation(exchange_.get());
    if (timeStamp == 0 && fetched > 0) {
      timeStamp = fetched;
      fractionalSeconds_ = 0.0;
      PublishSubscribeSystem::Instance().Publish(kTimeStampValid);
    }
  }
  if (timeStamp == 0) {
    secondsSinceAttempt_ += realSeconds;
    const float retrySeconds = duration<float>(server_.retryInterval).count();
    // The interval counts from the start of the last attempt. Replacing a std::async future that
    // is still running would block the frame, hence the valid() test.
    if (!exchange_.valid() && secondsSinceAttempt_ >= retrySeconds) StartExchange();
    return;
  }
  // A carried 0.7 s plus a frame of 0.6 s adds 1 to the stamp and carries 0.3 s on.
  fractionalSeconds_ += realSeconds;
  const double whole = std::floor(fractionalSeconds_);
  timeStamp += std::int32_t(whole);
  fractionalSeconds_ -= whole;
}

void GameTimer::StartExchange() {
  secondsSinceAttempt_ = 0.0f;
  // The worker gets its own copy of the server, so UseServer cannot change it during an exchange.
  exchange_ =
      std::async(std::launch::async, [server = server_] { return Tool::GetNetworkTime(server); });
}
