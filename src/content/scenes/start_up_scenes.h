#pragma once

namespace zv::content {

void BuildConsentScene();
/// Also brings up the persistent managers, the first time.
void BuildLoadingScene();
void BuildUIScene();

/// Everything that lives for the whole run. Call it once, from a scene's builder. A broken content file is logged by
/// name and field, and ends the game.
void BuildPersistentManagers();

}  // namespace zv::content
