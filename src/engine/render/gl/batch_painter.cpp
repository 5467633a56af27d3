/*
 * Uploads the instances of all batches into one buffer, then for each batch sets the shader and
 * the fixed state, binds the mesh and draws that batch's share of the instances. setView() fills
 * the uniform buffer at binding 0, which stays in force for the draws that follow.
 */
#include "engine/render/gl/batch_painter.h"

#include "engine/render/gl/buffers.h"
#include "engine/render/gl/gpu_mesh.h"
#include "engine/render/gl/gpu_texture.h"

namespace qv::gl {
namespace {

// The mesh's vertex array must be bound, as it records these pointers. Batches can share a mesh,
// so they are set anew for each: after batches of 3 and 5 instances, the third starts at record 8.
void readInstancesFrom(const Buffer& buffer, std::size_t first) {
    const std::size_t start = first * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (int row = 0; row < 3; ++row) attribute<Instance>(4 + row, 4, GL_FLOAT, start + row * sizeof(Vec4), true);
    attribute<Instance>(7, 4, GL_FLOAT, start + offsetof(Instance, color), true);
    attribute<Instance>(8, 1, GL_FLOAT, start + offsetof(Instance, reflection), true);
}

}  // namespace

void BatchPainter::setView(const ViewUniforms& view) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, view_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void BatchPainter::draw(std::span<const Batch> batches, const PassOptions& pass) {
    std::vector<Instance> instances;
    for (const Batch& batch : batches)
        instances.insert(instances.end(), batch.instances.begin(), batch.instances.end());
    fill(GL_ARRAY_BUFFER, instances_, instances);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t first = 0;
    for (const Batch& batch : batches) {
        apply(batch.state, pass);
        GpuMesh::bind(*batch.state.mesh);
        readInstancesFrom(instances_, first);
        first += batch.instances.size();

        const int triangles = pass.rehearsal ? 1 : batch.state.mesh->geometry().triangleCount();
        const int copies = pass.rehearsal ? 1 : static_cast<int>(batch.instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT, nullptr, copies);
        ++stats_.drawCalls;
        stats_.triangles += triangles * copies;
    }
    // Clearing the depth buffer obeys this mask too, so a last see-through batch must not leave it
    // off.
    glDepthMask(GL_TRUE);
}

void BatchPainter::apply(const DrawState& state, const PassOptions& pass) {
    shaders_.use(
        {pass.role, state.shading, state.blend, state.texture != nullptr, state.receivesShadow ? pass.shadowTaps : 0});
    if (state.texture) GpuTexture::bind(*state.texture, pass.fineTextures);

    setEnabled(GL_CULL_FACE, !state.twoSided);
    // Clockwise is the front by default. A mirrored part or a flipped projection turns that round,
    // and both together cancel out.
    glFrontFace(state.mirrored == pass.flipped ? GL_CW : GL_CCW);
    setEnabled(GL_BLEND, state.isSeeThrough());
    glDepthMask(!state.isSeeThrough() && pass.role != ShaderKind::Role::Sky);

    // Casters are pushed away from the sun, so that no surface shades itself; decals are pulled toward the eye.
    const float offset = pass.role == ShaderKind::Role::Caster ? 1.5f : -static_cast<float>(state.decal);
    setEnabled(GL_POLYGON_OFFSET_FILL, offset != 0);
    // A decal of 2 gives -2 and -8, a caster 1.5 and 6.
    glPolygonOffset(offset, 4 * offset);
}

}  // namespace qv::gl
