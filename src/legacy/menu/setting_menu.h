// The older garage's settings and support panel. It lives with the garage scene, loads and applies the stored settings
// when the scene starts and whenever it opens, and holds the support links, the rating dialog and the gift codes.
// Its rows and their handlers are the ones the older drive's panel has too.
#pragma once

#include "foundation/online/gift_code_exchange.h"
#include "legacy/menu/legacy_settings_panel.h"

namespace qv {

class Menu_GameManager;

enum class LegacyRateCommand { Open = 0, Close = 1, Rate = 2 };
enum class GiftDialogCommand { Open = 0, Close = 1 };

/// The tabs, in order; the gift codes have one of their own.
namespace legacySettingsTab {
constexpr int gameplay = 0, graphics = 1, controls = 2, audio = 3, giftCode = 4, support = 5;
}

class Setting_Menu : public LegacySettingsPanel {
public:
    Ref<Menu_GameManager> MGameManager_Script;

    InSlider TrafficDensity_Type;

    Ref<GiftCodeExchange> giftCodes;  ///< Holds the field that the code is typed into.
    Ref<Label> MyGiftCollect_Txt;

    void Setting_Manager(LegacySettingsCommand ID);

    /// Reads its slider.
    void TrafficDensityType_Slider();

    void RateUs(LegacyRateCommand ID);

    void Check_GiftCode();
    void Collect_GiftCode();
    void CollectGiftDialog(GiftDialogCommand ID);

    void onStart() override;

private:
    void loadOwnGameplayRows() override;
    void listenToGiftCodes();
    void grant(const GiftCode& gift);
    /// What the reward dialog shows.
    std::optional<GiftCode> found_;
};

}  // namespace qv
