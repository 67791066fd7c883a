#pragma once

#include <string>

#include "content/theme/node.h"
#include "content/theme/style.h"
#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite.h"

namespace zv::content::theme {

/// `Dim` darkens what lies behind and `Clear` shows it as it is; all but `None` keep touches from it.
enum class Backdrop { Arena, Blue, Purple, Orange, Night, Dim, Clear, None };

/// Empty for those that are no picture.
ui::Sprite PictureOf(Backdrop backdrop);

// Canvas orders.
inline constexpr int kHudOrder = 0;
inline constexpr int kMenuOrder = 10;
inline constexpr int kPopupOrder = 20;
/// What the player must learn of their save, in front of every screen but an advert.
inline constexpr int kNoticeOrder = 50;

struct Page {
    /// The canvas, which also draws the backdrop. Children: 0 body.
    Node root;
    /// Keeps clear of the advert banner. Put the controls here.
    Node body;
};

/// An overlay canvas. Without a parent it is a template: switch it off, or `Place` it, as its user expects.
Page Screen(std::string name, Backdrop backdrop, Ref<Object> parent = {});
/// A dimmed screen in front of the menus and their models.
Page Popup(std::string name, Ref<Object> parent = {});
/// A screen behind the menus that lets touches through.
Page Hud(std::string name, Ref<Object> parent = {});
/// Covers the whole screen from anywhere in a page, for a curtain or a dialog inside a menu. It has no children.
Node Curtain(Node parent, Backdrop backdrop);

struct DialogParts {
    /// Children: 0 heading, 1 body.
    Node panel;
    Node title;
    /// The room under the heading: 56 narrower and 128 lower than the panel.
    Node body;
};

/// A centred panel with a dripping heading, which pops in.
DialogParts Dialog(Node parent, std::string title, Vec2 size, Tone tone = Tone::Magenta);
/// A red cross on the top right corner of a panel.
Node CloseButton(Node panel, Handler<> onClick);

/// The height that `TopBar` and `Wallet` take at the top of a page.
inline constexpr float kHeaderHeight = 104;

struct TopBarParts {
    Node root;
    /// Not made when there is no handler.
    Node back;
    Node title;
};

/// A back button and a title at the top left.
TopBarParts TopBar(Node body, std::string title, Handler<> onBack = {});

struct WalletParts {
    /// A row; more may be appended, such as a settings button.
    Node root;
    Node coinsLabel;
    Node palletsLabel;
};

/// The coin and pallet counts at the top right, which keep themselves current. A handler adds a plus button.
WalletParts Wallet(Node body, Handler<> onMoreCoins = {}, Handler<> onMorePallets = {});

Node Logo(Node parent, float width);

struct StandParts {
    /// Place this like any widget.
    Node root;
    /// Parent models to this: it is in metres, with its origin at the middle of the root's lower edge, and turned so
    /// that +z faces the viewer.
    Ref<Object> stage;
};

/// A place for live models on a camera canvas, `height` units high, in which `metres` just fit.
StandParts ModelStand(Node parent, float height, float metres);
/// A group that covers its parent and is drawn in front of the page's models, for labels, buttons and curtains.
Node InFrontOfModels(Node parent);

}  // namespace zv::content::theme
