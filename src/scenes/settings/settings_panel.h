// The settings panel with its rating popup.
#pragma once

namespace qv {

class Node;

/// Built once, in the boot scene, after the audio manager.
void buildSettingsPanel(Node& scene);

}  // namespace qv
