#include "engine/effects/line.h"

#include "engine/render/draw_list.h"

namespace zv {
namespace {

constexpr float kShortestSegment = 1e-4f;
/// A sharp corner is widened by at most this much to keep the strip's width round it.
constexpr float kLongestMitre = 2;
/// Where a strip that turns to the camera passes nearer the lens than this many of its widest widths, it is not drawn,
/// and it is drawn in full from twice as far: a ball flying past the camera would otherwise sweep a wedge over the
/// view. Its widest, since its thin tail spreads as far over the view as its head when it is that near.
constexpr float kLensRoomInWidths = 8;

std::vector<Vec3> Distinct(const std::vector<Vec3>& points) {
    std::vector<Vec3> kept;
    for (const Vec3& point : points) {
        if (IsFinite(point) && (kept.empty() || Distance(point, kept.back()) > kShortestSegment)) kept.push_back(point);
    }
    return kept;
}

/// Across the strip at a point, for a width of 2.
Vec3 Across(const std::vector<Vec3>& points, std::size_t at, Vec3 normal) {
    const auto acrossSegment = [&](std::size_t i) { return Normalized(Cross(normal, points[i + 1] - points[i])); };
    const Vec3 before = acrossSegment(at == 0 ? 0 : at - 1);
    const Vec3 after = acrossSegment(std::min(at, points.size() - 2));
    const Vec3 mitre = Normalized(before + after);
    return mitre / std::max(Dot(mitre, after), 1 / kLongestMitre);
}

}  // namespace

void Ribbon::SubmitStrip(DrawList& list, const std::vector<Vec3>& worldPoints) const {
    const std::vector<Vec3> points = Distinct(worldPoints);
    if (points.size() < 2 || !std::isfinite(startWidth) || !std::isfinite(endWidth)) return;
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + Distance(points[i - 1], points[i]));
    }

    // A level strip lies along the ground, which keeps the lens off it.
    const float lensRoom = level ? 0 : kLensRoomInWidths * std::max(startWidth, endWidth);
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const float share = distances[i] / distances.back();
        const Vec3 normal = level ? kUp : Normalized(list.view().eye - points[i]);
        const Vec3 half = Across(points, i, normal) * (Lerp(startWidth, endWidth, share) / 2);
        const float u = tiled ? distances[i] : share;
        Color color = Lerp(startColor, endColor, share);
        if (lensRoom > 0) color.a *= Clamp01(Distance(points[i], list.view().eye) / lensRoom - 1);
        vertices.push_back({points[i] - half, normal, {u, 0}, color});
        vertices.push_back({points[i] + half, normal, {u, 1}, color});
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
    }
    list.Begin(material.get(), points[points.size() / 2]);
    list.AddTriangles(vertices, indices);
}

void Line::Submit(DrawList& list) const {
    std::vector<Vec3> world = points;
    if (!worldSpace) {
        for (Vec3& point : world) point = object().PointToWorld(point);
    }
    SubmitStrip(list, world);
}

void Trail::Clear() {
    marks_.assign(1, {object().position(), Time::now()});
}

void Trail::OnLateUpdate() {
    const Vec3 position = object().position();
    if (marks_.empty() || Distance(position, marks_.back().position) >= spacing) {
        marks_.push_back({position, Time::now()});
    }
    // One expired mark stays, so that the tail shrinks smoothly towards the next.
    const float expiry = Time::now() - seconds;
    while (marks_.size() > 1 && marks_[1].time <= expiry) marks_.erase(marks_.begin());
    if (marks_.size() == 1 && marks_[0].time < expiry) Clear();
}

std::vector<Vec3> Trail::Points() const {
    std::vector<Vec3> points{object().position()};
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
    if (marks_.size() > 1) {
        const float expired = InverseLerp(marks_[0].time, marks_[1].time, Time::now() - seconds);
        points.back() = Lerp(marks_[0].position, marks_[1].position, expired);
    }
    return points;
}

void Trail::Submit(DrawList& list) const {
    SubmitStrip(list, Points());
}

}  // namespace zv
