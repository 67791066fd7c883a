/*
 * Turns box colliders into places a search or a fleeing character can use. `SearchZone` lays a
 * grid over the box's floor, while `FleeZone` times its registered characters and removes those
 * whose time is up. The collider is used unchecked, so each zone's object must have one.
 */
#include "kit/ai/search/zone.h"

#include "engine/physics/collider.h"

namespace zv::Kelvro {
namespace {

/// Where the `index`th of `count` lines lies across a zone; a single one runs through the middle.
float Fraction(int index, int count) {
    return count > 1 ? static_cast<float>(index) / (count - 1) : 0.5f;
}

// Rounds to the nearest count: at a spacing of 3, a length of 7 gives 2 lines and 8 gives 3. A
// tiny zone still gets one.
int LinesAcross(float length, float spacing) {
    return std::max(1, static_cast<int>(length / spacing + 0.5f));
}

}  // namespace

Vec3 Zone::Size() const {
    return 2.0f * object().Get<BoxCollider>()->shape().extents;
}

float Zone::Bottom() const {
    return object().Get<BoxCollider>()->bounds().min.y;
}

Vec3 Zone::FloorPoint(float across, float along) const {
    const Shape box = object().Get<BoxCollider>()->shape();
    // Maps 0 to 1 onto -1 to 1 of the half-size, so 0.25 across lies at -0.5; the -1 picks the
    // bottom face.
    return box.PointToWorld(box.extents * Vec3(2 * across - 1, -1, 2 * along - 1));
}

std::vector<Vec3> SearchZone::Points(float threshold) const {
    const int columns = LinesAcross(Width(), threshold);
    const int rows = LinesAcross(Depth(), threshold);
    std::vector<Vec3> points;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row)
            points.push_back(FloorPoint(Fraction(column, columns), Fraction(row, rows)));
    }
    return points;
}

void FleeZone::Register(Ref<Object> character) {
    // Registering again does not restart the guest's time.
    if (std::ranges::find(guests_, character, &Guest::character) == guests_.end()) guests_.push_back({character});
}

void FleeZone::Unregister(Ref<Object> character) {
    std::erase_if(guests_, [&](const Guest& guest) { return guest.character == character; });
}

void FleeZone::OnUpdate() {
    for (Guest& guest : guests_) guest.time += Time::delta();
    // Loops over a copy, because `Unregister` erases from `guests_`.
    for (const Guest& guest : std::vector(guests_)) {
        if (guest.time < RemoveDelay) continue;
        Unregister(guest.character);
        if (guest.character) IsRemovingByDestroying ? Destroy(guest.character) : guest.character->SetActive(false);
    }
}

}  // namespace zv::Kelvro
