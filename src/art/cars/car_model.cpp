/*
 * Assembles the node tree of one car from the shared meshes, and returns the handles through which
 * the car is later changed. The Assembler first creates the materials and the dents, since the
 * steps after that hand them on to the models. Choices such as rims, spoilers and light colours
 * are all built at once as sibling nodes, with the first one shown. The meshes are shared between
 * cars of a model, while the materials for paint, rims and windows are made anew for each car.
 */
#include "art/cars/car_model.h"

#include "art/cars/cabin.h"
#include "art/cars/car_meshes.h"
#include "art/cars/car_parts.h"
#include "art/cars/ground_shadow.h"
#include "art/cars/wheels.h"
#include "engine/render/glow.h"

namespace qv {
namespace {

enum class Sides { Left, Right, Both };

struct Halo {
    float size = 0;  ///< Metres.
    float strength = 0;
};

// Coarse levels and some spoilers leave meshes null; such parts are dropped before a Model gets
// them.
std::vector<ModelPart> present(std::vector<ModelPart> parts) {
    std::erase_if(parts, [](const ModelPart& part) { return !part.mesh; });
    return parts;
}

Node& addOption(Node& parent, std::string_view kind, std::vector<Ref<Node>>& options) {
    Node& node = parent.addChild(fmt::format("{}{}", kind, options.size()));
    // Tested before the node joins the list, so the first option is shown and the later ones start
    // hidden. The name uses the same count: rim0, rim1 and so on.
    node.setShown(options.empty());
    options.emplace_back(node);
    return node;
}

// Holds references and a string_view that it does not own, so it must not outlive the call that
// creates it.
class Assembler {
public:
    Assembler(Node& car, std::string_view carId, const CarModelOptions& options)
        : car_(car),
          body_(car.addChild("body")),
          carId_(carId),
          shape_(carShape(carId)),
          fittings_(carFittings(carId)),
          finest_(options.closeUp ? Fineness::CloseUp : Fineness::Near) {}

    // Callable on a temporary only, because it moves the model out at the end and leaves nothing
    // to assemble a second time.
    CarModel assemble() && {
        const FactoryLook& factory = shape_.factory;
        // Filled before any step runs: addBodywork and those after it read the dents, the paint
        // and the window material from here.
        model_ = {.body = body_,
                  .dents = body_.add<Dents>(shape_.bounds()),
                  .paint = materials::paint(factory.paint, factory.reflection),
                  .rimPaint = materials::paint(factory.rimPaint, factory.rimReflection),
                  .window = materials::glass(factory.windowTint),
                  .factory = factory,
                  .groundShadow = addGroundShadow(car_, shape_.bounds())};
        addBodywork();
        for (int wheel = 0; wheel < 4; ++wheel) addWheel(wheel);
        addSpoilers();
        addCustomLights("frontLight", Finish::Headlamp, frontLightColors, model_.frontLights);
        addCustomLights("rearLight", Finish::TailLamp, rearLightColors, model_.rearLights);
        addLamps();
        addPlates();
        addDriver();
        addAnchors();
        return std::move(model_);
    }

private:
    Model& addLevels(Node& node, Fineness coarsest, const auto& partsAt) const {
        std::vector<DetailLevel> levels;
        // Takes the levels from the car's finest to the coarsest that the part needs. Without
        // closeUp, a body down to Far gets Near, Mid and Far, and a light that ends at Near gets a
        // single level.
        for (Fineness fineness : {Fineness::CloseUp, Fineness::Near, Fineness::Mid, Fineness::Far})
            if (fineness >= finest_ && fineness <= coarsest)
                levels.push_back({present(partsAt(fineness)), reachOf(fineness)});
        auto& model = node.add<Model>(std::move(levels));
        // Off by default, so that small parts cast nothing; the bodywork and the tyres turn it on
        // again with a simpler shadow mesh.
        model.castsShadow = false;
        return model;
    }

    void addBodywork() {
        const MaterialPtr gloss = materials::paint(Color(1), 0.28f), chrome = materials::paint(Color(1), 0.95f);
        Model& model = addLevels(body_, Fineness::Far, [&](Fineness fineness) {
            const BodyMeshes& meshes = bodyMeshes(carId_, fineness);
            return std::vector<ModelPart>{{meshes.paint, model_.paint},
                                          {meshes.matt, matt_},
                                          {meshes.gloss, gloss},
                                          {meshes.chrome, chrome},
                                          {meshes.glass, model_.window}};
        });
        model.castsShadow = true;
        model.shadowMesh = fittings_.shadow;
        // setPaintMaterial reaches just the models listed here, so a model that uses the car's
        // paint has to be added.
        model_.paintedModels.emplace_back(model);
        model_.dents->bends(model);
    }

