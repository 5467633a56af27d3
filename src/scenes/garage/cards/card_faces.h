// Builds the front of a collectable card.
//
//     CardFace& face = cardFace(tile, "face", 1.5f);
//     face.show(*cardCatalogue().find("NosRed"));
#pragma once

#include "garage/cards/card_face.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/placing.h"

namespace qv {

constexpr Vec2 cardFaceSize{72, 100};
constexpr std::array statIcons{icons::engine, icons::gearbox, icons::brake, icons::weight};

/// In the middle of its parent, `zoom` times cardFaceSize. It can be placed elsewhere, at that size.
CardFace& cardFace(kit::Element parent, std::string name, float zoom = 1);
/// A square one that fills a station or a slot: the picture, the stars and the percentage, without the name.
CardFace& smallCardFace(kit::Element parent, std::string name);
/// The back of a card, white: it takes the colour of its group.
Sprite cardBack();

}  // namespace qv
