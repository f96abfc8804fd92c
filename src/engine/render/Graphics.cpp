#include "engine/render/Graphics.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <optional>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawer.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/PostProcess.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/WarmUp.h"
#include "engine/scene/SceneObject.h"

class Graphics::Device {
public:
    // Draws into `output`, or into the window when there is none.
    void DrawFrame(RenderTarget* output);

    Painter painter;
    RenderTarget offscreen{RenderTarget::Depth::With};
    std::optional<WarmUp> warmUp;

private:
    void DrawWorld(Camera* camera);
    void DrawCamera(const Camera& camera, const Lighting& lighting);
    void DrawScreen(Vec2 size);

    PostProcess postProcess{painter};
    RenderTarget world{RenderTarget::Depth::With};
    DrawList list;
    std::vector<ScreenDrawer*> screenDrawers;
};

void Graphics::Device::DrawFrame(RenderTarget* output) {
    const glm::ivec2 size = glm::max(Screen::Size(), 1.0f);
    const bool isGood = RenderSettings::Quality() == RenderQuality::Good;
    Camera* camera = Camera::Main();
    const float bloom = isGood && camera ? camera->Bloom() : 0;
    // At Low quality, at the screen's own resolution, nothing is added to the world on its way to the screen.
    const bool isDirect = !isGood && RenderSettings::RenderScale() == 1;
    const auto bindOutput = [&] {
        if (output) {
            output->Bind(size);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(0, 0, size.x, size.y);
        }
    };

    painter.Store().ReleaseUnused();
    isDirect ? bindOutput() : world.Bind(glm::round(Vec2(size) * RenderSettings::RenderScale()));
    if (warmUp) warmUp->Continue();

    painter.Statistics() = {};
    DrawWorld(camera);
    if (!isDirect) {
        if (bloom > 0) postProcess.MakeBloom(world);
        bindOutput();
        postProcess.Compose(world, bloom, isGood && world.Size() == size);
    }
    DrawScreen(size);
    painter.Statistics().deviceObjects = static_cast<int>(painter.Store().ObjectCount());
}

void Graphics::Device::DrawWorld(Camera* camera) {
    painter.ViewValues().SetVector("uTime", {Time::Now(), Time::UnscaledNow(), 0, 0});
    painter.Clear(camera ? camera->Background() : Color::Black);
    if (!camera) return;

    const Lighting lighting = Light::Current(camera->Object()->Rotation());
    DrawCamera(*camera, lighting);
    for (const Camera* overlay : camera->Stack()) {
        if (!overlay || !overlay->IsActiveAndEnabled()) continue;
        painter.ClearDepth();
        DrawCamera(*overlay, lighting);
    }
}

void Graphics::Device::DrawCamera(const Camera& camera, const Lighting& lighting) {
    list.Begin(camera.View(), DrawList::Order::Sorted);
    for (Renderer* renderer : Renderer::Members()) {
        if (camera.SeesLayer(renderer->Object()->Layer())) renderer->Submit(list);
    }
    list.Finish();

    PropertyBlock& values = painter.ViewValues();
    values.SetVector("uCameraPosition", {list.View().position, 1});
    values.SetVector("uLightDirection", {lighting.towardsLight, 0});
    values.SetColor("uLightColor", lighting.color);
    values.SetColor("uAmbientColor", lighting.ambient);
    painter.Draw(list);
}

void Graphics::Device::DrawScreen(Vec2 size) {
    // Inserted one by one, since a stable sort would allocate.
    screenDrawers.clear();
    for (ScreenDrawer* drawer : ScreenDrawer::Members()) {
        const auto place =
            std::ranges::upper_bound(screenDrawers, drawer->ScreenOrder(), {}, &ScreenDrawer::ScreenOrder);
        screenDrawers.insert(place, drawer);
    }

    // The screen has no depth: every z lands in the middle of the clip volume.
    DrawView view{.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y), .pixelSize = 1};
    view.viewProjection[2][2] = 0;
    list.Begin(view, DrawList::Order::AsAdded);
    for (ScreenDrawer* drawer : screenDrawers) drawer->DrawOnScreen(list);
    list.Finish();
    painter.ClearDepth();
    painter.Draw(list);
}

Graphics::Graphics() : device(std::make_unique<Device>()) {}

Graphics::~Graphics() = default;

void Graphics::DrawToWindow() { device->DrawFrame(nullptr); }

void Graphics::DrawOffscreen() {
    device->DrawFrame(&device->offscreen);
    glFinish();
}

Bitmap Graphics::TakePicture() {
    DrawOffscreen();
    return device->offscreen.Read();
}

void Graphics::StartWarmUp() {
    if (!device->warmUp) device->warmUp.emplace(device->painter);
}

bool Graphics::IsWarmingUp() const { return device->warmUp && !device->warmUp->IsDone(); }

FrameStatistics Graphics::Statistics() const { return device->painter.Statistics(); }
