#pragma once

#include "engine/core/behaviour.h"

namespace zv::ui {
class Text;
}

namespace zv {

/// Keeps a coin label and a pallet label current while it is enabled. Either may be left out.
class HeaderUpdater : public Behaviour<HeaderUpdater> {
public:
    Ref<ui::Text> coinsText;
    Ref<ui::Text> palletsText;

    void SetCoins();
    void SetPallets();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv
