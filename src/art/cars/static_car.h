// Cars that are only looked at: parked ones, traffic, and pictures for lists.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/model.h"
#include "engine/render/picture.h"

namespace qv {

struct StaticCarOptions {
    std::optional<Color> paint;  ///< The factory colour if left out.
    bool taxi = false;           ///< Yellow, with a chequered band and a sign on the roof.
};

/// Adds a whole car as one model of two meshes, with fixed wheels and dark windows. All such cars of one model share
/// their draw calls, whatever their colours. Throws FatalError.
Model& addStaticCar(Node& node, std::string_view carId, const StaticCarOptions& options = {});

/// The box round a car's bodywork, from the ground to the roof.
Bounds carBounds(std::string_view carId);

/// A studio picture of the stock car, drawn when it is first shown.
TexturePtr carPicture(std::string_view carId, std::optional<Color> paint = {}, const PictureOptions& options = {});

}  // namespace qv
