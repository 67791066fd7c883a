#pragma once

namespace zv {

/// The levels that the game chooses between. The low-end one draws no shadows and leaves edges unsmoothed.
inline constexpr int kStandardQuality = 6;
inline constexpr int kLowEndQuality = 7;

void SetQualityLevel(int level);
int QualityLevel();

}  // namespace zv
