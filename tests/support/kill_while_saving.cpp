/*
 * Interrupts a forked writer at a moment drawn from a seed, so that callers can look at what a
 * sudden death leaves on disk.
 */
#include "support/kill_while_saving.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>

namespace testing_support {

bool killWhileSaving(int first, const std::function<void(int)>& save, unsigned seed, unsigned maxMicros) {
  std::fflush(nullptr);
  int ready[2];
  if (::pipe(ready) != 0) return false;
  pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    ::close(ready[0]);
    for (int i = first;; ++i) {
      save(i);
      if (i == first) (void)!::write(ready[1], "s", 1);  // the first state is on disk
    }
  }
  ::close(ready[1]);
  // Blocks until the child's first save is done. The parent's write end is closed by now, so a
  // child that dies early ends the wait too.
  char c;
  (void)!::read(ready[0], &c, 1);
  ::close(ready[0]);
  std::mt19937 rng(seed);
  ::usleep(std::uniform_int_distribution<useconds_t>(0, maxMicros)(rng));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  return true;
}

}  // namespace testing_support
