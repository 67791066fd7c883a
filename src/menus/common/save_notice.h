#pragma once

#include "engine/core/behaviour.h"
#include "foundation/util/lazy_template.h"

namespace zv {

/// Tells the player what the save found at start or in play: that progress cannot be saved, or that a damaged save was
/// set aside. Each is told once, in a toast on its object's canvas, which lies in front of the menus, popups and HUD,
/// and after any loading screen, behind which it would pass unseen. Play goes on under it.
class SaveNotice : public Behaviour<SaveNotice> {
public:
    /// Has a `Toast`.
    LazyTemplate toast;
    /// Long enough to read a sentence, which the player did not expect.
    float staySeconds = 6;

private:
    void OnUpdate() override;

    Ref<Object> shown_;
};

}  // namespace zv
