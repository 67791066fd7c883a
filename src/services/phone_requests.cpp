/*
 * Passes requests to the device: a store review, a notification that invites the player back, and
 * a rating dialog that leads to the store page.
 */
#include "services/phone_requests.h"

#include "engine/core/scenes.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/local_records.h"
#include "foundation/settings/ad_constants.h"
#include "services/service_settings.h"

namespace zv {
namespace {

constexpr float kReviewDelay = 0.1f;
constexpr float kPlayBeforeInvitation = 200;
constexpr std::chrono::hours kInvitationDelay{12};

}  // namespace

Sequence InappReviewManager::RequestReview() {
    co_await RealSeconds(kReviewDelay);
    Use<DeviceRequests>().RequestReview();
}

void GreatNotifactions::OnStart() {
    // The twelve hours until the invitation count from this call, 200 seconds after the start, so
    // a shorter run schedules none.
    CallAfter(kPlayBeforeInvitation, &GreatNotifactions::ScheduleInvitation);
}

void GreatNotifactions::ScheduleInvitation() {
    Use<DeviceRequests>().Schedule({gameName, "Let's shoot some paint", kInvitationDelay, "Opened from notification"});
}

void RateDialog::Open() {
    Instantiate(LoadTemplate("NativeAndroidRateDialogMenu"));
}

void RateDialog::btnRateOnClick() {
    // Records the rating on the click itself; nothing here learns whether the player went on to
    // rate.
    AdConstants::userHasRatedApp();
    OpenAddress(ServiceSettings::Get().storePageAddress);
    Destroy(object());
}

}  // namespace zv
