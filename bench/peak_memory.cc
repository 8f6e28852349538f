// peak_memory COMMAND [ARG...]: runs the command and prints, in KiB, its
// peak resident memory (the kernel's own figure at its exit) and its peak
// private memory: the anonymous pages, RssAnon in /proc/PID/status, read
// every 100 microseconds while it runs. Mapped file pages are the page
// cache's and shared, so only the second figure is the command's own. What
// the command prints to standard output is thrown away.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

// RssAnon of the process in KiB, or -1 once it can no longer be read.
long RssAnonKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: peak_memory COMMAND [ARG...]\n");
    return 2;
  }
  pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  long peak_private = 0;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    peak_private = std::max(peak_private, RssAnonKiB(pid));
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  std::printf("%ld %ld\n", usage.ru_maxrss, peak_private);
  return 0;
}
