/*
 * Supplies parts that several menu screens share: an opening sound, splats of paint, advert
 * offers, rating stars and activity pictures. The functions add nodes under the parent they are
 * given and return the handles that a screen passes to its controller.
 */
#include "content/screens/menus/menu_pieces.h"

#include "content/screens/menus/menu_art.h"
#include "content/screens/shop/shop_pieces.h"
#include "engine/ui/motion.h"
#include "foundation/audio/sound_components.h"

namespace zv::content {

using namespace theme;
using Activity::ActivityState;

// Hands the page back, so that it can wrap the call that makes the page.
Page Sounding(Page page, std::string_view sound) {
    page.root.Add<SoundsPlayer>()->onEnableSound = LoadSound(sound);
    return page;
}

void SplatBorder(Node body) {
    struct Shot {
        Vec2 corner;
        Vec2 offset;
        Color paint;
        float size;
    };
    const Shot shots[] = {{kTopLeft, {90, -110}, kMagenta, 330},  {kBottomRight, {-80, 110}, kLime, 350},
                          {kTopRight, {-130, -70}, kOrange, 230}, {kBottomLeft, {130, 70}, kCyan, 240},
                          {kMiddleLeft, {60, -40}, kOrange, 110}, {kMiddleRight, {-70, 60}, kMagenta, 120}};
    // The splats have a group of their own, so that the staggered entrance below applies to them
    // and not to the rest of the page.
    const Node wall = Group(body, "Splats");
    // The child count is read before each splat is added, so the six shots pass 0 to 5 and no two
    // pass the same number.
    for (const Shot& shot : shots)
        Splat(wall, shot.paint, shot.size, wall->childCount()).Over(shot.corner, shot.offset);
    wall.ChildrenEnter(Enter::Stamp, 0.05f);
}

OfferParts CountedOffer(Node parent, std::string text, Handler<> onClick, float width) {
    const Node button = CountedAdvertButton(parent, std::move(text), std::move(onClick)).Sized(width, 84);
    // Relies on the order of children in CountedAdvertButton: child 1 is the caption and child 2
    // the counter. BuildOfferPopup depends on the same order.
    button.child(1).Get<ui::Text>()->size = 32;
    return {button, button.child(2)};
}

VantorUI::StarRating RatingStars(Node parent, float size, const std::function<Handler<>(int)>& onStar) {
    const Node row = Row(parent, size * 0.1f).Named("Stars").Pulse(0.04f);
    VantorUI::StarRating rating{{SpriteOf(Art::Star), SpriteOf(Art::StarEmpty)}, {}, row.Get<ui::Sway>()};
    for (int starNo = 1; starNo <= 5; ++starNo) {
        // onStar is called here, while the row is built, and the handler it returns is what a tap
        // runs. All stars start empty; the rating holds both sprites to switch between.
        rating.Stars.push_back(Clickable(Picture(row, Art::StarEmpty, size).Named("Star"), onStar(starNo)));
    }
    row.ChildrenEnter(Enter::Pop, 0.2f);
    return rating;
}

std::vector<VantorUI::ActivityImage> ActivityImages(Node parent, Edges margin) {
    std::vector<VantorUI::ActivityImage> images;
    for (const ActivityState activity : {ActivityState::Dragon, ActivityState::RoofTop, ActivityState::FlagCapture}) {
        // The size of 0 is a placeholder, since Fill stretches the picture over the parent. The
        // three pictures lie on top of each other, each listed with its activity so that one can
        // be picked.
        images.push_back({activity, Picture(parent, ActivityPicture(activity), 0).Fill(margin).Bob({0, 6}, 2.4f)});
    }
    return images;
}

}  // namespace zv::content
