#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "framework/Singleton.h"
#include "platform/scene/Handle.h"
#include "services/time/DateTime.h"
#include "services/time/NetworkTime.h"

namespace SDK {
class Administration_Update;
}

/// The network-time service: a count of wall-clock seconds fetched once from the NTP server and
/// then carried forward by the frame time, and the same-day test of the daily sign-in.
///
/// The exchange runs on a worker thread and the per-frame step picks up its result, so a slow or
/// silent server never stalls a frame; while no time is known the exchange is retried after the
/// server's retry interval rather than every frame.
class GameTimer : public Singleton<GameTimer> {
 public:
  /// The bus event published once, in the frame in which the stamp first becomes valid, so that
  /// a page waiting for the time can refresh itself.
  static constexpr const char* kTimeStampValid = "TimeStampValid";

  GameTimer();
  /// Takes its step out of the scheduler, when the scheduler is still there.
  ~GameTimer();

  /// Seconds since mTimestampStartDateTime; 0 means that no network time is known.
  std::int32_t timeStamp = 0;
  /// 1970-01-01 08:00:00, the start of the stamp's count.
  const DateTime mTimestampStartDateTime;

  /// Starts the first exchange and registers the per-frame step with the scheduler as a keyed
  /// frame-phase loop under UpdataId().
  void Init();
  /// The id of the per-frame step's loop: this timer's hash in decimal.
  std::string UpdataId() const;

  std::int32_t TimeStamp_Int() const { return timeStamp; }
  DateTime TimeStamp_DateTime() const;
  bool TimeStamp_Bool() const { return timeStamp > 0; }

  /// Whole seconds from mTimestampStartDateTime to `dateTime` (truncated); 0 for kNoDateTime.
  std::int32_t Transformation(DateTime dateTime) const;
  /// mTimestampStartDateTime plus `seconds`.
  DateTime Transformation(std::int64_t seconds) const;

  /// Whether both date-times fall on the same day when a day starts at `hour` o'clock (a moment
  /// before that hour belongs to the previous calendar day).
  static bool IsSameDay(DateTime first, DateTime second, int hour);

  /// One frame of `realSeconds`: takes a finished exchange's result, retries while no time is
  /// known, and otherwise advances the stamp by the elapsed time, keeping the fraction of a second
  /// so that the stamp follows the wall clock (a game left running past midnight sees the new day).
  void Step(float realSeconds);

  /// The server asked from now on (tests use a responder on the loopback address).
  void UseServer(Tool::NtpServer server) { server_ = std::move(server); }

 private:
  void StartExchange();

  Tool::NtpServer server_;
  engine::Handle<SDK::Administration_Update> scheduler_;
  std::future<DateTime> exchange_;
  float secondsSinceAttempt_ = 0.0f;
  double fractionalSeconds_ = 0.0;
};
