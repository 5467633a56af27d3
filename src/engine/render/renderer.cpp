/*
 * Draws each frame: first the render targets that the overlay shows, then the main camera's scene,
 * then the overlay on top. Frame holds the painters and does the work, while Renderer decides when
 * a rehearsal must come first. Targets go first because drawing them binds their own framebuffers;
 * begin() then selects the output again. A loaded scene or a changed quality setting causes a
 * rehearsal before the next draw().
 */
#include "engine/render/renderer.h"

#include <malloc.h>

#include <algorithm>

#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/overlay_painter.h"
#include "engine/render/gl/scene_painter.h"

namespace qv {
namespace {

/// A software driver takes and frees megabytes in every frame. If the C library hands them back to the system each
/// time, faulting them in again takes longer than the drawing.
void keepFreedMemoryAtHand() {
#ifdef __GLIBC__
    // Up to 48 MiB of free memory stays at the top of the heap, and blocks under 4 MiB come from
    // the heap instead of being mapped and unmapped one by one.
    mallopt(M_TRIM_THRESHOLD, 48 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

// Makes the target's canvas on first use and keeps it with the GPU copy. `smooth` therefore counts
// only in the call that creates it.
gl::Canvas& canvasOf(const RenderTarget& target, bool smooth = false) {
    GpuTexture& copy = GpuTexture::bind(target);
    if (!copy.canvas) copy.canvas.emplace(copy.name, target.size(), smooth);
    return *copy.canvas;
}

void clearTo(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Pixmap readBoundFramebuffer(IVec2 size) {
    Pixmap picture(size);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, &picture.at(0, 0));
    // OpenGL returns the bottom row first, whereas a Pixmap starts at the top. With 5 rows, 0
    // swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.at(0, y), &picture.at(0, y) + size.x, &picture.at(0, size.y - 1 - y));
    return picture;
}

}  // namespace

class Renderer::Frame {
public:
    /// Into the window, when there is no `output`.
    void draw(const Overlay& overlay, const gl::Canvas* output) {
        stats = {};
        for (const OverlayBatch& batch : overlay.batches)
            if (const auto* target = dynamic_cast<const RenderTarget*>(batch.texture.get())) refresh(*target);

        if (const Camera* camera = overlay.hidesScene ? nullptr : Camera::main()) {
            drawScene(*camera, output);
        } else {
            begin(output);
            clearTo({0, 0, 0, 1});
        }
        overlay_.draw(overlay, world().screenSize);
    }

    /// What this leaves in the window is covered by the next frame.
    void rehearse() {
        scene_.setRehearsing(true);
        for (const Camera* camera : world().root().allBelow<Camera>()) {
            if (!camera->target) continue;
            // Cameras with a target are rehearsed into a single pixel, so the target's contents
            // and its drawnInFrame stay untouched. Its canvas is still created here, ahead of
            // need.
            const RenderTarget scrap({1, 1});
            canvasOf(*camera->target);
            canvasOf(scrap).begin();
            scene_.draw(*camera);
        }
        if (const Camera* camera = Camera::main()) drawScene(*camera, nullptr);
        scene_.setRehearsing(false);
        warmFor = graphics().quality;
    }

    FrameStats stats;
    std::optional<Quality> warmFor;

private:
    static void begin(const gl::Canvas* output) {
        if (output) return output->begin();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, world().screenSize.x, world().screenSize.y);
    }

    void drawScene(const Camera& camera, const gl::Canvas* output) {
        // Comes before any output is bound, so that begin() has the last word on where the scene
        // goes.
        scene_.castShadows(camera);
        if (graphics().quality != Quality::High) {
            smoothScreen_.reset();
            begin(output);
            return scene_.draw(camera);
        }
        const IVec2 size = world().screenSize;
        // Made anew when the window changes size; below High quality it is released above.
        if (!smoothScreen_ || smoothScreen_->size() != size) smoothScreen_ = std::make_shared<RenderTarget>(size);
        const gl::Canvas& smooth = canvasOf(*smoothScreen_, true);
        smooth.begin();
        scene_.draw(camera);
        smooth.end();
        begin(output);
        overlay_.cover(smoothScreen_, size);
    }

    void refresh(const RenderTarget& target) {
        GpuTexture& copy = GpuTexture::bind(target);
        if (const auto* picture = dynamic_cast<const Picture*>(&target)) {
            // A picture is drawn once for the life of its GPU copy. The exchange stores 0 and
            // returns the earlier state: an optional that holds 0 still counts as set, so later
            // calls return here.
            if (std::exchange(copy.drawnInFrame, 0)) return;
            const gl::Canvas canvas(copy.name, target.size(), true);
            canvas.begin();
            scene_.draw(*picture);
            return canvas.end();
        }

        const auto& cameras = Camera::allLive();
        const auto camera = std::ranges::find(cameras, &target, [](const Camera* c) { return c->target.get(); });
        if (camera != cameras.end() && isDue(**camera, copy.drawnInFrame)) {
            canvasOf(target).begin();
            scene_.draw(**camera);
            // When another batch shows the same target in this frame, the difference in isDue() is
            // 0 and it is not drawn again.
            copy.drawnInFrame = world().frame();
        } else if (!copy.drawnInFrame) {
            canvasOf(target).begin();
            clearTo(Color(0));
        }
    }

    static bool isDue(const Camera& camera, std::optional<long> drawnInFrame) {
        // With redrawEvery at 3, a target drawn in frame 10 is due again in frame 13; at 0 it is
        // drawn once and then kept.
        return !drawnInFrame || (camera.redrawEvery > 0 && world().frame() - *drawnInFrame >= camera.redrawEvery);
    }

    // Both painters are constructed from stats, so it has to be declared before them.
    gl::ScenePainter scene_{stats};
    gl::OverlayPainter overlay_{stats};
    std::shared_ptr<RenderTarget> smoothScreen_;
};

Renderer::Renderer() {
    // Checked before Frame is made, whose painters need a current OpenGL context.
    if (!gl::ContextLife::current()) throw std::logic_error("The renderer needs a window.");
    keepFreedMemoryAtHand();
    frame_ = std::make_unique<Frame>();
    world().sceneLoaded.connect(*this, [this](const std::string&) { frame_->warmFor.reset(); });
}

// Defined here because the unique_ptr can destroy a Frame only where that class is complete.
Renderer::~Renderer() = default;

void Renderer::draw(const Overlay& overlay) {
    // An unset warmFor differs from every quality, so the first draw and the first after a scene
    // load rehearse too.
    if (frame_->warmFor != graphics().quality) warmUp();
    frame_->draw(overlay, nullptr);
}

Pixmap Renderer::screenshot(const Overlay& overlay) {
    const RenderTarget shot(world().screenSize);
    frame_->draw(overlay, &canvasOf(shot));
    // Reads whatever framebuffer is bound, so it must directly follow the draw into the shot's
    // canvas.
    return readBoundFramebuffer(shot.size());
}

const FrameStats& Renderer::stats() const {
    return frame_->stats;
}

void Renderer::finish() {
    glFinish();
}

void Renderer::warmUp() {
    frame_->rehearse();
}

}  // namespace qv
