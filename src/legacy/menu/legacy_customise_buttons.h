// The buttons of the older garage's customisation panel: one for each rim, spoiler, horn, light and plate style. Each
// holds only its part's index and its looks, and hands the click to the hub.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

class Menu_GameManager;

/// The tabs, in their order.
namespace customiseTab {
inline constexpr int bodyPaint = 0, rims = 1, suspension = 2, spoiler = 3, horn = 4, rimPaint = 5, camber = 6;
inline constexpr int plate = 7, windowTint = 8, frontLights = 9, rearLights = 10;
inline constexpr int count = 11;
}  // namespace customiseTab

// The codes of the customisation commands. Each tab's manager numbers its steps in its own way.
enum class LegacyCustomizeCommand { Open = 0, Close = 1, Refresh = 2 };
/// Rims, spoilers, horns, front and rear lights.
enum class PartListCommand { Build = 0, Load = 1, Save = 2 };
/// Body paint, rim paint and window tint.
enum class PaintCommand { Save = 1, Load = 2 };
/// Suspension and camber.
enum class AxleCommand { Load = 0, Save = 1 };
enum class PlateCommand { Build = 0, Save = 1, Load = 2 };

/// What a part button shows of its state: its border's tint, and a mark for the part that is fitted or still locked.
struct PartButtonLook {
    bool IsLocked = false;
    Color ActiveColor{1}, DeactiveColor{1}, LockColor{1};
    Ref<Image> Border;
    Ref<Node> ActiveIcon, LockIcon;

    /// Owned or not, and when owned, whether it is the copy's saved part.
    void showState(bool owned, bool saved);
};

class Rims_BtnInput : public Component, public PartButtonLook {
public:
    Ref<Menu_GameManager> hub;
    int CurrentRimBtnID = 0;
    Ref<Image> Rim_Img, RimShadow1_Img, RimShadow2_Img;

    void RimBtnAction();
};

class SpoilersBtn_Input : public Component, public PartButtonLook {
public:
    Ref<Menu_GameManager> hub;
    int CurrentSpoilerBtnID = 0;
    Ref<Image> Spoiler_Img;

    void SpoilerBtnAction();
};

class Horn_BtnInput : public Component, public PartButtonLook {
public:
    Ref<Menu_GameManager> hub;
    int CurrentHornBtnID = 0;
    Ref<Image> Horn_Img;
    Ref<Label> NumberOfHorn_Txt;

    /// Chooses the horn and lets it sound.
    void HornBtnAction();
};

class LightsBtn_Input : public Component, public PartButtonLook {
public:
    Ref<Menu_GameManager> hub;
    bool IsForintLight = true;  ///< Or a rear light.
    int CurrentLight_BtnID = 0;
    Ref<Image> Current_Image, Shadow1_Img, Shadow2_Img;

    void LightsBtnAction();
};

/// A style of number plate. Styles are not owned: a custom one is paid for each time it is fitted.
class PlateBtn_Type : public Component {
public:
    Ref<Menu_GameManager> hub;
    int PlateID = 0;
    Ref<Node> PlateBtn;
    Ref<Image> PlateRaw;  ///< The style's own picture.

    void PlateBtnClick();
};

}  // namespace qv
