#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace zv {

NAMED_ENUM(ConsentStatus, Required, Accepted, Declined)

struct ConsentRequest {
    /// Pretends to be in a region, for testing; 0 is off.
    int debugGeography = 0;
    std::vector<std::string> testDevices;
    /// Someone too young to consent is not asked, and counts as declining.
    bool isUnderAge = false;
};

/// Asks the player about personalised adverts and remembers the answer: `Use<ConsentForm>()`. The game's content draws
/// the form while it `isOpen`, and calls `Answer`.
class ConsentForm : public System {
public:
    enum class Step { Update, Load, Show };
    /// Called in a later frame with what went wrong; empty for nothing.
    using Completion = Handler<const std::string&>;

    /// For tests.
    std::optional<Step> failingStep;

    void Update(const ConsentRequest& request, Completion onDone);
    void Load(Completion onDone);
    /// Completes once the player has answered.
    void Show(Completion onDone);
    void Reset();
    ConsentStatus status() const;

    bool isOpen() const { return isOpen_; }
    void Answer(bool isAccepted);

private:
    void Complete(Step step, Completion onDone) const;

    bool isUnderAge_ = false;
    bool isOpen_ = false;
    Completion onAnswered_;
};

}  // namespace zv
