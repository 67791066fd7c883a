#pragma once

#include <optional>
#include <vector>

#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class Actor;
class Spawner;

/// Has the brain make a call for help, and brings the help once the call has been made.
class AICall : public AIBase {
public:
    /// Who comes.
    Ref<Spawner> Responders;

protected:
    void Receive(const Envelope& envelope) override;
    void MakeCall();
    virtual void OnCalled() = 0;

    /// Seconds since the alarm was raised, if it has been.
    std::optional<float> sinceAlarm_;

private:
    bool isCalling_ = false;
};

/// A fighter who finds itself short of friends calls for more.
class AIBackupCall : public Behaviour<AIBackupCall, AICall> {
public:
    bool OnlyCallInCover = true;
    /// It calls with this many friends or fewer near or in view.
    int FriendCount = 0;
    float FirstCheckDelay = 0;
    /// Seconds for which it must have been that lonely.
    float CheckDuration = 3;
    /// Seconds between two calls.
    float CheckSpacing = 10;
    /// It does not call once the level holds this many of its side.
    int MaxLevelCount = 10;

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnCalled() override;
    bool NeedsBackup(const Actor& actor) const;

    std::vector<Ref<Actor>> near_;
    std::vector<Ref<Actor>> inView_;
    float lonelyFor_ = 0;
    float pause_ = 0;
};

/// An alarmed bystander may ring the police, once.
class AICopCall : public Behaviour<AICopCall, AICall> {
public:
    float CallChance = 0.5f;
    bool CanCallWhenFleeing = false;
    bool FleeAfterCall = true;
    // Seconds after the alarm.
    float MinCallDelay = 2;
    float MaxCallDelay = 8;

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void OnCalled() override;

    std::optional<float> callAt_;
};

}  // namespace zv::Kelvro
