#include "content/hud/level_helpers.h"
#include "content/scenes/tables.h"

namespace zv::content {

using VantorUI::PopupStates;

VantorUI::PopupTable GamePopups() {
    VantorUI::PopupTable popups;
    popups[PopupStates::PowerUpsPopup] = BuildPowerUpPopup;
    return popups;
}

}  // namespace zv::content
