#pragma once

#include <string>

namespace zv {

/// Keeps two running copies of the game from both writing one save, which would lose what either wrote. The lock is a
/// file beside the save, held while this object lives; the system lets it go when the process ends in any way.
class SaveLock {
public:
    explicit SaveLock(const std::string& path);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    /// Another running copy holds it. A lock that cannot be made at all, in a folder that cannot be written, is not.
    bool isHeldElsewhere() const { return heldElsewhere_; }
    /// This copy holds it.
    bool isHeld() const { return descriptor_ >= 0; }

private:
    int descriptor_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace zv
