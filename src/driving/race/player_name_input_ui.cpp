/*
 * Fits a name tag to its distance from the camera.
 */
#include "driving/race/player_name_input_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/group.h"

namespace qv {

void PlayerName_InputUi::showTo(const Node& camera) {
    constexpr float fullSizeWithin = 14, reach = 48, fadeLength = 10;  ///< Metres.
    constexpr float leastScale = 0.62f;
    const float distance = glm::distance(node().worldPosition(), camera.worldPosition());
    // Full size up to 14 metres, about 0.71 at 28, and never below 0.62. The inner maximum also
    // avoids a division by zero.
    PlayerNameUI->setScale(std::max(std::sqrt(fullSizeWithin / std::max(distance, fullSizeWithin)), leastScale));
    // Opaque up to 38 metres, half faded at 43, gone from 48.
    node().get<Group>()->setAlpha(clamp01((reach - distance) / fadeLength));
    node().get<Canvas>()->order = -1 - static_cast<int>(distance);
}

}  // namespace qv
