// Where the parts of the box-opening dialog stand as it plays, and where they wait. The dialog's builder lays the
// parts out round these places and the opening moves them between them, so a place changed here changes on the
// screen. Anchored positions in canvas units, from the middle of the screen; the box's picture and its title are
// within the box.
#pragma once

#include "foundation/travel.h"

namespace qv {

struct BoxOpeningPlaces {
    Vec2 box{0, 0};          ///< While it waits to be opened.
    Vec2 boxOpened{311, 0};  ///< Beside the cards.
    Vec2 boxGone{-800, 0};   ///< Where it leaves for as the dialog closes.
    Vec2 picture{20, 8.76f};
    Vec2 title{-6.1f, -66};
    /// The list of cards, which comes in from the left as the box opens.
    Travel cards{{310, 0}, {-460, 0}};
    Vec2 cardsGone{-510, 0};
};

}  // namespace qv
