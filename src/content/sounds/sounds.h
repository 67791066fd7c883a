#pragma once

namespace zv::content {

/// Defines every sound and piece of music for `LoadSound`. Each is made when it is first loaded.
void DefineSounds();

}  // namespace zv::content
