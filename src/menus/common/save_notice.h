#pragma once

#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "foundation/util/lazy_template.h"

namespace zv {

/// Tells the player what the save found at start or in play: that progress cannot be saved, or that a damaged save was
/// set aside. Each is told once, in a toast on its object's canvas, which lies in front of the menus and the HUD,
/// and keeps clear of their controls; play goes on under it. A loading screen, a full-screen advert, a popup or a
/// cutscene would hide it or be hidden, so it waits for them to go, and one that comes up over it is told again whole
/// afterwards.
class SaveNotice : public Behaviour<SaveNotice> {
public:
    /// Has a `Toast`.
    LazyTemplate toast;
    /// Long enough to read a sentence, which the player did not expect.
    float staySeconds = 6;

private:
    void OnUpdate() override;

    std::optional<std::string> notice_;
    Ref<Object> shown_;
    bool isShowing_ = false;
    std::optional<float> clearSince_;
};

}  // namespace zv
