#pragma once

namespace zv::content {

/// "STORY": the manager of a level in the stadium.
void BuildStoryScene();
/// "BOSS": the manager of the roof-top elimination, the gunner's helicopter and the city.
void BuildBossScene();
/// "BUBBLE": the stadium that those scenes, and the team match, merge into. It bakes the navigation mesh as it starts,
/// so the level must be there by then.
void BuildBubbleScene();

/// The `levelHolder`s of the bubble episode's story levels and of the roof-top.
void DefineStoryLevels();

}  // namespace zv::content
