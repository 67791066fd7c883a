/*
 * Runs the steps of a consent form and keeps the answer in the preferences. `Update` notes the
 * player's age, which `Show` relies on; `Show` opens the form and holds its completion until
 * `Answer` stores the status and completes it.
 */
#include "engine/platform/outside/consent_form.h"

#include "engine/platform/outside/house_adverts.h"
#include "engine/platform/outside/later.h"
#include "engine/platform/preferences.h"

namespace zv {
namespace {

constexpr std::string_view kStatusKey = "AdvertConsent";

}  // namespace

void ConsentForm::Update(const ConsentRequest& request, Completion onDone) {
    isUnderAge_ = request.isUnderAge;
    Complete(Step::Update, onDone);
}

void ConsentForm::Load(Completion onDone) {
    Complete(Step::Load, onDone);
}

void ConsentForm::Show(Completion onDone) {
    if (failingStep == Step::Show) return Complete(Step::Show, onDone);
    onAnswered_ = onDone;
    isOpen_ = true;
    // Someone under age is declined at once, whatever the script; for others, a script other than
    // `Player` accepts at once.
    if (isUnderAge_ || Use<HouseAdverts>().script != AdvertScript::Player) Answer(!isUnderAge_);
}

void ConsentForm::Answer(bool isAccepted) {
    // Closes the form and lets only the first answer through.
    if (!std::exchange(isOpen_, false)) return;
    Preferences::SetText(kStatusKey, ToText(isAccepted ? ConsentStatus::Accepted : ConsentStatus::Declined));
    Complete(Step::Show, onAnswered_);
}

void ConsentForm::Reset() {
    Preferences::Delete(kStatusKey);
}

ConsentStatus ConsentForm::status() const {
    // After `Reset`, or with text that names no status, the player must be asked again.
    return FromText<ConsentStatus>(Preferences::GetText(kStatusKey)).value_or(ConsentStatus::Required);
}

void ConsentForm::Complete(Step step, Completion onDone) const {
    // The failure is settled now; changing `failingStep` before the answer arrives has no effect
    // on it.
    AnswerLater([onDone, hasFailed = failingStep == step] { onDone(hasFailed ? "the form is unavailable" : ""); });
}

}  // namespace zv
