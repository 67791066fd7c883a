/*
 * Finds a level's holder by template name, and throws an error with both names instead of
 * returning null.
 */
#include "foundation/campaign/level.h"

#include "engine/core/json.h"
#include "engine/core/scenes.h"

namespace zv::LevelSystem {

Ref<Object> Level::LoadHolder() const {
    const Ref<Object> holder = LoadTemplate(levelHolder);
    if (!holder) throw DataError(fmt::format("{}: levelHolder: no template is named \"{}\"", name, levelHolder));
    return holder;
}

}  // namespace zv::LevelSystem
