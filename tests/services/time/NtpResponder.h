#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

/// A one-socket NTP server on 127.0.0.1 that answers every request with `reply` (nothing when it
/// is empty; SetReply changes it while it runs) and counts the well-formed client requests it saw.
class NtpResponder {
 public:
  explicit NtpResponder(std::vector<unsigned char> reply) : reply_(std::move(reply)) {
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~NtpResponder() {
    ::shutdown(fd_, SHUT_RDWR);
    ::close(fd_);
    thread_.join();
  }

  int Port() const { return port_; }
  void SetReply(std::vector<unsigned char> reply) {
    std::lock_guard lock(mutex_);
    reply_ = std::move(reply);
  }
  int WellFormedRequests() const { return wellFormed_; }

  /// A full reply whose transmit stamp is `seconds` and `fraction` (both since 1900, big-endian).
  static std::vector<unsigned char> Reply(std::uint32_t seconds, std::uint32_t fraction) {
    std::vector<unsigned char> packet(48, 0);
    packet[0] = 0x1C;  // Version 3, mode 4 (server).
    for (int i = 0; i < 4; ++i) {
      packet[40 + i] = (unsigned char)(seconds >> (24 - 8 * i));
      packet[44 + i] = (unsigned char)(fraction >> (24 - 8 * i));
    }
    return packet;
  }

 private:
  void Serve() {
    for (;;) {
      unsigned char request[64];
      sockaddr_in from{};
      socklen_t size = sizeof from;
      const ssize_t got =
          ::recvfrom(fd_, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &size);
      if (got <= 0) return;
      if (got == 48 && request[0] == 0x1B) ++wellFormed_;
      std::lock_guard lock(mutex_);
      if (!reply_.empty())
        ::sendto(fd_, reply_.data(), reply_.size(), 0, reinterpret_cast<sockaddr*>(&from), size);
    }
  }

  std::mutex mutex_;
  std::vector<unsigned char> reply_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<int> wellFormed_{0};
  std::thread thread_;
};
