#pragma once

#include "content/theme/theme.h"
#include "menus/common/menu_parts.h"

// What several of the menus' screens are put together from.
namespace zv::content {

/// Plays that sound when the page opens.
theme::Page Sounding(theme::Page page, std::string_view sound);
/// Paint that lands round the edges of a page, behind whatever is added after it.
void SplatBorder(theme::Node body);

struct OfferParts {
    theme::Node button;
    /// Shows "1/3".
    theme::Node counter;
};

/// A gold button for something that costs several adverts.
OfferParts CountedOffer(theme::Node parent, std::string text, Handler<> onClick, float width = 400);

/// A row of five stars; `onStar(n)` makes the handler of the nth, from 1.
VantorUI::StarRating RatingStars(theme::Node parent, float size, const std::function<Handler<>(int)>& onStar);

/// The three activities' pictures, each covering `parent` but for the margin.
std::vector<VantorUI::ActivityImage> ActivityImages(theme::Node parent, theme::Edges margin);

}  // namespace zv::content
