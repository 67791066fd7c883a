#pragma once

#include <vector>

#include "engine/render/resources.h"
#include "engine/ui/sprite.h"

namespace zv::content::theme {

/// Every outline is this colour.
inline constexpr Color kInk = Rgb(0x1a1245);
inline constexpr Color kMagenta = Rgb(0xff2e9a);
inline constexpr Color kCyan = Rgb(0x19d3ff);
inline constexpr Color kLime = Rgb(0x9be81e);
inline constexpr Color kOrange = Rgb(0xff9a1f);
inline constexpr Color kGold = Rgb(0xffdf3d);
inline constexpr Color kRed = Rgb(0xff4558);
/// For secondary text on a panel.
inline constexpr Color kPale = Rgb(0xcfd8ff);

/// A radius that makes a pill or a disc of any box.
inline constexpr float kRound = 1000;

constexpr Color Faded(Color color, float alpha) {
    return {color.x, color.y, color.z, alpha};
}

/// Lime is the one main action of a screen, gold costs an advert or coins, blue is any other action, red leaves or
/// refuses, slate is locked or plays down.
enum class Tone { Lime, Gold, Blue, Magenta, Purple, Orange, Red, Slate };

/// The tone's middle colour.
Color ColorOf(Tone tone);

// Shapes, for images that code swaps. Each call with the same tone gives an equal sprite.
ui::Sprite ButtonShape(Tone tone);
ui::Sprite RoundButtonShape(Tone tone);
ui::Sprite CardShape(Tone tone);
/// A small flat pill.
ui::Sprite TagShape(Tone tone);
/// What fills a bar.
ui::Sprite FillShape(Tone tone);
ui::Sprite PanelShape();
/// A dark hollow in a panel, or a dark plate over a scene.
ui::Sprite WellShape();
ui::Sprite TrackShape();
/// A glowing rim just outside a card.
ui::Sprite SelectionShape();

/// White symbols with an ink outline.
enum class Symbol {
    Advert,
    Back,
    Bolt,
    Bug,
    Calendar,
    Cart,
    Check,
    Clock,
    Close,
    Crouch,
    Crown,
    Down,
    Exit,
    Fire,
    Flag,
    Forward,
    Games,
    Gift,
    Grenade,
    Heart,
    Help,
    Hero,
    Home,
    Info,
    Jump,
    Left,
    Lock,
    Map,
    Marker,
    Mask,
    Music,
    Parachute,
    Pause,
    Plane,
    Play,
    Plus,
    Reload,
    Retry,
    Right,
    Run,
    Settings,
    Shield,
    Skip,
    Snowflake,
    Sound,
    SoundOff,
    Star,
    Swap,
    Target,
    Team,
    Trophy,
    Up,
    Vibrate,
    Warning,
    Zoom
};

ui::Sprite SpriteOf(Symbol symbol);

/// Pictures in full colour, but for the last few, which are white for tinting.
enum class Art {
    Coin,
    Coins,
    Pallet,
    Pallets,
    Star,
    StarEmpty,
    Gift,
    Trophy,
    Padlock,
    HealthKit,
    Finger,
    Logo,
    Scope,
    CrosshairDefault,
    CrosshairPistol,
    CrosshairRifle,
    Splat1,
    Splat2,
    Splat3,
    Drips,
    Rays,
    Glow,
    /// A banner's cloth.
    Ribbon
};

ui::Sprite SpriteOf(Art art);

/// The pictures of every `Symbol` and `Art` that is drawn rather than lettered. They are kept once loaded.
std::vector<TexturePtr> DrawnPictures();

/// A symbol, a piece of art or any other sprite, wherever a builder takes a picture.
struct AnySprite : ui::Sprite {
    AnySprite(ui::Sprite sprite = {}) : Sprite(std::move(sprite)) {}
    AnySprite(theme::Symbol symbol) : Sprite(SpriteOf(symbol)) {}
    AnySprite(Art art) : Sprite(SpriteOf(art)) {}
};

}  // namespace zv::content::theme
