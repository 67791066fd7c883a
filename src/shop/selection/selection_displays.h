#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"

namespace zv::ui {
class Image;
class ScrollView;
class Text;
}  // namespace zv::ui

// The pieces that the weapon and character menus show their catalogue with.
namespace zv::VantorUI {

class Shelf;

/// Moves a bar to a stat of 0 to 1 in real time, a hundredth at a time.
Sequence SlideStatBar(Ref<ui::Image> bar, float stat);
/// Counts a label from the number it shows; one that shows no number jumps.
Sequence CountLabelTo(Ref<ui::Text> label, int target);

/// The row of item buttons, one for each place on a shelf. A button has a background and five children: the selection
/// mark, a mark that shows, a mark that does not, the holder of the name, and the lock.
struct ItemRow {
    /// In the order of the shelf.
    std::vector<Ref<Object>> buttons;
    Ref<ui::ScrollView> scrollRect;
    ui::Sprite lockedBG;
    ui::Sprite unlockedBG;
    ui::Sprite selectedBG;

    /// Names and orders the buttons, and draws them all locked.
    void SetToDefault(const Shelf& shelf) const;
    /// Takes the locks off what the player owns, and marks one item.
    void Refresh(const Shelf& shelf, int selected) const;
    /// Scrolls that item to the middle, as far as the ends allow.
    void SnapTo(int index) const;
};

/// Shows one of the three children of its button: the label, the price, or the advert badge.
class ActionButton : public Behaviour<ActionButton> {
public:
    /// Pulses, as the way on.
    void ShowLabel();
    /// Shows the advert badge instead if the player cannot pay and adverts are on.
    void ShowPrice(int price);

private:
    enum Face { kLabel, kPrice, kAdvert };

    void OnEnable() override { Show(face_); }
    void Show(Face face);

    Face face_ = kLabel;
    SequenceId pulse_{};
};

}  // namespace zv::VantorUI
