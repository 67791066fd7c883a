#pragma once

#include "engine/core/behaviour.h"

namespace zv::Kelvro {

/// The base of every brain and AI part: `class AIAim : public Behaviour<AIAim, AIBase>`. The parts of one character
/// talk only through the messages of ai_messages.h, which have all been answered when `Message` returns.
class AIBase : public Component {
public:
    void Message(const zv::Message<>& message) { object().Send(message); }
    template <class Payload>
    void Message(const zv::Message<Payload>& message, const std::type_identity_t<Payload>& value) {
        object().Send(message, value);
    }
};

}  // namespace zv::Kelvro