    void addWheel(int index) {
        constexpr std::array names{"wheelFrontLeft", "wheelFrontRight", "wheelRearLeft", "wheelRearRight"};
        // The order of the names is the order of the wheel index, which size.hub and wheelFacing
        // also receive.
        Node& hub = car_.addChild(names[index]);
        hub.setPosition(shape_.size.hub(index));
        model_.wheels[index].hub = hub;

        // The facing and the scale sit on this inner node, so the hub itself keeps a plain
        // orientation and size. The rims hang below it and take on both.
        Node& tyre = hub.addChild("tyre");
        tyre.setRotation(wheelFacing(index));
        tyre.setScale(wheelScale(shape_));
        Model& rubber = addLevels(tyre, Fineness::Far, [&](Fineness fineness) {
            return std::vector<ModelPart>{{tyreMesh(shape_.wheel, fineness), matt_}};
        });
        rubber.castsShadow = true;
        rubber.shadowMesh = wheelShadowMesh();
        for (int rim = 0; rim < rimCount; ++rim)
            addLevels(addOption(tyre, "rim", model_.wheels[index].rims), Fineness::Far, [&](Fineness fineness) {
                return std::vector<ModelPart>{{rimMesh(shape_.wheel, rim, fineness), model_.rimPaint}};
            });
    }

    void addSpoilers() {
        const MaterialPtr carbon = materials::paint(rgb(0x1b1d21), 0.35f);
        for (const SpoilerMeshes& meshes : fittings_.spoilers) {
            // The node is made even when the spoiler has no meshes. That keeps the positions in
            // model_.spoilers equal to those in the fittings, and lets an empty entry stand for no
            // spoiler.
            Node& node = addOption(body_, "spoiler", model_.spoilers);
            const std::vector<ModelPart> parts = present({{meshes.paint, model_.paint}, {meshes.dark, carbon}});
            if (parts.empty()) continue;
            // One level is enough for a spoiler; it disappears at 60% of the distance that Mid
            // reaches.
            auto& model = node.add<Model>(std::vector<DetailLevel>{{parts, reachOf(Fineness::Mid) * 0.6f}});
            model.castsShadow = finest_ == Fineness::CloseUp;
            model_.paintedModels.emplace_back(model);
            model_.dents->bends(model);
        }
    }

    void addCustomLights(std::string_view name, Finish kind, std::span<const Color> colors,
                         std::vector<Ref<Node>>& nodes) {
        for (Color color : colors) {
            // Has to be read before addOption, which appends to the list. The first colour is the
            // stock one and gets a smaller, fainter halo than the others.
            const bool isStock = nodes.empty();
            Node& node = addOption(body_, name, nodes);
            const MaterialPtr light = materials::unlit(color);
            // The lens has its own unlit material for each colour, so choosing a colour means
            // showing another node, not changing a material.
            model_.dents->bends(addLevels(node, Fineness::Near, [&](Fineness fineness) {
                const BodyMeshes& meshes = bodyMeshes(carId_, fineness);
                return std::vector<ModelPart>{{kind == Finish::Headlamp ? meshes.headlamps : meshes.tailLamps, light}};
            }));
            addHalos(node, kind, Sides::Both, color, isStock ? Halo{0.36f, 0.16f} : Halo{0.55f, 0.45f});
        }
    }

    void addLamps() {
        constexpr Color amber = rgb(0xffb428);
        // Each of these nodes starts hidden and is switched by showing or hiding it. Both
        // indicators use the same kind of lamp and differ in the side they take.
        model_.lamps = {
            .head = addLamp("headlamps", Finish::Headlamp, Sides::Both, rgb(0xfff6dc), {0.75f, 0.6f}),
            .brake = addLamp("brakeLamps", Finish::TailLamp, Sides::Both, rgb(0xff4a3c), {0.7f, 0.7f}),
            .reverse = addLamp("reverseLamps", Finish::ReverseLamp, Sides::Both, Color(1), {0.32f, 0.55f}),
            .fog = addLamp("fogLamps", Finish::FogLamp, Sides::Both, rgb(0xfff0b0), {0.45f, 0.6f}),
            .leftIndicator = addLamp("leftIndicator", Finish::Indicator, Sides::Left, amber, {0.55f, 0.9f}),
            .rightIndicator = addLamp("rightIndicator", Finish::Indicator, Sides::Right, amber, {0.55f, 0.9f})};
    }

