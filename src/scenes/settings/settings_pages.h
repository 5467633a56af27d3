// The pages of the settings panel.
#pragma once

namespace qv {

class Node;
class SettingMenu_M;

/// Makes each page under `pages`, and adds its tab to the menu's list.
void buildSettingsPages(Node& pages, SettingMenu_M& menu);

}  // namespace qv
