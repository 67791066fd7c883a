/*
 * Registers sounds under names, each with a function that makes its samples. Effects run a `Synth`
 * recipe and are scaled to their peak, while music is read from baked wave files.
 */
#include "content/sounds/sounds.h"

#include <fmt/core.h>

#include "content/sounds/recipes.h"
#include "engine/core/files.h"

namespace zv::content {

// The inner function holds its own copies of `peak` and `recipe`, since it runs after this call
// has returned.
void Effect(std::string name, float peak, std::function<void(Synth&)> recipe) {
    DefineSound(std::move(name), [peak, recipe] {
        Synth synth;
        recipe(synth);
        return synth.Finish(peak);
    });
}

void Effects(const std::string& name, int count, float peak, const std::function<void(Synth&, float)>& recipe) {
    for (int i = 0; i < count; ++i) {
        // Names count from 1 but the recipe gets `i` from 0: "hurt" with a count of 3 gives hurt1
        // to hurt3 with variants 0 to 2.
        Effect(fmt::format("{}{}", name, i + 1), peak,
               [recipe, i](Synth& synth) { recipe(synth, static_cast<float>(i)); });
    }
}

void DefineSounds() {
    for (const char* score : {"menubg", "inagamebg", "bossBg", "win", "defeat", "reward", "unlock", "celebration"}) {
        DefineSound(score, [score] { return ReadWave(BakedPath(fmt::format("music/{}.wav", score))); });
    }
    DefineFightSounds();
    DefineVoiceSounds();
    DefineMenuSounds();
    DefineSetPieceSounds();
}

}  // namespace zv::content
