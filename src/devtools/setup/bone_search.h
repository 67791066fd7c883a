#pragma once

#include "engine/core/object.h"

namespace zv::EditorSetup {

/// The first object of that name in a tree, depth first and starting with the root itself.
inline Ref<Object> SearchHierarchyForBone(Ref<Object> root, std::string_view name) {
    if (!root) return nullptr;
    return root->name() == name ? root : root->FindDescendant(name);
}

}  // namespace zv::EditorSetup
