#pragma once

#include <string_view>
#include <type_traits>

namespace zv {

/// A message that `Object::Send` hands to every component of an object. Declare each once, with its payload:
/// `inline constexpr Message<Vec3> ToRunTo{"ToRunTo"};`. Its address is its identity, so pass it by reference.
template <class Payload = void>
struct Message {
    constexpr explicit Message(std::string_view name) : name(name) {}
    Message(const Message&) = delete;

    std::string_view name;
};

/// A message on its way. A component lists what it answers:
///
///     void Mover::Receive(const Envelope& envelope) {
///         envelope.Deliver(msg::ToRunTo, this, &Mover::ToRunTo);
///         envelope.Deliver(msg::ToStopMoving, this, &Mover::ToStopMoving);
///     }
class Envelope {
public:
    explicit Envelope(const Message<>& message) : message_(&message) {}
    template <class Payload>
    Envelope(const Message<Payload>& message, const Payload& payload) : message_(&message), payload_(&payload) {}

    template <class Payload>
    bool Is(const Message<Payload>& message) const {
        return message_ == &message;
    }

    /// The payload if this is that message, else null.
    template <class Payload>
    const Payload* Open(const Message<Payload>& message) const {
        return Is(message) ? static_cast<const Payload*>(payload_) : nullptr;
    }

    /// Calls the method if this is that message. The method may leave out the payload.
    template <class Payload, class Receiver, class Method>
    void Deliver(const Message<Payload>& message, Receiver* receiver, Method method) const {
        if (!Is(message)) return;
        if constexpr (std::is_invocable_v<Method, Receiver*>) {
            (receiver->*method)();
        } else {
            (receiver->*method)(*static_cast<const Payload*>(payload_));
        }
    }

private:
    const void* message_;
    const void* payload_ = nullptr;
};

}  // namespace zv
