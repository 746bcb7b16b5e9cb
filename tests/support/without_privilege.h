// Runs a test's body where a file its owner may not read really cannot be read, even when the
// tests run as root.
#pragma once

#include <functional>

namespace testing_support {

// Runs `body` in a child process (which, under root, first becomes the unprivileged user
// nobody) and returns its exit code: 100 when it could not drop its rights, -1 when it did
// not exit.
int withoutPrivilege(const std::function<int()>& body);

}  // namespace testing_support
