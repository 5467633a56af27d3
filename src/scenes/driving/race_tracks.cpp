// The circuits of story races and racing levels, with their checkpoints and what opponents are dressed in.
#include "art/circuits/circuit.h"
#include "driving/race/race_track.h"
#include "engine/physics/trigger.h"
#include "engine/ui/follower.h"
#include "scenes/driving/driving_parts.h"
#include "scenes/driving/name_tag.h"
#include "scenes/driving/race_dressing.h"
#include "scenes/kit/kit.h"
#include "scenes/shared/canvas_order.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

constexpr Color gateColor = kit::mainPalette.selection;

// Builds a plate on a canvas of its own that follows the top of the gate on screen. Returns the
// label, so that the checkpoint can write the distance into it.
Label& buildDistanceSign(Node& gate, bool isFinish) {
    Node& sign = kit::sized(kit::area(kit::canvas(gate, "sign", canvasOrder::farSigns), "plate"), {84, 22});
    sign.add<Follower>(gate, Vec3(0, gateHeight, 0)).staysOnScreen = true;
    // With the pivot at the bottom the plate stands on the followed point instead of covering it.
    rectOf(sign).setPivot(anchor::bottom);
    sign.add<Image>(Sprite::circle(), withAlpha(kit::mainPalette.panel, 0.8f));
    sign.add<Image>(Sprite::ring(1.2f), gateColor);
    auto& caption = sign.add<kit::Caption>();
    caption.picture = kit::icon(sign, "icon", isFinish ? icons::flag : icons::marker, 14).setColor(gateColor).rect();
    caption.label = kit::label(sign, "distance").setSize(kit::smallSize).setBold();
    return *caption.label;
}

// Trigger volume and visible gate are separate children of the node. The gate can be shown and
// hidden while the volume stays as it is.
RaceCheckpoint_Trigger& buildCheckpoint(Node& node, const Checkpoint& place, bool isFinish) {
    node.setPose(place.pose);
    auto& checkpoint = node.add<RaceCheckpoint_Trigger>();
    // Wider and higher than the road, so that no car gets past unnoticed.
    Node& volume = node.addChild("volume");
    // A road 10 m wide gets a box 14 m wide. Being 12 m high around y = 4, it reaches from 2 m
    // below the pose to 10 m above it, which allows for slopes and jumps.
    volume.add<Trigger>(Shape::box({place.width + 4, 12, 1}, {0, 4, 0.5f}));
    volume.add<TriggerCollider>()._TriggerScript = checkpoint;
    checkpoint.CheckpointTrigger = volume;

    Node& gate = node.addChild("gate");
    buildGate(gate, place.width, gateColor);
    checkpoint.CheckpointDistance_Txt = buildDistanceSign(gate, isFinish);
    checkpoint.ListOf_CheckPointItems = {gate};
    // The sign's canvas is a child of the gate, so it disappears along with it.
    gate.hide();
    if (isFinish) markFinish(node);
    return checkpoint;
}

// Moves a finished circuit into its layout. It appends to the checkpoints, so it should run once
// for each layout.
void furnish(GPlay_RaceSetup& layout, const Circuit& circuit) {
    layout.WaypointsContainer = circuit.route;
    layout.StartPositions = circuit.grid;
    for (const Checkpoint& place : circuit.checkpoints) {
        // The size is read before the push, so the names count from 0 and match the index in the
        // list.
        Node& node = layout.node().addChild(fmt::format("checkpoint{}", layout.Checkpoints.size()));
        // The last checkpoint is recognised by its address. The loop variable must therefore stay
        // a reference, as a copy would never compare equal. With no checkpoints the body does not
        // run, and back() is not called.
        layout.Checkpoints.push_back(buildCheckpoint(node, place, &place == &circuit.checkpoints.back()));
    }
}

/// Levels on the same circuit share its layout.
void listLevels(GPlayLevel_Manager& level, Node& tracks) {
    // The name of the child node is the key. The first level on a circuit creates a hidden, still
    // empty layout, and later levels on it find that node, so two races on one circuit refer to
    // the same GPlay_RaceSetup.
    const auto layoutOf = [&](const std::string& circuit) -> GPlay_RaceSetup& {
        if (Node* known = tracks.find(circuit)) return *known->get<GPlay_RaceSetup>();
        auto& layout = tracks.addChild(circuit).add<GPlay_RaceSetup>();
        layout.circuit = circuit;
        layout.node().hide();
        return layout;
    };
    for (const StoryChapters_Input& chapter : levelCatalogue().chapters) {
        // The reference stays valid through the inner loop, because the list of story levels grows
        // again only with the next chapter.
        LevelSetupInput& entry =
            level.ListOf_StoryLevels.emplace_back(LevelSetupInput{chapter.ChapterName, chapter.ChapterBossIcon, {}});
        for (const auto& stage : chapter.ListOf_ChapterLevels)
            entry.ListOFLevelRaces.push_back(layoutOf(stage.circuit));
    }
    for (const CustomRace_Input& race : levelCatalogue().racingLevels)
        level.ListOf_RacingLevels.push_back({race.RaceID, layoutOf(race.circuit)});
}

void dressOpponents(GPlayLevel_Manager& level) {
    level.AICarsRandomMaterials = opponentPaints();
    level.RacePlayerName_Prefab = nameTag();
    level.RacerAIMiniMap_Prefab = opponentMarker();
}

}  // namespace

// A coroutine that lists all levels but builds the circuit of just the race handed over; the other
// layouts stay empty. Listing comes first, since the layout to build is one that it creates.
// Without such a race the build ends early, with levels and opponents already set up. `scene` is
// held by reference, so it must outlive the build.
SceneBuild buildRaceTracks(DrivingScene& scene) {
    listLevels(scene.level, scene.root.addChild("tracks"));
    dressOpponents(scene.level);
    GPlay_RaceSetup* layout = scene.level.handedOverRace();
    if (!layout) co_return;

    Circuit circuit;
    // Runs the nested build step by step and passes its progress on. `circuit` lives in the
    // coroutine's frame across the pauses and is complete only after the loop, which is why
    // furnish() waits until then.
    for (SceneBuild build = buildCircuit(layout->node(), layout->circuit, circuit); build.step();)
        co_yield build.progress();
    furnish(*layout, circuit);
    scene.controls.minimap.addRoad(*circuit.route);
}

}  // namespace qv
