#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::content {

/// A rigged serpent rearing out of the ground at its origin, facing +z. No bone is turned in that pose, so a positive
/// pitch bows a spine bone forward and drops the jaw.
struct SerpentModel {
    /// "Serpent", with the skinned "Body" and the bones below it. The body goes on 1 m under the ground.
    Ref<Object> root;
    /// "Spine0" at the ground to "Spine7" at the nape, each the parent of the next.
    std::vector<Ref<Object>> spine;
    /// "Head" on the last spine bone, and on it "Jaw" (wide open at 45) and "Mouth", where the breath comes out along
    /// +z.
    Ref<Object> head;
    Ref<Object> jaw;
    Ref<Object> mouth;
    /// "Tail0" to "Tail3": the tip, which breaks the ground behind and to the right. "Tail0" is a child of the root.
    std::vector<Ref<Object>> tail;
};

/// The boss: a hooded, horned cobra 7.4 tall, whose body is 1.5 across and head 2.4 long.
SerpentModel BuildSerpentBossModel(Ref<Object> parent);
/// The green snake that swallows rivals: the same bones, 4.9 tall, with a head 2 long.
SerpentModel BuildSnakeModel(Ref<Object> parent);

}  // namespace zv::content
