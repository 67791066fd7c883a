/*
 * Models the helicopter, the jet and the paint bomb out of simple solids. The shape functions only
 * return geometry; the builders turn it into meshes on their first call and share those meshes
 * between later models. The helicopter is split into several objects, so that its rotors, rope and
 * seat can move apart from the airframe, while the jet is a single mesh. A few positions at the
 * top are used both for modelling parts and for placing the objects that must meet them.
 */
#include "content/props/aircraft.h"

#include "content/modelling/meshing.h"
#include "content/modelling/primitives.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/render/model.h"

namespace zv::content {
namespace {

constexpr Color kOrange = Rgb(0xff8a1e), kBlue = Rgb(0x2f7bff), kChalk = Rgb(0xfafaff), kInk = Rgb(0x3a3e5a);
constexpr Color kSteel = Rgb(0xaab6d0), kGlass = Rgb(0x2f9fe0), kGleam = Rgb(0xc8f4ff), kMagenta = Rgb(0xff2d95);

// The hull cuts, door frames, cabin floor and seat take their places from these. The bulkheads do
// not: they stand at z = -1 and 1, so a wider door would need them moved as well.
constexpr float kFloorHeight = 0.8f, kRoofHeight = 2.95f, kDoorHalfWidth = 0.9f;
constexpr Vec3 kMast{0, 4.15f, -0.2f}, kTailHub{0.3f, 3.35f, -6.05f}, kWinch{1.75f, 3.1f, 0};

/// Turns its object steadily about its own y axis.
class Propeller : public Behaviour<Propeller> {
public:
    float degreesPerSecond = 0;

private:
    void OnUpdate() override {
        // Scaling by the frame time keeps the speed the same at any frame rate. The step is
        // multiplied on the right, so it turns about the object's own axis even when that is
        // tilted. Normalizing keeps rounding errors from building up over many frames.
        const Quat step = AngleAxis(degreesPerSecond * Time::delta(), kUp);
        object().SetLocalRotation(glm::normalize(object().localRotation() * step));
    }
};

/// A view from above, as (x, z) points, given a thickness.
Shape Wing(std::vector<Vec2> outline, float thickness) {
    return Extrude(std::move(outline), thickness, thickness * 0.35f).Turned({90, 0, 0});
}

Shape Cabin() {
    const Shape hull = Pillow({2.6f, 5.0f, 2.95f}, 0.32f, 20).Along(kForward).At({0, 1.92f, 0});
    const Shape painted = hull.Painted(kOrange).Banded(kUp, 0, 1.15f, kChalk).Banded(kUp, 1.15f, 1.35f, kBlue);
    // Only this slice, z from -0.9 to 0.9, loses its walls between floor and roof. The nose and
    // tail are added back whole, which leaves a doorway on both sides.
    const Shape middle = painted.Clipped({0, 0, -kDoorHalfWidth}, kForward).Clipped({0, 0, kDoorHalfWidth}, -kForward);
    Shape cabin = painted.Clipped({0, 0, kDoorHalfWidth}, kForward) +
                  painted.Clipped({0, 0, -kDoorHalfWidth}, -kForward) + middle.Clipped({0, kRoofHeight, 0}, kUp) +
                  middle.Clipped({0, kFloorHeight, 0}, -kUp);
    // The lining is the shell itself, turned inside out so that it shows from within. It has to be
    // copied before the bulkheads and floor are added, or they would be doubled too.
    cabin += cabin.Clipped({0, 0, -2}, kForward).Clipped({0, 0, 2}, -kForward).Inverted().Painted(kInk);
    cabin += Pillow({2.42f, 2.72f, 0.1f}, 0.32f, 16).At({0, 1.92f, -1}).Repeated(2, {0, 0, 2}).Painted(0x596089);
    cabin += RoundedBox({2.4f, 0.14f, 1.95f}, 0.05f).At({0, kFloorHeight - 0.07f, 0}).Painted(kSteel);

    // The windscreen is a piece of the hull made 1.2% larger, so that it lies just outside the
    // paint. The hull is centred on the origin for the scaling, since otherwise it would also
    // shift upwards.
    const Shape screen = hull.At({0, -1.92f, 0})
                             .Scaled(1.012f)
                             .At({0, 1.92f, 0})
                             .Clipped({0, 0, 1.25f}, kForward)
                             .Clipped({0, 1.7f, 0}, kUp)
                             .Clipped({0, 3.0f, 0}, -kUp);
    cabin += screen.Graded(kGlass, kGleam).Banded(kRight, -0.05f, 0.05f, kChalk);
    const Shape post = Tube({{{0.98f, kFloorHeight, 0}, 0.075f},
                             {{1.24f, 1.4f, 0}, 0.075f},
                             {{1.24f, 2.4f, 0}, 0.075f},
                             {{1.02f, kRoofHeight, 0}, 0.075f}},
                            6, 2);
    const Shape lintel = Capsule({1.03f, kRoofHeight, -0.9f}, {1.03f, kRoofHeight, 0.9f}, 0.085f, 0.085f, 6);
    return cabin +
           (post.At({0, 0, -kDoorHalfWidth}).Repeated(2, {0, 0, 2 * kDoorHalfWidth}) + lintel).Painted(kChalk).Paired();
}

Shape Helicopter() {
    Shape body = Cabin() + Ball(0.2f, 8).At({0, 1.3f, 2.3f}).Painted(0xffe66b);
    // The boom starts at z = -1.9, inside the hull that reaches back to -2.5, so the joint is
    // hidden. A last radius of 0 closes the tip.
    body += Tube({{{0, 2.25f, -1.9f}, 0.85f},
                  {{0, 2.45f, -3.3f}, 0.42f},
                  {{0, 2.7f, -5.9f}, 0.22f},
                  {{0, 2.72f, -6.15f}, 0}},
                 10)
                .Painted(kOrange)
                .Banded(kForward, -4.9f, -4.5f, kChalk)
                .Banded(kForward, -4.3f, -4.1f, kChalk);
    // These points are (z, y), the fin seen from the side.
    body += ExtrudeSide({{-5.3f, 2.7f}, {-5.95f, 3.85f}, {-6.5f, 3.9f}, {-6.2f, 2.7f}, {-6.35f, 2.05f}, {-5.95f, 2.1f}},
                        0.2f, 0.07f)
                .Painted(kBlue);
    body += Wing({{-1.1f, -5.4f}, {0, -4.95f}, {1.1f, -5.4f}, {1.1f, -5.75f}, {-1.1f, -5.75f}}, 0.12f)
                .At({0, 2.66f, 0})
                .Painted(kBlue);
    body += Pillow({1.3f, 0.85f, 2.5f}, 0.3f, 12).At({0, 3.4f, -0.5f}).Painted(kBlue) +
            Rod({0, 3.6f, kMast.z}, kMast, 0.13f, 8).Painted(kSteel);
    body += Rod({0.5f, 3.4f, -1.2f}, {0.7f, 3.5f, -2}, 0.17f, 8).Painted(kInk).Paired();
    body += (Rod({0.4f, 3.35f, 0}, kWinch + kUp * 0.12f, 0.06f) + Cylinder(0.16f, 0.2f, 8).Along(kForward).At(kWinch))
                .Painted(kInk);

    // The tube's radius equals its height, 0.09, so the skid just touches y = 0, the ground. Both
    // ends shrink to 0 to close it.
    Shape skid = Tube({{{1.25f, 0.09f, -1.9f}, 0},
                       {{1.25f, 0.09f, -1.8f}, 0.09f},
                       {{1.25f, 0.09f, 1.5f}, 0.09f},
                       {{1.25f, 0.17f, 1.9f}, 0.09f},
                       {{1.25f, 0.42f, 2.15f}, 0.09f},
                       {{1.25f, 0.48f, 2.2f}, 0}});
    skid += Rod({1.25f, 0.1f, -1.15f}, {0.7f, 0.85f, -1.1f}, 0.07f).Repeated(2, {0, 0, 2.25f});
    return (body + skid.Painted(kInk).Paired()).Shaded(0.3f, 0.3f);
}

Shape Rotor(int blades, float radius, float width) {
    // The blade is moved out by half its length, so its root lies on the axis that Around copies
    // it about.
    const Shape blade = RoundedBox({radius, width * 0.16f, width}, width).Turned({8, 0, 0}).At({radius / 2, 0, 0});
    return blade.Painted(kInk).Banded(kRight, radius * 0.8f, radius * 0.92f, Rgb(0xffd93d)).Around(blades) +
           Egg(Vec3(0.9f, 0.5f, 0.9f) * width, 8).Painted(kChalk);
}

Ref<Object> AddPropeller(Ref<Object> parent, std::string name, MeshPtr mesh, Vec3 hub, float degreesPerSecond) {
    const Ref<Object> propeller = AddModel(parent, std::move(name), mesh, Vinyl(), hub)->object();
    propeller->Add<Propeller>()->degreesPerSecond = degreesPerSecond;
    return propeller;
}

Shape PaintBomb() {
    const Shape shell =
        Lathe({{0, -0.5f}, {0.1f, -0.45f}, {0.25f, 0.05f}, {0.26f, 0.3f}, {0.17f, 0.52f}, {0, 0.6f}}, 10, 180);
    const Shape fin = Extrude({{0.1f, -0.15f}, {0.3f, -0.4f}, {0.3f, -0.6f}, {0.05f, -0.48f}}, 0.04f);
    return (shell.Painted(kMagenta).Banded(kUp, 0.12f, 0.24f, kChalk) + fin.Around(4).Painted(0xffd93d))
        .Along(kForward);
}

Shape Jet() {
    // The fuselage is turned on an upright axis, so y runs along its length until Along lays it
    // down. The nose and tail bands must therefore come before Along.
    Shape jet =
        Lathe({{0, -2.7f}, {0.5f, -2.9f}, {0.72f, -1.5f}, {0.8f, 0.3f}, {0.66f, 1.9f}, {0.36f, 3}, {0, 3.6f}}, 14, 70)
            .Painted(kChalk)
            .Banded(kUp, 2.7f, 4, kOrange)
            .Banded(kUp, -3, -2.5f, kInk)
            .Along(kForward);
    jet += Egg({0.48f, 0.55f, 1.15f}).At({0, 0.55f, 1.3f}).Graded(kGlass * Color(0.5f, 0.5f, 0.8f, 1), kGleam);
    jet += ExtrudeSide({{-1.1f, 0.6f}, {-2.6f, 2.1f}, {-3.25f, 2.1f}, {-2.7f, 0.4f}}, 0.2f, 0.07f)
               .Painted(kBlue)
               .Banded(kUp, 1.45f, 1.75f, kOrange);

    Shape side = Wing({{0.5f, 0.75f}, {3.2f, -0.9f}, {3.2f, -1.7f}, {0.5f, -1.3f}}, 0.22f)
                     .Painted(kBlue)
                     .Banded(kRight, 2.3f, 2.65f, kChalk)
                     .Banded(kRight, 2.65f, 4, kOrange)
                     .At({0, -0.15f, 0});
    side +=
        Wing({{0.4f, -1.9f}, {1.7f, -2.9f}, {1.7f, -3.35f}, {0.4f, -2.85f}}, 0.14f).At({0, 0.15f, 0}).Painted(kBlue);
    // After the rim at 0.9 the profile runs back to 0.6 on the axis, which hollows the intake. The
    // dark band starts at 0.59 to take in all of that hollow.
    side += Lathe({{0, -1.4f}, {0.3f, -1.5f}, {0.42f, -0.3f}, {0.4f, 0.9f}, {0.3f, 0.9f}, {0, 0.6f}}, 10)
                .Painted(kOrange)
                .Banded(kUp, 0.59f, 1, kInk)
                .Along(kForward)
                .At({0.9f, -0.3f, 0});
    side += PaintBomb().At({1.9f, -0.5f, -0.4f});
    return (jet + side.Paired()).Shaded(0.3f, 0.3f);
}

}  // namespace

HelicopterModel BuildHelicopterModel(Ref<Object> parent) {
    static const MeshPtr kBody = ToMesh(Helicopter());
    static const MeshPtr kRotor = ToMesh(Rotor(4, 4.2f, 0.42f)), kTailRotor = ToMesh(Rotor(3, 0.8f, 0.2f));
    // The rod starts at the origin and runs down, so stretching it in y moves only the lower end
    // and leaves the top on the winch.
    static const MeshPtr kRope = ToMesh(Rod({}, -kUp, 0.035f).Painted(0xe8c88a));

    HelicopterModel model;
    model.root = AddModel(parent, "Airframe", kBody, Vinyl())->object();
    model.rotor = AddPropeller(model.root, "Rotor", kRotor, kMast, 1100);
    model.tailRotor = AddPropeller(model.root, "TailRotor", kTailRotor, kTailHub, 1500);
    // Tips the spin axis sideways. Propeller adds its steps to this rotation rather than replacing
    // it, so setting it once is enough.
    model.tailRotor->SetLocalRotation(RotationBetween(kUp, kRight));
    model.rope = AddModel(model.root, "Rope", kRope, Matte(), kWinch)->object();
    model.seat = NewObject("Seat", model.root, {0.3f, kFloorHeight, 0});
    model.seat->SetLocalRotation(Euler(0, 90, 0));
    return model;
}

Ref<Object> BuildJetModel(Ref<Object> parent) {
    // The bombs under the wings are part of this mesh, so they cannot be hidden or released on
    // their own.
    static const MeshPtr kMesh = ToMesh(Jet());
    return AddModel(parent, "Jet", kMesh, Vinyl())->object();
}

Ref<Object> BuildPaintBombModel(Ref<Object> parent) {
    static const MeshPtr kMesh = ToMesh(PaintBomb());
    return AddModel(parent, "PaintBomb", kMesh, Vinyl())->object();
}

}  // namespace zv::content
