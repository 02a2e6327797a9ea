#pragma once

#include <sys/types.h>

#include <string>

namespace testsupport {

/// A private X server for GL tests, on a free display it picks itself, stopped with the object. SDL
/// is pointed at it through DISPLAY and SDL_VIDEODRIVER.
class XvfbServer {
 public:
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  /// Whether the server runs; when not, Error() says why.
  bool Running() const { return pid_ > 0; }
  const std::string& Error() const { return error_; }

 private:
  bool Start(const std::string& program);

  pid_t pid_ = -1;
  int display_ = -1;
  std::string error_;
};

}  // namespace testsupport
