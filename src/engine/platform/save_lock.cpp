/*
 * Takes an exclusive lock on a file without waiting, and keeps it through one open descriptor
 * until destruction.
 */
#include "engine/platform/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zv {

SaveLock::SaveLock(const std::string& path) {
    descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) return;
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    // Read before `close`, which may overwrite `errno`.
    heldElsewhere_ = errno == EWOULDBLOCK;
    close(std::exchange(descriptor_, -1));
}

SaveLock::~SaveLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace zv
