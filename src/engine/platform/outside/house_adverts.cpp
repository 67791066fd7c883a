/*
 * Plays out adverts in memory: a request for a format that has a unit is noted, and its outcome is
 * decided in a later frame by `script` and `internetReachable`. Load, and Show for a banner or
 * rectangle, end in FinishLoad; any other Show ends in Open, which sets `fullScreen_` and holds
 * game time until the answer to Close lets go. Outcomes leave through Raise, which notes them
 * before passing them to `events`.
 */
#include "engine/platform/outside/house_adverts.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/outside/later.h"

namespace zv {
namespace {

constexpr float kScriptedSeconds = 0.1f;
constexpr std::size_t kHistoryLength = 256;

bool SharesScreen(AdvertFormat format) {
    return format == AdvertFormat::Banner || format == AdvertFormat::Rectangle;
}

}  // namespace

AdvertNetwork& Adverts() {
    return Use<HouseAdverts>();
}

void HouseAdverts::Start(const std::string& /*key*/, Handler<> onStarted) {
    AnswerLater(onStarted);
}

void HouseAdverts::Load(AdvertFormat format) {
    if (Accept("Load", format)) AnswerLater([this, format] { FinishLoad(format); });
}

void HouseAdverts::Show(AdvertFormat format) {
    if (!Accept("Show", format)) return;
    if (SharesScreen(format)) {
        SlotOf(format).isWanted = true;
        AnswerLater([this, format] { FinishLoad(format); });
    } else {
        // The load is used up at the request, not in the answer: after one Load, two Shows in a
        // frame carry true and then false, so the second fails with "NotReady".
        AnswerLater(
            [this, format, wasReady = std::exchange(SlotOf(format).isLoaded, false)] { Open(format, wasReady); });
    }
}

void HouseAdverts::Hide(AdvertFormat format) {
    if (Accept("Hide", format)) SlotOf(format).isWanted = false;
}

bool HouseAdverts::IsShowing(AdvertFormat format) const {
    return fullScreen_ == format || (SlotOf(format).isWanted && SlotOf(format).isLoaded);
}

void HouseAdverts::Close(bool wasWatched) {
    if (!fullScreen_) return;
    // Cleared at once, so a second Close before the answer returns above and Hidden is raised
    // once.
    const AdvertFormat format = *std::exchange(fullScreen_, std::nullopt);
    AnswerLater([this, format, wasWatched] {
        // Another advert may have opened since Close, and time must then stay held.
        Time::SetHeld(fullScreen_.has_value());
        if (format == AdvertFormat::Rewarded && wasWatched) Raise(format, AdvertEventKind::RewardEarned);
        Raise(format, AdvertEventKind::Hidden);
    });
}

void HouseAdverts::Run(Stage stage) {
    if (stage != Stage::Services || !fullScreen_ || script == AdvertScript::Player) return;
    // Measured in real time, since game time is held: an advert opened at 20.0 closes in the first
    // Services stage from about 20.1 on.
    if (Time::realNow() - openedAt_ >= kScriptedSeconds) Close(script == AdvertScript::Reward);
}

bool HouseAdverts::Accept(std::string_view request, AdvertFormat format) {
    if (SlotOf(format).unit) Note(fmt::format("{} {}", request, ToText(format)));
    return SlotOf(format).unit.has_value();
}

void HouseAdverts::FinishLoad(AdvertFormat format) {
    const bool isOnline = Use<SystemInfo>().internetReachable;
    // Connection and script are read when the answer comes, and a failed load also drops an
    // earlier one.
    SlotOf(format).isLoaded = isOnline && script != AdvertScript::NoFill;
    if (!SlotOf(format).isLoaded) return Raise(format, AdvertEventKind::LoadFailed, isOnline ? "NoFill" : "NoNetwork");
    Raise(format, AdvertEventKind::Loaded);
    // A banner that is loaded but not wanted raises no revenue; Show sets `isWanted` first, so its
    // load does.
    if (SharesScreen(format) && IsShowing(format)) Raise(format, AdvertEventKind::RevenuePaid);
}

void HouseAdverts::Open(AdvertFormat format, bool wasReady) {
    if (!wasReady) return Raise(format, AdvertEventKind::DisplayFailed, "NotReady");
    if (fullScreen_) return Raise(format, AdvertEventKind::DisplayFailed, "AlreadyShowing");
    if (script == AdvertScript::DisplayFailure) return Raise(format, AdvertEventKind::DisplayFailed, "CannotDisplay");
    fullScreen_ = format;
    openedAt_ = Time::realNow();
    Time::SetHeld(true);
    Raise(format, AdvertEventKind::Displayed);
    Raise(format, AdvertEventKind::RevenuePaid);
}

void HouseAdverts::Raise(AdvertFormat format, AdvertEventKind kind, std::string error) {
    Note(fmt::format("{} {}", ToText(format), ToText(kind)));
    events({format, kind, std::move(error), UnitOf(format).id, vendorName(), 0, "exact"});
}

void HouseAdverts::Note(std::string line) {
    if (history_.size() == kHistoryLength) history_.pop_front();
    history_.push_back(std::move(line));
}

}  // namespace zv
