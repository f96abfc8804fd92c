/*
 * Readies textures, meshes and materials for drawing, a few milliseconds per frame. Each step
 * first tops up the decodings that run on other threads, then does one piece of work: a decoded
 * texture goes to the painter's store, else a mesh does, else a variant of a material is drawn as
 * a speck, else a material is split into variants. Work is taken from the back of the shared
 * waiting lists, and materials wait until no texture is being decoded.
 */
#include "engine/render/gl/WarmUp.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/WarmUpList.h"
#include "engine/render/gl/Painter.h"

namespace {

using Clock = std::chrono::steady_clock;

// The clock is read between steps, so a long step can overrun this.
constexpr auto TimePerFrame = std::chrono::milliseconds(4);
constexpr std::size_t MaxDecodings = 2;
constexpr float SpeckSize = 0.01f;  // of the picture

// The list must not be empty.
template <class T>
T TakeLast(std::vector<T>& list) {
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

// Equal for materials that need the same compiled program.
std::uint64_t VariantKey(const Material& material) {
    const RenderStates states = material.States();
    auto key = reinterpret_cast<std::uintptr_t>(material.Shader().get());
    for (const int state :
         {static_cast<int>(states.blend), static_cast<int>(states.depth), static_cast<int>(states.wrap)}) {
        key = MixKey(key, state);
    }
    for (const Shader::Option& option : material.Shader()->Options()) {
        // Values of 0.5 and 2 both count as on, so they share a key; 0 without a texture counts as
        // off.
        key = MixKey(key, material.GetTexture(option.property) || material.GetFloat(option.property) != 0);
    }
    return key;
}

}  // namespace

WarmUp::WarmUp(Painter& painter) : painter(painter), speck(Mesh::Create(MeshData::Quad())) {}

bool WarmUp::IsDone() const {
    // A texture leaves the waiting list when its decoding starts, so work under way has to be
    // counted too.
    const WarmUpList& waiting = WarmUpList::Current();
    return waiting.textures.empty() && waiting.meshes.empty() && waiting.materials.empty() && decodings.empty() &&
           !uploading && variants.empty();
}

void WarmUp::Continue() {
    if (std::exchange(isFirstFrame, false)) return;

    const Clock::time_point end = Clock::now() + TimePerFrame;
    while (Step() && Clock::now() < end) {
    }
}

// False when nothing can be done just now. Materials wait for the textures, which their specks would decode.
bool WarmUp::Step() {
    WarmUpList& waiting = WarmUpList::Current();
    StartDecoding();
    if (UploadDecoded()) return true;

    if (!waiting.meshes.empty()) {
        if (const Mesh* mesh = TakeLast(waiting.meshes)) {
            painter.Store().Bind(*mesh);
            painter.Store().Bind(mesh->AtPixelRadius(0));  // its far view, if the file has one
        }
        // NOLINTNEXTLINE(bugprone-branch-clone): pictures still decoding come before the other work
    } else if (!decodings.empty()) {
        // Ends this frame's work instead of spinning until a thread is done.
        return false;
    } else if (!variants.empty()) {
        // The pointer taken lives until the call returns, so the variant outlasts its draw.
        DrawSpeck(*TakeLast(variants));
    } else if (!waiting.materials.empty()) {
        if (const Material* material = TakeLast(waiting.materials)) ListVariants(*material);
    } else {
        return false;
    }
    return true;
}

void WarmUp::StartDecoding() {
    auto& waiting = WarmUpList::Current().textures;
    while (decodings.size() < MaxDecodings && !waiting.empty()) {
        const std::shared_ptr<const Texture> texture = TakeLast(waiting).lock();
        // One whose faces are still going over is already decoded.
        if (!texture || texture == uploading || painter.Store().Holds(*texture)) continue;
        if (std::ranges::any_of(decodings, [&](const Decoding& decoding) { return decoding.texture == texture; })) {
            continue;
        }
        // A deferred task would never be reported as ready by the poll in UploadDecoded, so the
        // launch has to be async. The entry's pointer keeps the texture alive for the thread.
        decodings.push_back({texture, std::async(std::launch::async, &Texture::Decode, texture.get())});
    }
}

// A cube map goes over a face in each step, so that no frame takes all of one.
bool WarmUp::UploadDecoded() {
    if (uploading) {
        if (painter.Store().BringOver(*uploading, 1)) uploading.reset();
        return true;
    }
    const auto ready = std::ranges::find_if(decodings, [](const Decoding& decoding) {
        return decoding.done.wait_for(Clock::duration::zero()) == std::future_status::ready;
    });
    if (ready == decodings.end()) return false;

    // Copied out first, since erasing the entry destroys it.
    const std::shared_ptr<const Texture> texture = ready->texture;
    decodings.erase(ready);
    if (!painter.Store().BringOver(*texture, 1)) uploading = texture;
    return true;
}

// With two number options, the first on and the second off, the variants are on-off, off-off and
// on-on: one switch at a time, not every combination. A variant whose key was listed before, also
// by another material, is left out.
void WarmUp::ListVariants(const Material& material) {
    if (!material.Shader()) return;

    const auto add = [&](std::shared_ptr<Material> variant) {
        if (listedVariants.insert(VariantKey(*variant)).second) variants.push_back(std::move(variant));
    };
    add(material.Clone());
    for (const Shader::Option& option : material.Shader()->Options()) {
        if (material.Shader()->DeclaresTexture(option.property)) continue;
        auto switched = material.Clone();
        switched->SetInt(option.property, material.GetFloat(option.property) == 0);
        add(std::move(switched));
    }
}

void WarmUp::DrawSpeck(const Material& material) {
    // The list is filled anew for each speck and drawn at once, into whatever target is bound.
    list.Begin({}, DrawList::Order::AsAdded);
    list.AddMesh({&material}, *speck, Math::Compose(Vec3(0), Quat(), Vec3(SpeckSize)));
    if (material.States().blend != BlendMode::Opaque) list.AddQuads({&material}, Vec3(0), 1);
    list.Finish();
    painter.Draw(list);
}
