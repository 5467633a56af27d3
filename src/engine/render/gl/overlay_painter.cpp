/*
 * Uploads an overlay's geometry and draws it into the bound framebuffer, one call for each batch
 * that is not clipped away. draw() and cover() only choose whether to blend, then hand over to
 * submit(). Depth test, culling and polygon offset stay off afterwards, so 3D drawing that follows
 * must set what it needs.
 */
#include "engine/render/gl/overlay_painter.h"

#include "engine/render/gl/buffers.h"
#include "engine/render/gl/gpu_texture.h"

namespace qv::gl {
namespace {

constexpr const char* shared = R"(
PASSED vec2 uv;
PASSED vec4 color;
)";

constexpr const char* vertex = R"(
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
uniform bool premultiplied;

void main() {
    gl_Position = vec4(vertexPosition / screenSize * 2.0 - 1.0, 0, 1);
    uv = vertexUv;
    color = vec4(vertexColor.rgb * (premultiplied ? vertexColor.a : 1.0), vertexColor.a);
}
)";

// `picture` is given no unit, so it reads GL's default, unit 0, which is also surfaceUnit.
constexpr const char* fragment = R"(
uniform sampler2D picture;
out vec4 result;

void main() { result = texture(picture, uv) * color; }
)";

}  // namespace

OverlayPainter::OverlayPainter(FrameStats& stats)
    : stats_(stats),
      program_(shared, vertex, fragment),
      screenSize_(program_.uniform("screenSize")),
      premultiplied_(program_.uniform("premultiplied")) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    attribute<OverlayVertex>(0, 2, GL_FLOAT, offsetof(OverlayVertex, position));
    attribute<OverlayVertex>(1, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
    attribute<OverlayVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
}

void OverlayPainter::draw(const Overlay& overlay, IVec2 screen) {
    glEnable(GL_BLEND);
    submit(overlay, screen);
}

void OverlayPainter::cover(const TexturePtr& texture, IVec2 screen) {
    Overlay sheet{.indices = {0, 1, 2}, .batches = {{texture, IVec2(0), screen, 0, 3}}};
    // One oversized triangle covers the screen. At 800 by 600 its corners are (0, 0), (0, 1200)
    // and (1600, 0), so uv runs from 0 to 1 over the visible part.
    for (Vec2 corner : {Vec2(0, 0), Vec2(0, 2), Vec2(2, 0)})
        sheet.vertices.push_back({corner * Vec2(screen), corner, Pixel(255)});
    glDisable(GL_BLEND);
    submit(sheet, screen);
}

void OverlayPainter::submit(const Overlay& overlay, IVec2 screen) {
    glUseProgram(program_);
    glUniform2f(screenSize_, static_cast<float>(screen.x), static_cast<float>(screen.y));
    // The index buffer binding belongs to the vertex array, so layout_ is bound before the indices
    // are filled.
    glBindVertexArray(layout_);
    fill(GL_ARRAY_BUFFER, vertices_, overlay.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, indices_, overlay.indices);
    for (GLenum unused : {GL_DEPTH_TEST, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glDisable(unused);

    glEnable(GL_SCISSOR_TEST);
    for (const OverlayBatch& batch : overlay.batches) {
        // On an 800 by 600 screen, a clip from (-10, 20) to (900, 50) becomes corner (0, 20) and
        // size (800, 30). Empty results are skipped, as glScissor rejects negative sizes.
        const IVec2 corner = glm::max(batch.clipMin, 0), size = glm::min(batch.clipMax, screen) - corner;
        if (size.x <= 0 || size.y <= 0) continue;
        glScissor(corner.x, corner.y, size.x, size.y);
        GpuTexture::bind(batch.texture ? *batch.texture : white_, true);
        // A render target holds colour already multiplied by alpha, so it blends with GL_ONE and
        // the vertex shader scales the tint by its own alpha. Without a texture this is false.
        const bool premultiplied = dynamic_cast<const RenderTarget*>(batch.texture.get());
        glUniform1i(premultiplied_, premultiplied);
        glBlendFuncSeparate(premultiplied ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       bytesIn(batch.firstIndex * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += batch.indexCount / 3;
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace qv::gl