    Node& addLamp(std::string name, Finish kind, Sides sides, Color color, Halo halo) {
        Node& node = body_.addChild(std::move(name));
        node.hide();
        // Done before the mesh is looked at, so that a headlamp, which returns early below, still
        // has its halos.
        addHalos(node, kind, sides, color, halo);
        const LampMeshes& lamp = fittings_.lamps.at(kind);
        const MeshPtr& mesh = sides == Sides::Both ? lamp.both : sides == Sides::Left ? lamp.left : lamp.right;
        // A headlamp's lens is always alight, in the colour that the player chose.
        if (!mesh || kind == Finish::Headlamp) return node;
        auto& model =
            node.add<Model>(std::vector<DetailLevel>{{{{mesh, materials::unlit(color)}}, reachOf(Fineness::Near)}});
        model.castsShadow = false;
        model_.dents->bends(model);
        return node;
    }

    void addHalos(Node& parent, Finish kind, Sides sides, Color color, Halo halo) {
        // The stored halos belong to the right half, one for each end that has such lamps. A left
        // indicator with lamps front and rear gets two nodes; a kind that lights on both sides
        // gets four.
        for (const Pose& pose : fittings_.lamps.at(kind).halos)
            for (Sides side : {Sides::Left, Sides::Right}) {
                if (sides != Sides::Both && sides != side) continue;
                Node& node = parent.addChild("halo");
                const Vec3 flip(side == Sides::Left ? -1 : 1, 1, 1);
                // A rotation cannot hold a mirror image, so the direction is flipped and a new
                // rotation is made from it.
                node.setPose({pose.position * flip, facing(pose.rotation * axis::forward * flip)});
                node.add<Glow>(withAlpha(color, halo.strength), halo.size, true);
                model_.dents->carries(node);
            }
    }

    Node& addAnchor(std::string name, const Pose& pose) {
        // The anchor is handed to the dents like the halos are, so that what hangs from it stays
        // with the bodywork.
        Node& node = body_.addChild(std::move(name));
        node.setPose(pose);
        model_.dents->carries(node);
        return node;
    }

    void addPlates() {
        // The order is rear, then front, as in the fittings.
        const std::array mounts{&addAnchor("rearPlate", fittings_.plates[0]),
                                &addAnchor("frontPlate", fittings_.plates[1])};
        model_.plates = body_.add<NumberPlates>(mounts, shape_.plateTexts);
    }

    void addDriver() {
        Node& driver = body_.addChild("driver");
        // Hidden until someone drives. The meshes have the head's middle at their origin, so the
        // head's place is all the positioning they need.
        driver.hide();
        driver.setPosition(driverHead(shape_));
        model_.driver = driver;
        // Kept in the model as a material of this car, although the meshes are shared, so the
        // clothes can differ from car to car.
        model_.driverClothes = materials::lit(rgb(0xd8d8dc));
        const std::vector<ModelPart> parts{{driverMeshes().clothes, model_.driverClothes},
                                           {driverMeshes().rest, matt_}};
        driver.add<Model>(std::vector<DetailLevel>{{parts, reachOf(Fineness::Near)}}).castsShadow = false;
    }

    void addAnchors() {
        const Quat backward = fromEuler({0, 180, 0});
        for (Vec3 mouth : fittings_.exhausts) model_.exhausts.emplace_back(addAnchor("exhaust", {mouth, backward}));
        Node& mirror = body_.addChild("mirrorAnchor");
        // Looks back from the tail, 5 cm above the roof's highest point, so that the car itself is
        // out of view. Unlike the other anchors it is not handed to the dents.
        mirror.setPose({{0, shape_.cabin.roof.greatest() + 0.05f, shape_.tail()}, backward});
        model_.mirrorAnchor = mirror;
    }

    Node &car_, &body_;
    std::string_view carId_;
    const CarShape& shape_;
    const CarFittings& fittings_;
    Fineness finest_;
    // One material for the matt bodywork, the tyres and the driver's skin and visor, so a change
    // to it would show on all of them.
    MaterialPtr matt_ = materials::lit();
    CarModel model_;
};

}  // namespace

void CarModel::setPaintMaterial(MaterialPtr material) {
    for (const Ref<Model>& model : paintedModels)
        for (DetailLevel& level : model->levels)
            for (ModelPart& part : level.parts)
                if (part.material == paint) part.material = material;
    // Must come after the loop: replaced earlier, the old paint could no longer be matched and no
    // part would change.
    paint = std::move(material);
}

CarModel buildCarModel(Node& car, std::string_view carId, const CarModelOptions& options) {
    return Assembler(car, carId, options).assemble();
}

}  // namespace qv
