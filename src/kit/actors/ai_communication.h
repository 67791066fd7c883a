#pragma once

#include <vector>

#include "kit/actors/ai_base.h"

namespace zv::Kelvro {

class Actor;

/// Makes friends with characters of the same side nearby, and tells both with "OnFoundFriend" and "OnLostFriend".
class AICommunication : public Behaviour<AICommunication, AIBase> {
public:
    float Distance = 12;
    float UpdateDelay = 0.2f;

    static Ref<AICommunication> get(Ref<Actor> actor);

    /// An entry may have been destroyed since the last update.
    const std::vector<Ref<Actor>>& Friends() const { return friends_; }
    int FriendCount() const { return static_cast<int>(friends_.size()); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    bool IsWithinReach(const Actor& other) const;
    void DropDistantFriends();
    void FindNewFriends();
    void Befriend(Ref<Actor> other);
    void Forget(Ref<Actor> other);

    Ref<Actor> actor_;
    std::vector<Ref<Actor>> friends_;
    float wait_ = 0;
};

}  // namespace zv::Kelvro
