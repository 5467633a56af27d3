// What the results screens of races and of parking levels have in common: decorations that differ by the outcome.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qv {

struct ResultsLook {
    Text title;  ///< Written over `TitleIcon`.
    Sprite TitleIcon, LightIcon, RobonIcon, RobonLightIcon, CupIcon;
};

struct ResultsDecor {
    Ref<Label> titleLabel;
    Ref<Image> TitleState_Icon, Light1_Icon, Light2_Icon, Light3_Icon, Light4_Icon;
    Ref<Image> LeftRobon_Icon, LeftRobonLight_Icon, LeftRobonCup_Icon;

    void wear(const ResultsLook& look) const {
        titleLabel->setText(look.title);
        TitleState_Icon->setSprite(look.TitleIcon);
        for (const auto& light : {Light1_Icon, Light2_Icon, Light3_Icon, Light4_Icon}) light->setSprite(look.LightIcon);
        LeftRobon_Icon->setSprite(look.RobonIcon);
        LeftRobonLight_Icon->setSprite(look.RobonLightIcon);
        LeftRobonCup_Icon->setSprite(look.CupIcon);
    }
};

enum class ResultsCommand { Garage = 0, Restart = 1, NextLevel = 2 };

}  // namespace qv
