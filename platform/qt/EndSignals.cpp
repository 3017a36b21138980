#include "platform/qt/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <QObject>
#include <QSocketNotifier>

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler only writes a byte to the pipe; the loop does the rest.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

sigset_t EndSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndSignals) sigaddset(&set, sig);
  return set;
}

}  // namespace

void HoldEndSignals() {
  const sigset_t set = EndSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void CatchEndSignals(QObject* parent, std::function<void()> onEnd) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [onEnd = std::move(onEnd)] {
      char buffer[16];
      while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
      }
      onEnd();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kEndSignals) ::sigaction(sig, &action, nullptr);
  }
  // Unblocked even without the pipe: the signals then end the process as they
  // would anywhere, rather than being lost. A program started from here (the
  // desktop's handler for Readme and Visit Website) inherits the unblocked mask.
  const sigset_t set = EndSignalSet();
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}
