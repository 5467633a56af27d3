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

// One blank field is enough. The fields are read without a null check, so all of them must be set.
bool anyEmpty(std::initializer_list<Ref<TextField>> fields) {
    return std::ranges::any_of(fields, [](const Ref<TextField>& field) { return field->text().empty(); });
}

}  // namespace

// Refresh is the step that the others share: Open reaches it through the first tab, and Close
// calls it directly.
void LegacyCustomise::CarsCutomizeManager(LegacyCustomizeCommand _ID) {
    switch (_ID) {
        case LegacyCustomizeCommand::Open:
            if (!hub_.Current_Car) return hub_.NotificationM_Script->warn(texts::legacy::chooseACarToCustomise);
            hideCustomizeBuy();
            hub_.MAnimM_Script->CarsCustomizeMenuEnter();
            // Opening by way of the tab manager gives the first tab its page, its camera and the
            // refresh of the car.
            return CarsCutomizeTabManager(customiseTab::bodyPaint);
        case LegacyCustomizeCommand::Close:
            hub_.MAnimM_Script->CarsCustomizeMenuExit();
            playSfx(sfx::buttonClickBack);
            // Takes off whatever was tried but not bought, before the camera returns to the
            // garage.
            CarsCutomizeManager(LegacyCustomizeCommand::Refresh);
            return hub_.CameraM_Controller->ResetCamera();
        case LegacyCustomizeCommand::Refresh:
            // Returns without a warning, unlike Open, because a refresh also runs as part of other
            // steps.
            if (!hub_.Current_Car) return;
            CarBodyColor_CutomizeManager(PaintCommand::Load);
            // For each part list and for the plates, Build comes before Load, so the buttons exist
            // by the time the saved choice is loaded. Paints and axles have no list and only load.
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

void LegacyCustomise::CarsCutomizeTabManager(int _TabID) {
    // An index without a page is ignored: no sound, and the current tab stays.
    if (_TabID < 0 || _TabID >= std::ssize(CarCustomize_AllMenu)) return;
    playSfx(sfx::buttonClick);
    // The offer on show belongs to the tab being left. It has to go, since the buy button acts on
    // CurrentCutomize_TabID, which changes next.
    hideCustomizeBuy();
    CurrentCutomize_TabID = _TabID;
    for (int tab = 0; tab < std::ssize(CarCustomize_AllMenu); ++tab) CarCustomize_AllMenu[tab]->setShown(tab == _TabID);
    for (int tab = 0; tab < std::ssize(CarCustomize_AllTabBtn); ++tab)
        CarCustomize_AllTabBtn[tab]->node().get<Image>()->setColor(tab == _TabID ? TabBtn_SelectedColor
                                                                                 : TabBtn_DefaultColor);
    // There may be fewer camera places than pages: with 9 places, tabs 9 and 10 open with the
    // camera left where it is.
    if (_TabID < std::ssize(ListCustomizeCamPos)) {
        const Node& view = *ListCustomizeCamPos[_TabID];
        hub_.CameraM_Controller->SetCameraPosition(view.worldPosition(), toEuler(view.worldRotation()), tabViewDistance,
                                                   tabViewTravel, true,
                                                   hub_.CameraM_Controller->DefaultCamSetup._FieldOfView);
    }
    // Dresses the whole car again, so a colour tried on one tab does not carry over to the next.
    CarsCutomizeManager(LegacyCustomizeCommand::Refresh);
}

void LegacyCustomise::CarsCutomize_BuyBtn() {
    if (!hub_.Current_Car) return;
    const CarDB_Input& car = *hub_.Current_Car;
    // The sale that all tabs but the plate share: check the coins, take them, save the look, then
    // play the sound. Coins equal to the price are enough, so 500 buys a part at 500. `save` runs
    // only once the price is taken.
    const auto buy = [this](int price, std::string_view sound, const std::function<void()>& save) {
        if (prefs().get(keys::legacyCoins) < price) return hub_.refuse(texts::legacy::notEnoughCoinsToCustomise);
        hub_.AddOrReduce_QvCoin(price, false);
        save();
        playSfx(sound);
    };
    using namespace customiseTab;
    switch (CurrentCutomize_TabID) {
        case bodyPaint:
            return buy(car.PaintPrice, sfx::carPainting, [this] { CarBodyColor_CutomizeManager(PaintCommand::Save); });
        case rims:
            // The price is looked up at the click, by the index of the rim now active on the car,
            // and not read back from the label. The spoiler, horn and light tabs do the same with
            // their own lists.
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
        // Written out in full because `buy` saves before it plays its sound.
        case plate: {
            // Comes ahead of the coins, so an incomplete plate is refused without a charge.
            if (anyEmpty({_2NumInputField, _CityCharInputField, _3NumInputField, _CityNumInputField}))
                return hub_.refuse(texts::completeThePlate);
            // Its sound comes first.
            if (prefs().get(keys::legacyCoins) < platePrice(car))
                return hub_.refuse(texts::legacy::notEnoughCoinsToCustomise);
            hub_.AddOrReduce_QvCoin(platePrice(car), false);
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
        // A tab with no case here sells nothing and takes no coins.
        default: return;
    }
}

// The price given is only displayed. CarsCutomize_BuyBtn works out its own when pressed, so
// callers must take theirs from the same source for the label to match the charge.
void LegacyCustomise::showCustomizeBuy(int price) {
    CarCustomizeBuy_Btn->show();
    CarCustomizeBuy_PriceTxt->setText(groupedText(price));
}

void LegacyCustomise::hideCustomizeBuy() {
    CarCustomizeBuy_Btn->hide();
}

}  // namespace qv
