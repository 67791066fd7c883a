#pragma once

// The vocabulary that every screen is written in. A screen is laid out for 1280 x 720 units with y up; on other shapes
// it gains width (to 1680 at 21:9) or height (to 960 at 4:3) and never loses any, so pin things to edges or the centre.
//
//     const Page page = Popup("Pause");
//     const auto menu = page.root.Add<PauseMenuController>();
//     const Node column = Column(Dialog(page.body, "PAUSED", {520, 420}).body).Fill();
//     Button(column, "RESUME", Tone::Lime, HANDLER(menu, btnResumeOnClick)).Pulse();
//     menu->lblCoins = Label(column, "0");
//     return page.root;
//
// A builder appends one child to its parent, and has no children itself but those its comment lists.
#include "content/theme/controls.h"
#include "content/theme/node.h"
#include "content/theme/pieces.h"
#include "content/theme/play_controls.h"
#include "content/theme/screens.h"
#include "content/theme/style.h"
