/*
 * Starts a private X server for the tests and stops it again. The constructor looks for the
 * program, starts it, waits for its display number and then points DISPLAY and SDL at it, so the
 * object must exist before a window is created. If a step fails, error_ says why and the
 * environment is left as it was.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace testsupport {
namespace {

// Returns the first executable match in the order of PATH, or an empty string if there is none.
std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "/usr/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Tries the display's local socket; for display 99 that is /tmp/.X11-unix/X99.
bool Accepts(int display) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
  // Copying one byte less than the zeroed array holds keeps the path terminated.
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
  if (Start(program)) {
    setenv("DISPLAY", DisplayName(display_).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
}

bool XvfbServer::Start(const std::string& program) {
  // The server picks a free display itself and tells its number through the pipe: tests running
  // side by side never race for one display.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    error_ = "cannot make a pipe for Xvfb";
    return false;
  }
  // The child inherits this end under the same number, so it can be passed as an argument.
  std::string writeEnd = std::to_string(pipeEnds[1]);
  std::string screen = "1280x720x24";
  char* arguments[] = {
      const_cast<char*>(program.c_str()), const_cast<char*>("-displayfd"), writeEnd.data(),
      const_cast<char*>("-screen"),       const_cast<char*>("0"),          screen.data(),
      const_cast<char*>("-nolisten"),     const_cast<char*>("tcp"),        nullptr};
  // The server's chatter would bury the test output.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  // With our copy closed, a server that dies early ends the read at once instead of leaving it to
  // the timeout.
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    error_ = "cannot start " + program;
    return false;
  }
  std::string number;
  // Digits are gathered up to the newline, with at most ten seconds of waiting for each byte.
  pollfd waiting{pipeEnds[0], POLLIN, 0};
  char c = 0;
  while (poll(&waiting, 1, 10000) > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  // The empty check comes first because stoi throws on an empty string.
  if (number.empty() || !Accepts(std::stoi(number))) {
    kill(pid, SIGTERM);
    // Waiting after the signal collects the ended process, so no zombie stays behind.
    waitpid(pid, nullptr, 0);
    error_ = "Xvfb did not start";
    return false;
  }
  display_ = std::stoi(number);
  // Set after the display has answered, so the destructor does not signal a process already
  // collected above.
  pid_ = pid;
  return true;
}

XvfbServer::~XvfbServer() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace testsupport
