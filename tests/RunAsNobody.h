#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace quillon {

// Runs check in a child process that has given up root, since root may read and write any
// file; true when the check passed there. Without root the check runs here.
template <typename Check>
bool PassesAsUnprivilegedUser(Check check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    const uid_t nobody = 65534;
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quillon
