#include "XvfbServer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

bool Accepts(int display) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

/// ":<n>". Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about ":" + string.
std::string DisplayName(int display) {
  std::string name = ":";
  name += std::to_string(display);
  return name;
}

}  // namespace

XvfbServer::XvfbServer() {
  std::string program = FindProgram("Xvfb");
  if (program.empty()) {
    error_ = "Xvfb is not installed: the render tests need it (apt-get install xvfb)";
    return;
  }
  for (int display = 90; display <= 99 && !Running(); ++display) {
    bool taken = std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock") ||
                 std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display));
    if (!taken && Start(display, program)) {
      setenv("DISPLAY", DisplayName(display).c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
    }
  }
  if (!Running() && error_.empty()) error_ = "no free X display in :90 to :99 for Xvfb";
}

bool XvfbServer::Start(int display, const std::string& program) {
  std::string name = DisplayName(display);
  std::string screen = "1280x720x24";
  char* arguments[] = {const_cast<char*>(program.c_str()),
                       name.data(),
                       const_cast<char*>("-screen"),
                       const_cast<char*>("0"),
                       screen.data(),
                       const_cast<char*>("-nolisten"),
                       const_cast<char*>("tcp"),
                       nullptr};
  // The server's chatter would bury the test output.
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (spawned != 0) {
    error_ = "cannot start " + program;
    return false;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    int status = 0;
    // Another run took the display first: the server gave up, try the next number.
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    if (Accepts(display)) {
      pid_ = pid;
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  return false;
}

XvfbServer::~XvfbServer() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace testsupport
