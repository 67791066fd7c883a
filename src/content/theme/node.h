#pragma once

#include <string>

#include "engine/ui/frame.h"

namespace zv::content::theme {

using ui::Edges;
using ui::kBottom, ui::kBottomLeft, ui::kBottomRight, ui::kCentre, ui::kMiddleLeft, ui::kMiddleRight;
using ui::kTop, ui::kTopLeft, ui::kTopRight;

enum class Enter { Pop, Fade, Stamp, FromLeft, FromRight, FromTop, FromBottom };

/// A widget under construction. It converts to a handle to its object, or to the first component of a kind at or below
/// it, so it can be assigned straight to a controller's field.
class Node {
public:
    Node() = default;
    Node(Ref<Object> object) : object_(object) {}

    Object* operator->() const { return &*object_; }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::same_as<T, Object> || std::same_as<T, Entity>) {
            return object_;
        } else {
            return Get<T>();
        }
    }
    template <class T>
    Ref<T> Get() const {
        return object_->GetInTree<T>(Inactive::Include);
    }
    template <class T>
    Ref<T> Add() const {
        return object_->Add<T>();
    }
    Node child(int index) const { return object_->child(index); }
    ui::Frame& frame() const { return *object_->Get<ui::Frame>(); }

    Node Named(std::string name) const;
    /// Starts switched off.
    Node Hidden() const;
    /// Pins that point of the widget to the same point of its parent, moved by `offset` (x right, y up). In a row,
    /// column or grid this takes it out of the flow.
    Node At(Vec2 point, Vec2 offset = {}) const;
    /// Like `At`, but with the widget's middle on the point: for badges on corners.
    Node Over(Vec2 point, Vec2 offset = {}) const;
    Node Sized(float width, float height) const;
    /// Covers the parent but for a margin.
    Node Fill(Edges margin = {}) const;
    /// A strip of the parent's whole width along its top (`kTop`), middle or bottom.
    Node Across(Vec2 point, float height, float sideMargin = 0, float offsetY = 0) const;
    /// Takes a share of the room left in its row or column.
    Node Grow(float share = 1) const;
    /// Degrees, anticlockwise.
    Node Turned(float degrees) const;
    /// Colours its own text or image.
    Node Tinted(Color color) const;
    /// Aligns its own text, or the children of a row, column or grid.
    Node Aligned(Vec2 point) const;
    /// A key that works the control at a desk.
    Node Key(std::string key) const;

    // Real-time animations, restarted whenever the object is switched on. They do not touch its pose.
    Node Enters(Enter how, float delay = 0) const;
    /// Gives each present child an entrance, one after another.
    Node ChildrenEnter(Enter how, float delay = 0, float step = 0.06f) const;
    /// Enters, stays that long, and fades away by itself.
    Node Flashes(Enter how, float staySeconds) const;
    /// Breathes, to mark the main action.
    Node Pulse(float amount = 0.05f) const;
    /// Drifts by that much and back.
    Node Bob(Vec2 by = {0, 10}, float period = 1.6f) const;
    /// Fades half away and back, for prompts.
    Node Blinks(float period = 1.2f) const;
    Node Spins(float degreesPerSecond) const;

private:
    Ref<Object> object_;
};

}  // namespace zv::content::theme
