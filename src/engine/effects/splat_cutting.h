#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

// The geometry of a splat: finding the surface it lands on and cutting its outline from that surface's triangles.
namespace zv {

class Model;

/// A triangle of a model as it stands in the world.
struct PaintableTriangle {
    std::array<std::uint32_t, 3> vertices;
    std::array<Vec3, 3> corners;
    Vec3 normal;
};

/// Where a splat lies: a disc, and as much again in front of it and behind.
struct SplatFrame {
    Vec3 centre;
    Vec3 normal;
    Vec3 right;
    Vec3 up;
    float radius = 0;
};

/// The part of a splat on one model: convex pieces, each inside one triangle, so they follow it however it bends.
struct SplatPieces {
    struct Piece {
        std::array<std::uint32_t, 3> vertices;
        std::uint32_t cornerCount = 0;
    };
    struct Corner {
        /// The share of each of the triangle's vertices.
        Vec3 weights;
        /// In the splat's picture, 0 to 1.
        Vec2 uv;
    };

    std::vector<Piece> pieces;
    /// Those of each piece in turn.
    std::vector<Corner> corners;
    /// For each corner, the first corner that is the same point of the mesh: one of its vertices, or a point on one of
    /// its edges, which the pieces on either side share. Drawn once, it is transformed once.
    std::vector<std::uint32_t> shared;
};

/// A triangle cut by the eight sides and two ends of a splat.
inline constexpr int kMostPieceCorners = 13;

/// Those with any part within `reach` of the point on each axis.
std::vector<PaintableTriangle> TrianglesNear(const Model& model, Vec3 point, float reach);
/// How far from its centre, on any axis, a splat of that radius can cover.
float SplatReach(float radius);
Vec3 NearestPoint(const PaintableTriangle& triangle, Vec3 point);
SplatPieces Cut(const std::vector<PaintableTriangle>& triangles, const SplatFrame& frame);

}  // namespace zv
