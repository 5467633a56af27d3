/*
 * Keeps a pool of image models and fills them afresh in each late frame from the subject's live
 * models, flipped in Y. The pool only grows: images left over are emptied and wait for reuse.
 */
#include "art/garage/garage_sets.h"

namespace qv {

void FloorReflection::onLateFrame() {
    std::size_t used = 0;
    // Works on a copy, because adding an image below changes the list of live models.
    for (const Model* model : std::vector(Model::allLive())) {
        if (model->levels.empty() || !model->node().isWithin(*subject_)) continue;
        if (used == images_.size()) images_.push_back(node().addChild("image").add<Model>());
        mirror(*model, *images_[used++]);
    }
    for (; used < images_.size(); ++used) images_[used]->levels.clear();
}

void FloorReflection::mirror(const Model& model, Model& image) const {
    // A coarse level will do, and nothing see-through: that would be drawn over the floor.
    image.levels.assign(1, {model.levels[std::min<std::size_t>(1, model.levels.size() - 1)].parts});
    std::vector<ModelPart>& parts = image.levels[0].parts;
    for (ModelPart& part : parts)
        if (part.material->blend == Blend::Alpha && part.material->shading == Shading::Paint)
            part.material = darkGlass_;
    std::erase_if(parts, [](const ModelPart& part) { return part.material->blend != Blend::Opaque; });

    image.copies = model.copies;
    // Reads from right to left: the copy's place in its model, the model's in the world, then the
    // flip.
    for (ModelCopy& copy : image.copies)
        copy.placement = placement({}, {1, -1, 1}) * model.node().worldMatrix() * copy.placement;
    image.castsShadow = image.receivesShadow = false;
}

}  // namespace qv
