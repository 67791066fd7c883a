#pragma once

#include "kit/ai/parts/ai_item_base.h"

// The parts that handle a character's radio, phone and torch.
namespace zv::Kelvro {

/// Takes out one kind of tool on request and uses it until told that the job is done.
class AIToolUser : public AIItemBase {
protected:
    explicit AIToolUser(ToolType type) : type_(type) {}

    void OnUpdate() override;
    /// False when the character has none.
    bool Take();
    void Hide();
    bool Use(bool isAlternate = false);
    void StopUsing() { isUsing_ = false; }

private:
    ToolType type_;
    bool isUsing_ = false;
    bool isAlternate_ = false;
};

class AIRadio : public Behaviour<AIRadio, AIToolUser> {
public:
    AIRadio() : Behaviour(ToolType::radio) {}

private:
    void Receive(const Envelope& envelope) override;
};

class AIPhone : public Behaviour<AIPhone, AIToolUser> {
public:
    AIPhone() : Behaviour(ToolType::phone) {}

private:
    void Receive(const Envelope& envelope) override;
};

/// Also tells the brain when the character enters and leaves the dark.
class AIFlashlight : public Behaviour<AIFlashlight, AIToolUser> {
public:
    AIFlashlight() : Behaviour(ToolType::flashlight) {}

private:
    void OnUpdate() override;
    void Receive(const Envelope& envelope) override;
    void ToLight();

    int darkZones_ = 0;
    bool isLit_ = false;
    Ref<Flashlight> light_;
};

}  // namespace zv::Kelvro
