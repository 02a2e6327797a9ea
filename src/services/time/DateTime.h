#pragma once

#include <chrono>

/// A wall-clock date-time without a time zone (the device's local time), to the millisecond.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The no-time value: the smallest date-time, 0001-01-01 00:00:00.
inline constexpr DateTime kNoDateTime{
    std::chrono::local_days{std::chrono::year{1} / 1 / 1}.time_since_epoch()};

/// The local date-time of a moment given as milliseconds since 1970-01-01 00:00:00 UTC.
DateTime LocalFromUnixMilliseconds(std::int64_t unixMilliseconds);
