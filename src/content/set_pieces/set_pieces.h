#pragma once

namespace zv::Vantor {
class LevelMode;
}

// How beaten rivals leave the field. Each pool fills when the mode raises `prepareSetPieces`.
namespace zv::content {

void AddBalloonEscapes(Vantor::LevelMode& mode);
/// For cover levels.
void AddSnakes(Vantor::LevelMode& mode);

}  // namespace zv::content
