/*
 * Asks an NTP server for the time over UDP and converts its answer to a local date-time.
 * GetNetworkTime claims the shared Time_Bool flag, lets Exchange do the blocking socket work,
 * frees the flag and passes the packet to TimeOfReply. Failures travel back as an empty optional
 * and leave as kNoDateTime.
 */
#include "services/time/NetworkTime.h"

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>

#include "BuildSettings.h"
#include "platform/core/Log.h"

namespace Tool {
namespace {

constexpr std::size_t kPacketSize = 48;
// The transmit stamp fills the last 8 bytes: whole seconds in bytes 40 to 43, the binary fraction
// in 44 to 47, both big-endian.
constexpr std::size_t kTransmitSecondsOffset = 40;
constexpr std::size_t kTransmitFractionOffset = 44;
// Seconds from the NTP epoch (1900-01-01) to the POSIX epoch (1970-01-01).
constexpr std::uint64_t kNtpToUnixSeconds = 2208988800ull;

using Packet = std::array<unsigned char, kPacketSize>;

std::uint32_t BigEndianField(const Packet& packet, std::size_t offset) {
  std::uint32_t raw;
  // memcpy reads the field without requiring the packet bytes to be aligned for a 32-bit integer.
  std::memcpy(&raw, packet.data() + offset, sizeof raw);
  return std::endian::native == std::endian::little ? SwapEndianness(raw) : raw;
}

/// Closes the socket on every way out of the exchange.
class Socket {
 public:
  Socket() : fd_(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor a second time.
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

/// The server's reply, or nothing when any step fails.
std::optional<Packet> Exchange(const NtpServer& server) {
  addrinfo hints{};
  // The lookup is limited to IPv4 because Socket opens an AF_INET socket.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const std::string port = std::to_string(server.port);
  if (::getaddrinfo(server.host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
    return std::nullopt;
  // The first address found is copied out, since freeaddrinfo releases the list it lives in.
  sockaddr_storage endPoint{};
  std::memcpy(&endPoint, found->ai_addr, found->ai_addrlen);
  const socklen_t endPointSize = found->ai_addrlen;
  ::freeaddrinfo(found);

  Socket socket;
  if (socket.Fd() < 0) return std::nullopt;
  // Connecting a UDP socket sends nothing; it fixes the peer, so plain send and recv work and
  // datagrams from other addresses are not delivered.
  if (::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&endPoint), endPointSize) != 0)
    return std::nullopt;
  const auto timeoutMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(server.receiveTimeout).count();
  // A time-out of 1500 ms becomes 1 s and 500000 µs; tv_usec has to stay below one million.
  timeval timeout{.tv_sec = time_t(timeoutMicros / 1000000),
                  .tv_usec = suseconds_t(timeoutMicros % 1000000)};
  if (::setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0)
    return std::nullopt;

  Packet packet{};
  packet[0] = 0x1B;  // Leap indicator 0, version 3, mode 3 (client).
  if (::send(socket.Fd(), packet.data(), packet.size(), 0) != ssize_t(packet.size()))
    return std::nullopt;
  // A reply shorter than a whole packet has no transmit stamp; reading the request's zeros
  // there would pass 1900-01-01 off as the time, so it counts as a failure.
  if (::recv(socket.Fd(), packet.data(), packet.size(), 0) != ssize_t(packet.size()))
    return std::nullopt;
  return packet;
}

}  // namespace

NtpServer NtpServer::FromBuildSettings() {
  return NtpServer{
      .host = BuildSettings::kNtpHost,
      .port = BuildSettings::kNtpPort,
      .retryInterval = std::chrono::milliseconds{BuildSettings::kNtpRetryMilliseconds}};
}

DateTime GetNetworkTime() {
  return GetNetworkTime(NtpServer::FromBuildSettings());
}

DateTime GetNetworkTime(const NtpServer& server) {
  bool idle = true;
  // A caller that finds the flag already false leaves without an error line and without touching
  // it, so only the caller that claimed the flag frees it.
  if (!Time_Bool.compare_exchange_strong(idle, false)) return kNoDateTime;
  const std::optional<Packet> reply = Exchange(server);
  // The flag is freed before the reply is examined, so a failed exchange also lets the next one
  // start.
  Time_Bool = true;
  if (!reply) {
    engine::Log::Error("网络对时失败");
    return kNoDateTime;
  }
  return TimeOfReply(*reply);
}

DateTime TimeOfReply(std::span<const std::uint8_t> reply) {
  // The size test protects the copy below, whose target holds exactly 48 bytes.
  if (reply.size() != kPacketSize) return kNoDateTime;
  Packet packet;
  std::copy(reply.begin(), reply.end(), packet.begin());
  // Widening to 64 bits keeps the multiplications by 1000 from overflowing.
  const std::uint64_t seconds = BigEndianField(packet, kTransmitSecondsOffset);
  const std::uint64_t fraction = BigEndianField(packet, kTransmitFractionOffset);
  // The fraction counts units of 1/2^32 s: 0x80000000 * 1000 >> 32 is 500 ms.
  const std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
  // Both terms are signed, so a stamp before 1970 gives a negative count instead of wrapping
  // round.
  return LocalFromUnixMilliseconds(std::int64_t(milliseconds) -
                                   std::int64_t(kNtpToUnixSeconds * 1000));
}

// 0x11223344 becomes 0x44332211; the masks drop anything above the low 32 bits.
std::uint32_t SwapEndianness(std::uint64_t x) {
  return ((x & 0x000000ffu) << 24) | ((x & 0x0000ff00u) << 8) | ((x & 0x00ff0000u) >> 8) |
         ((x & 0xff000000u) >> 24);
}

}  // namespace Tool
