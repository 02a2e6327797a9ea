#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "services/time/DateTime.h"

namespace Tool {

/// True when a network-time request may start; false while an exchange is in progress.
inline std::atomic<bool> Time_Bool{true};

/// The NTP server, how long to wait for its reply and, while no time is known, how long GameTimer
/// waits before it asks again. The defaults are the build settings and the 3 s receive time-out;
/// tests point it at a responder of their own on the loopback address and ask again sooner.
struct NtpServer {
  std::string host;
  int port;
  std::chrono::milliseconds receiveTimeout{3000};
  std::chrono::milliseconds retryInterval{10000};

  static NtpServer FromBuildSettings();
};

/// Asks the NTP server of the build for the time: the local date-time it sent, or kNoDateTime
/// (after the error line "网络对时失败") when the name, the socket or the reply fails. Returns
/// kNoDateTime at once while another exchange is in progress. Blocks for up to the time-out, so
/// the game calls it from a worker thread.
DateTime GetNetworkTime();
DateTime GetNetworkTime(const NtpServer& server);
/// The local date-time of a server reply's transmit stamp; kNoDateTime when the reply is not a
/// whole 48-byte packet.
DateTime TimeOfReply(std::span<const std::uint8_t> reply);

/// The low 32 bits of `x` with their four bytes reversed: a little-endian read of a big-endian
/// field becomes its value.
std::uint32_t SwapEndianness(std::uint64_t x);

}  // namespace Tool
