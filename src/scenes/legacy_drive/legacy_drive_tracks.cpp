// The tracks of the older story and racing classes: one for each level and class, and only the one that is driven
// built, with its checkpoints, which are its reset points too, and what its opponents are dressed in.
#include "art/circuits/circuit.h"
#include "engine/physics/trigger.h"
#include "engine/ui/follower.h"
#include "legacy/driving/drive_texts.h"
#include "legacy/driving/gas_station.h"
#include "legacy/driving/race_calc.h"
#include "legacy/menu/level_manager.h"
#include "scenes/driving/name_tag.h"
#include "scenes/driving/race_dressing.h"
#include "scenes/legacy_drive/legacy_drive.h"
#include "scenes/shared/avatars.h"
#include "scenes/shared/canvas_order.h"
#include "vehicle/dashboard/minimap.h"

namespace qv {
namespace {

// Shared by the sign's outline, its icon and the gate, so that the sign reads as part of the gate
// under it.
constexpr Color signColor = kit::legacyPalette.selection;
/// Metres over the road from which the sign comes down to the top of the gate as the player nears it.
constexpr float signHeight = gateHeight + 10;

// Fills the label, group and marker fields of `checkpoint`, so the component has to exist first.
// The plate is drawn on a canvas but follows the marker node, which means that moving the marker
// is enough to move the sign.
void buildSign(Checkpoint_Trigger& checkpoint, bool isFinish) {
    Node& marker = checkpoint.node().addChild("marker");
    marker.setPosition({0, signHeight, 0});
    Node& canvas = kit::canvas(marker, "sign", canvasOrder::farSigns, kit::legacyPalette);
    Node& plate = kit::sized(kit::area(canvas, "plate"), {112, 38});
    plate.add<Follower>(marker).staysOnScreen = true;
    // With the pivot at its bottom the plate stands on the marker's point instead of covering it.
    rectOf(plate).setPivot(anchor::bottom);
    plate.add<Image>(Sprite::rounded(12), withAlpha(kit::legacyPalette.panel, 0.85f));
    plate.add<Image>(Sprite::outline(12, 1.2f), signColor);
    kit::pin(kit::icon(plate, "icon", isFinish ? icons::flag : icons::marker, 18).setColor(signColor), anchor::right,
             {-8, 0}, Vec2(20));
    checkpoint.CheckpointName_Label =
        kit::pin(kit::label(plate, "name", isFinish ? "پایان دور" : "ایست بازرسی").setSize(kit::smallSize),
                 anchor::topLeft, {6, -2}, {78, 18});
    checkpoint.CheckpointName_Label->setAlignment(anchor::right);
    checkpoint.Distance_txt =
        kit::pin(kit::label(plate, "distance").setSize(kit::smallSize).setBold(), anchor::bottomLeft, {6, 2}, {78, 18});
    checkpoint.Distance_txt->setAlignment(anchor::right);
    // One group over the whole plate, so that a single alpha fades the icon and both labels
    // together.
    checkpoint.CheckpointName_Group = plate.add<Group>();
    checkpoint.CheckpointName = marker;
    // The same height at which the marker was placed above, so the checkpoint lowers the sign from
    // where it really stands.
    checkpoint.signHeight = signHeight;
}

Checkpoint_Trigger& buildCheckpoint(Node& node, const Checkpoint& place, int id, bool isFinish) {
    node.setPose(place.pose);
    auto& checkpoint = node.add<Checkpoint_Trigger>();
    checkpoint.CheckpointID = id;
    // Wider and higher than the road, so that no car gets past unnoticed.
    Node& volume = node.addChild("volume");
    // The box is 12 high round a centre 4 up, so it reaches from 2 below the node to 10 above it.
    // A road 10 wide gets a box 14 wide, 2 over on either side.
    volume.add<Trigger>(Shape::box({place.width + 4, 12, 1}, {0, 4, 0.5f}))
        .entered.connect(checkpoint, [&checkpoint](Node& visitor) { checkpoint.HandleTriggerEnter(visitor); });
    // A player who falls out of the world comes back here, at the last gate passed.
    volume.add<ResetPos_Trigger>().Spwan_Pos = node.addChild("resetPoint");

    Node& gate = node.addChild("gate");
    buildGate(gate, place.width, signColor);
    checkpoint.Gate = gate;
    buildSign(checkpoint, isFinish);
    // Comes after the gate and the sign are in their fields; a new checkpoint starts with its sign
    // hidden.
    checkpoint.setSignShown(false);
    if (isFinish) markFinish(node);
    return checkpoint;
}

// Expects a track whose list of checkpoints is still empty: the id is the list's size before the
// append, so it equals the index. Three checkpoints get the ids 0, 1 and 2, and 2 is the finish.
void furnish(Race_Setup& track, const Circuit& circuit) {
    track.route = circuit.route;
    track.CarsSpawnPositions = circuit.grid;
    for (const Checkpoint& place : circuit.checkpoints) {
        const int id = static_cast<int>(track.Checkpoints.size());
        Node& node = track.node().addChild(fmt::format("checkpoint{}", id));
        // The last place is told by its address, which works because `place` is a reference into
        // the circuit's own list; a copy would never match.
        track.Checkpoints.emplace_back(buildCheckpoint(node, place, id, &place == &circuit.checkpoints.back()));
    }
}

// Makes no road or gates, just a hidden node that knows its circuit and its laps, so listing all
// the tracks stays cheap.
Race_Setup& listTrack(Node& tracks, std::string name, const LegacyRace& race) {
    Node& node = tracks.addChild(std::move(name));
    node.hide();
    auto& track = node.add<Race_Setup>();
    track.circuit = race.circuit;
    track.MaxLap = race.laps;
    return track;
}

// Positions in the level's lists count from 0 but node names count from 1: `c` = 0 and `k` = 2
// give "chapter1level3", kept at `Story_Levels[0].Levels_Setup[2]`.
void listTracks(Gameplay_LevelManager& level, Node& tracks) {
    const LegacyLevels& levels = LegacyLevels::load();
    for (int c = 0; c < std::ssize(levels.chapters); ++c) {
        StoryLevelsInput& chapter = level.Story_Levels.emplace_back();
        for (int k = 0; k < std::ssize(levels.chapters[c].levels); ++k)
            chapter.Levels_Setup.emplace_back(
                listTrack(tracks, fmt::format("chapter{}level{}", c + 1, k + 1), levels.chapters[c].levels[k]));
    }
    for (int a = 0; a < std::ssize(levels.classes); ++a)
        level.Racing_Levels_Setup.emplace_back(listTrack(tracks, fmt::format("class{}", a + 1), levels.classes[a]));
}

// Set on the level and not on a track, so the same choices serve whichever track is current.
void dressOpponents(Gameplay_LevelManager& level) {
    level.AiCarsMaterials = opponentPaints();
    level.Male_Avatars = profileAvatars();
    level.PlayerName_Prefab = nameTag();
    level.RaceAI_MiniMapIcon = opponentMarker();
}

}  // namespace

// A coroutine that holds `drive` by reference, so `drive` must outlive the last step. The lists
// are filled before the current track is asked for; if there is none, the build ends with the
// tracks listed and no road made.
SceneBuild buildLegacyTracks(LegacyDrive& drive) {
    listTracks(drive.level, drive.root.addChild("tracks"));
    dressOpponents(drive.level);
    Race_Setup* track = drive.level.currentTrack();
    if (!track) co_return;

    // Lives in the coroutine across its pauses while `buildCircuit` fills it, and is read only
    // after the last step.
    Circuit circuit;
    for (SceneBuild build = buildCircuit(track->node(), track->circuit, circuit); build.step();)
        co_yield build.progress();
    furnish(*track, circuit);
    drive.controls.minimap.addRoad(*circuit.route);
}

}  // namespace qv
