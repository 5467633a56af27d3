// The older garage's customisation panel: opening and closing it, its eleven tabs with the camera that goes to each,
// the refresh that dresses the copy on show in its saved look, and buying what a tab shows.
#include "foundation/audio/audio_manager.h"
#include "foundation/car/car_db_input.h"
#include "foundation/culture.h"
#include "foundation/keys.h"
#include "legacy/menu/legacy_customise_prices.h"
#include "legacy/menu/legacy_texts.h"
#include "legacy/menu/menu_animation_manager.h"
#include "legacy/menu/menu_game_manager.h"
#include "legacy/menu/notification_manager.h"

namespace qv {
namespace {

constexpr float tabViewDistance = 6.5f;  ///< Metres from the car.
constexpr Seconds tabViewTravel = 0.8s;

bool anyEmpty(std::initializer_list<Ref<TextField>> fields) {
    return std::ranges::any_of(fields, [](const Ref<TextField>& field) { return field->text().empty(); });
}

}  // namespace

void Menu_GameManager::CarsCutomizeManager(LegacyCustomizeCommand _ID) {
    switch (_ID) {
        case LegacyCustomizeCommand::Open:
            if (!Current_Car) return NotificationM_Script->warn(texts::legacy::chooseACarToCustomise);
            hideCustomizeBuy();
            MAnimM_Script->CarsCustomizeMenuEnter();
            return CarsCutomizeTabManager(customiseTab::bodyPaint);
        case LegacyCustomizeCommand::Close:
            MAnimM_Script->CarsCustomizeMenuExit();
            playSfx(sfx::buttonClickBack);
            CarsCutomizeManager(LegacyCustomizeCommand::Refresh);
            return CameraM_Controller->ResetCamera();
        case LegacyCustomizeCommand::Refresh:
            if (!Current_Car) return;
            CarBodyColor_CutomizeManager(PaintCommand::Load);
            CarRims_CutomizeManager(PartListCommand::Build);
            CarRims_CutomizeManager(PartListCommand::Load);
            CarSuspentionManager(AxleCommand::Load);
            CarSpoiler_CutomizeManager(PartListCommand::Build);
            CarSpoiler_CutomizeManager(PartListCommand::Load);
            CarHorn_CutomizeManager(PartListCommand::Build);
            CarHorn_CutomizeManager(PartListCommand::Load);
            CarRimColor_CutomizeManager(PaintCommand::Load);
            CarCamberManager(AxleCommand::Load);
            CarPlateManager(PlateCommand::Build);
            CarPlateManager(PlateCommand::Load);
            CarWindowColor_CutomizeManager(PaintCommand::Load);
            CarFrontLight_CutomizeManager(PartListCommand::Build);
            CarFrontLight_CutomizeManager(PartListCommand::Load);
            CarRearLight_CutomizeManager(PartListCommand::Build);
            CarRearLight_CutomizeManager(PartListCommand::Load);
            return;
    }
}

void Menu_GameManager::CarsCutomizeTabManager(int _TabID) {
    if (_TabID < 0 || _TabID >= std::ssize(CarCustomize_AllMenu)) return;
    playSfx(sfx::buttonClick);
    hideCustomizeBuy();
    CurrentCutomize_TabID = _TabID;
    for (int tab = 0; tab < std::ssize(CarCustomize_AllMenu); ++tab) CarCustomize_AllMenu[tab]->setShown(tab == _TabID);
    for (int tab = 0; tab < std::ssize(CarCustomize_AllTabBtn); ++tab)
        CarCustomize_AllTabBtn[tab]->node().get<Image>()->setColor(tab == _TabID ? TabBtn_SelectedColor
                                                                                 : TabBtn_DefaultColor);
    if (_TabID < std::ssize(ListCustomizeCamPos)) {
        const Node& view = *ListCustomizeCamPos[_TabID];
        CameraM_Controller->SetCameraPosition(view.worldPosition(), toEuler(view.worldRotation()), tabViewDistance,
                                              tabViewTravel, true, CameraM_Controller->DefaultCamSetup._FieldOfView);
    }
    CarsCutomizeManager(LegacyCustomizeCommand::Refresh);
}

void Menu_GameManager::CarsCutomize_BuyBtn() {
    if (!Current_Car) return;
    const CarDB_Input& car = *Current_Car;
    const auto buy = [this](int price, std::string_view sound, const std::function<void()>& save) {
        if (prefs().get(keys::legacyCoins) < price) return refuse(texts::legacy::notEnoughCoinsToCustomise);
        AddOrReduce_QvCoin(price, false);
        save();
        playSfx(sound);
    };
    using namespace customiseTab;
    switch (CurrentCutomize_TabID) {
        case bodyPaint:
            return buy(car.PaintPrice, sfx::carPainting, [this] { CarBodyColor_CutomizeManager(PaintCommand::Save); });
        case rims:
            return buy(priceOf(car.Rims_Price, car.CurrentRimActiveID), sfx::carRimChange,
                       [this] { CarRims_CutomizeManager(PartListCommand::Save); });
        case suspension:
            return buy(car.SuspensionPrice, sfx::carSuspension, [this] { CarSuspentionManager(AxleCommand::Save); });
        case spoiler:
            return buy(priceOf(car.SpoilerSPrice, car.CurrentSpoilerActiveID), sfx::carSpoiler,
                       [this] { CarSpoiler_CutomizeManager(PartListCommand::Save); });
        case horn:
            return buy(priceOf(car.HornSPrice, car.CurrentHornActiveID), sfx::itemPurchased,
                       [this] { CarHorn_CutomizeManager(PartListCommand::Save); });
        case rimPaint:
            return buy(car.RimPaintPrice, sfx::carPainting,
                       [this] { CarRimColor_CutomizeManager(PaintCommand::Save); });
        case camber: return buy(car.CamberPrice, sfx::carSuspension, [this] { CarCamberManager(AxleCommand::Save); });
        case plate: {
            if (anyEmpty({_2NumInputField, _CityCharInputField, _3NumInputField, _CityNumInputField}))
                return refuse(texts::completeThePlate);
            // Its sound comes first.
            if (prefs().get(keys::legacyCoins) < platePrice(car))
                return refuse(texts::legacy::notEnoughCoinsToCustomise);
            AddOrReduce_QvCoin(platePrice(car), false);
            playSfx(sfx::carSuspension);
            return CarPlateManager(PlateCommand::Save);
        }
        case windowTint:
            return buy(car.WindowPaintPrice, sfx::carPainting,
                       [this] { CarWindowColor_CutomizeManager(PaintCommand::Save); });
        case frontLights:
            return buy(lightPrice(car.FrontCustom_Lights, car.Current_FLight_ActiveID), sfx::carSpoiler,
                       [this] { CarFrontLight_CutomizeManager(PartListCommand::Save); });
        case rearLights:
            return buy(lightPrice(car.RearCustom_Lights, car.Current_RLight_ActiveID), sfx::carSpoiler,
                       [this] { CarRearLight_CutomizeManager(PartListCommand::Save); });
        default: return;
    }
}

void Menu_GameManager::showCustomizeBuy(int price) {
    CarCustomizeBuy_Btn->show();
    CarCustomizeBuy_PriceTxt->setText(groupedText(price));
}

void Menu_GameManager::hideCustomizeBuy() {
    CarCustomizeBuy_Btn->hide();
}

}  // namespace qv
