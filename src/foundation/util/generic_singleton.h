#pragma once

#include "engine/core/behaviour.h"

namespace zv {

/// The base of a component that lives for the whole run, once: a later copy destroys its own object.
template <class Self>
class GenericSingletonClass : public Behaviour<Self> {
public:
    static inline Ref<Self> instance;

    /// The registered one, else one found in the loaded scenes, else a new one.
    static Ref<Self> Instance() {
        if (!instance) instance = Find<Self>();
        if (!instance) instance = NewObject(Self().type().name)->template Add<Self>();
        return instance;
    }

protected:
    void OnCreate() override {
        KeepAcrossScenes(this->object());
        if (instance && instance != this->self()) {
            Destroy(this->object());
        } else {
            instance = this->self();
        }
    }
};

}  // namespace zv
