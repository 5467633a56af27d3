#include "scenes/garage/garage_scene.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/timers/multi_unlimited_timer_manager.h"
#include "foundation/timers/tire_timer_manager.h"
#include "foundation/wallet/enc_val.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/toast.h"

namespace qv {
namespace {

struct Stage : Component, PackTimerHub {
    Ref<Label> coins;
    std::vector<SpecialsType> specials;

    const std::vector<SpecialsType>* shopSpecials() const override { return &specials; }
    void onStart() override {
        EncVal::EncVal_Txt = coins;
        coins->setText(EncVal::GeValTx());
        AudioManager::instance->PlayBgAudio_Sounds(ambience::garage);
        AudioManager::instance->PlayMusic_Sounds(music::menu);
        EncVal::SDffQV();
    }
};

void buildSet(Node& scene) {
    scene.add<Environment>(Atmosphere::studio());
    MeshBuilder set;
    set.color(rgb(0x30353d)).floor({0, 0, 0}, {60, 60});
    set.color(rgb(0x8b929c)).cylinder({0, 0, 0}, {0, 0.12f, 0}, 3.2f, 64);
    scene.addChild("set").add<Model>(set.build(), materials::paint(Color(1), 0.3f));
    Node& camera = scene.addChild("camera");
    camera.add<Camera>().fieldOfView = 40;
    camera.setPosition({0, 2.2f, -8});
    camera.lookAt({0, 0.7f, 0});
}

}  // namespace

SceneBuild buildGarageScene(Node& scene) {
    buildSet(scene);
    co_yield 0.5f;

    auto& stage = scene.add<Stage>();
    Node& canvas = kit::canvas(scene, "garage");
    Node& bar = kit::dock(kit::row(canvas, "bar"), Side::Top, 34, 8);
    stage.coins = kit::priceTag(bar, "coins");
    auto& tires = scene.add<TireTimer_Manager>();
    tires.tireText = kit::label(bar, "tires");
    tires.timerText = kit::note(bar, "tireTimer");
    tires.Description_Txt = kit::note(bar, "tireCaption");

    for (const char* pack : {packs::shortFuel, packs::longFuel, packs::shortRepair, packs::longRepair}) {
        Label& timer = kit::note(bar, pack);
        timer.node().add<SpecialBtn_Input>().Timer_Txt = timer;
        stage.specials.push_back({pack, 1, nullptr, timer.node()});
    }
    scene.add<MultiUnlimitedTimerManager>().MGM_Script = stage;

    Notification_M& toasts = buildToasts(scene);
    const auto start = [&toasts] {
        toasts.Set_Notification("به‌زودی!");
        playSfx(sfx::notification);
    };
    kit::pin(kit::button(canvas, {"start", icons::flag, "شروع", start, kit::Primary}), anchor::bottomRight, {-16, 16},
             {140, 44});
}

}  // namespace qv
