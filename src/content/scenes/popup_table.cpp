#include "content/scenes/tables.h"

namespace zv::content {

using VantorUI::PopupStates;

VantorUI::PopupTable GamePopups() {
    VantorUI::PopupTable popups;
    return popups;
}

}  // namespace zv::content
