#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace zv {

/// The first two share the screen with the game; the others cover it.
NAMED_ENUM(AdvertFormat, Banner, Rectangle, Interstitial, Rewarded, AppOpen)
inline constexpr int kAdvertFormatCount = 5;

/// `RewardEarned` comes before `Hidden`.
NAMED_ENUM(AdvertEventKind, Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RevenuePaid, RewardEarned, Hidden)

struct AdvertEvent {
    AdvertFormat format{};
    AdvertEventKind kind{};
    /// The name of the error, for the two failures.
    std::string error;
    std::string unit;
    std::string network;
    /// In dollars.
    double revenue = 0;
    std::string revenuePrecision;
};

/// Where an advert is bought and, for a banner or rectangle, how it sits on the screen.
struct AdvertUnit {
    std::string id;
    /// A point of the screen, from (0, 0) at the bottom left to (1, 1).
    Vec2 position{0.5f, 0};
    int width = 320;
    bool isAdaptive = false;
    Color background = kClear;
};

/// What the game needs of whoever serves its adverts. Every answer comes in a later frame, through `events`. Calls for
/// a format are ignored until it has been given a unit.
class AdvertNetwork {
public:
    Event<const AdvertEvent&> events;

    virtual void Start(const std::string& key, Handler<> onStarted) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual std::string vendorName() const = 0;
    virtual std::string countryCode() const = 0;

    virtual void SetUnit(AdvertFormat format, AdvertUnit unit) = 0;
    virtual void Load(AdvertFormat format) = 0;
    virtual bool IsReady(AdvertFormat format) const = 0;
    /// A banner or rectangle loads by itself and appears when it has; the others must be ready, and are used up.
    virtual void Show(AdvertFormat format) = 0;
    /// For a banner or rectangle.
    virtual void Hide(AdvertFormat format) = 0;

protected:
    ~AdvertNetwork() = default;
};

/// The network that this build uses: `HouseAdverts`.
AdvertNetwork& Adverts();

}  // namespace zv
