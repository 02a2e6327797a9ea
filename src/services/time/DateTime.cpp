#include "services/time/DateTime.h"

#include <ctime>

DateTime LocalFromUnixMilliseconds(std::int64_t unixMilliseconds) {
  using namespace std::chrono;
  // The standard library of our compilers has no time-zone database yet, so the C library does
  // the zone conversion on whole seconds and the milliseconds are carried over.
  const std::int64_t wholeSeconds =
      unixMilliseconds >= 0 ? unixMilliseconds / 1000 : -((-unixMilliseconds + 999) / 1000);
  const std::time_t seconds = std::time_t(wholeSeconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  const local_days day{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday};
  return DateTime{day.time_since_epoch() + hours{local.tm_hour} + minutes{local.tm_min} +
                  std::chrono::seconds{local.tm_sec} +
                  milliseconds{unixMilliseconds - wholeSeconds * 1000}};
}
