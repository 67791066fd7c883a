#pragma once

namespace zv::content {

/// "MATCH3D": a toy box seen from above.
void BuildMatch3DScene();

}  // namespace zv::content
