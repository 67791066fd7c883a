#pragma once

namespace zv::content {

void BuildMazeScene();
/// The maze itself, which the scene above loads once it knows its level.
void BuildMazeEnvScene();
/// The `levelHolder` of each maze level.
void DefineMazeLevels();

}  // namespace zv::content
