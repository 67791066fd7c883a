#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/core/world.h"
#include "engine/platform/outside/advert_network.h"

namespace zv {

/// How adverts and the consent form turn out. With anything but `Player` the form is accepted and a full-screen advert
/// closes by itself a moment after it opens. For no connection, clear `SystemInfo::internetReachable`.
NAMED_ENUM(AdvertScript, Player, Reward, Cancel, NoFill, DisplayFailure)

/// An advert network that contacts nobody and serves the game's own adverts. It keeps their state; the game's content
/// draws whatever `IsShowing`, and calls `Close`. Game time stands still behind a full-screen advert.
class HouseAdverts final : public System, public AdvertNetwork {
public:
    AdvertScript script = AdvertScript::Player;

    void Start(const std::string& key, Handler<> onStarted) override;
    void SetHasUserConsent(bool hasConsent) override { hasConsent_ = hasConsent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    std::string vendorName() const override { return "House"; }
    std::string countryCode() const override { return "ZZ"; }
    void SetUnit(AdvertFormat format, AdvertUnit unit) override { SlotOf(format).unit = std::move(unit); }
    void Load(AdvertFormat format) override;
    bool IsReady(AdvertFormat format) const override { return SlotOf(format).isLoaded; }
    void Show(AdvertFormat format) override;
    void Hide(AdvertFormat format) override;

    bool IsShowing(AdvertFormat format) const;
    /// The full-screen advert that is open.
    std::optional<AdvertFormat> fullScreen() const { return fullScreen_; }
    /// For a format that has been given one.
    const AdvertUnit& UnitOf(AdvertFormat format) const { return SlotOf(format).unit.value(); }
    /// Closes the full-screen advert. Only a rewarded one cares whether it was watched to the end.
    void Close(bool wasWatched);

    bool mayPersonalise() const { return hasConsent_ && !doNotSell_; }
    /// The latest requests and events, oldest first: "Show Rewarded", "Rewarded Hidden".
    const std::deque<std::string>& history() const { return history_; }

private:
    struct Slot {
        std::optional<AdvertUnit> unit;
        bool isLoaded = false;
        bool isWanted = false;
    };

    void Run(Stage stage) override;
    Slot& SlotOf(AdvertFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& SlotOf(AdvertFormat format) const { return slots_[static_cast<int>(format)]; }
    bool Accept(std::string_view request, AdvertFormat format);
    void FinishLoad(AdvertFormat format);
    void Open(AdvertFormat format, bool wasReady);
    void Raise(AdvertFormat format, AdvertEventKind kind, std::string error = {});
    void Note(std::string line);

    std::array<Slot, kAdvertFormatCount> slots_;
    std::optional<AdvertFormat> fullScreen_;
    float openedAt_ = 0;
    bool hasConsent_ = false;
    bool doNotSell_ = true;
    std::deque<std::string> history_;
};

}  // namespace zv
