#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "kit/motor/motor_listeners.h"

namespace zv {
class SkinnedModel;
}

namespace zv::Kelvro {

/// The weights of a face mesh's morphs of the same names.
struct FaceSettings {
    float A = 0;
    float Angry = 0;
    float CloseEyes = 0;
    float E = 0;
    float M = 0;
    float Aim = 0;
    float AngryMouth = 0;
    float Happy = 0;
    float HappyEyes = 0;
    float O = 0;
};

/// Puts a face mesh in these weights at once.
void ShowFace(SkinnedModel& face, const FaceSettings& weights);

/// Blends a character's face between expressions as it zooms, fires and dies.
class CharacterFace : public Behaviour<CharacterFace>,
                      public ICharacterGunListener,
                      public ICharacterZoomListener,
                      public ICharacterHealthListener {
public:
    Ref<Object> Mesh;
    FaceSettings Default, Zoom, Fire, Dead;

    void OnStartGunFire() override { isFiring_ = true; }
    void OnStopGunFire() override { isFiring_ = false; }
    void OnZoom() override { isZoomed_ = true; }
    void OnUnzoom() override { isZoomed_ = false; }
    void OnScope() override {}
    void OnUnscope() override {}
    void OnDead() override { isDead_ = true; }
    void OnResurrect() override { isDead_ = false; }

private:
    void OnUpdate() override;
    const FaceSettings& Wanted() const;

    bool isFiring_ = false;
    bool isZoomed_ = false;
    bool isDead_ = false;
};

/// Outlines a character's body. Several requesters may ask for a colour; the last to ask wins.
class CharacterOutline : public Behaviour<CharacterOutline> {
public:
    Color DefaultColor = kWhite;
    bool DisplayDefault = false;
    float Width = 0.02f;

    void PushColor(Ref<Entity> pusher, Color color);
    void PopColor(Ref<Entity> pusher);

private:
    struct Request {
        Ref<Entity> pusher;
        Color color;
    };

    void OnLateUpdate() override;
    void OnDisable() override { Draw(kClear, 0); }
    void Draw(Color color, float width) const;

    std::vector<Request> requests_;
};

}  // namespace zv::Kelvro
