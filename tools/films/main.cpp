// Renders a cut-scene from its scene in tools/films/content/films:
//
//     vexarion-films LastWorld content/videos/LastWorld.ogv
//     vexarion-films LastWorld sheet.png      three stills of each shot, in a few seconds

#include <cstdio>
#include <functional>
#include <stdexcept>

#include "FilmWriter.h"
#include "Soundtracks.h"
#include "Stagecraft.h"
#include "engine/Engine.h"
#include "engine/content/Content.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Types.h"
#include "engine/core/Screen.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/Graphics.h"
#include "engine/render/OffscreenContext.h"

namespace {

constexpr int Width = 1280, Height = 720;
constexpr int BarHeight = 96;  // black, above and below
constexpr int Oversampling = 2;
constexpr int FramesPerSecond = 24;
constexpr int BitsPerSecond = 1'620'000;  // the three films stay under 15 MB

// Copies `source` to a place in `target`, smaller by `factor`.
void Shrink(const Bitmap& source, int factor, float brightness, Bitmap& target, int left, int top) {
    // Each target pixel is the mean of a `factor` by `factor` block. Source rows and columns that
    // don't fill a block are dropped.
    for (int y = 0; y < source.height / factor; ++y) {
        for (int x = 0; x < source.width / factor; ++x) {
            Vec3 sum;
            for (int i = 0; i < factor * factor; ++i) {
                const Pixel& pixel = source.At(x * factor + i % factor, y * factor + i / factor);
                sum += Vec3(pixel.r, pixel.g, pixel.b);
            }
            // Adding 0.5 rounds to nearest, as the conversion cuts off the fraction. A brightness
            // of at most 1 keeps the result within a byte.
            const glm::vec<3, uint8_t> mean(sum * brightness / float(factor * factor) + 0.5f);
            target.At(left + x, top + y) = {mean.r, mean.g, mean.b, UINT8_MAX};
        }
    }
}

// Plays one film through the engine in fixed steps of 1/24 second, however long a frame takes to
// render. Run drives both kinds of output and differs only in the callback that it is given.
class Studio {
public:
    explicit Studio(std::string film) : film(std::move(film)) {
        if (!context) throw std::runtime_error("Rendering needs OpenGL ES 3");
        Types::Add<Cue, Drift, Shot, Swarm>();
        // 2560 by 1056, which is twice the 1280 by 528 left between the bars.
        Screen::Resize(Width * Oversampling, (Height - 2 * BarHeight) * Oversampling);
        engine.LoadFirstScene("Empty");
        // `this->` is needed, because the parameter of the same name has been moved from.
        shots = Content::LoadTemplate("films/" + this->film + ".yaml").Get();
        graphics.emplace();
    }

    void SaveFilm(const std::string& path) {
        FilmWriter writer(FramesPerSecond);
        Bitmap picture(Width, Height);
        Run([&](const Take& take) {
            // Fills rows 96 to 623 only, so the bars keep the pixels that the bitmap began with.
            // The one picture can be reused, since Add converts it at once.
            Shrink(graphics->TakePicture(), Oversampling, take.brightness, picture, 0, BarHeight);
            writer.Add(picture);
        });

        const TemporaryFolder folder;
        const std::string sound = folder.Path() + "/sound.ogg";
        // Comes after Run, because the sound's length is taken from the frames collected.
        MakeSoundtrack(film, writer.Length()).Save(sound, Synth::Track::Channels::Stereo);
        writer.Save(path, BitsPerSecond, TextAsset::FromFile(sound)->Text(), Synth::SampleRate);
    }

    void SaveStills(const std::string& path) {
        constexpr int Columns = 3, Reduction = 2;
        const int width = Width / Reduction, height = (Height - 2 * BarHeight) / Reduction;
        Bitmap sheet(width * Columns, height * shots->ChildCount());
        Run([&](const Take& take) {
            // A shot of 5 seconds has 120 frames, so the spacing is 40 and the stills are frames
            // 20, 60 and 100, the middle of each third.
            const int spacing = take.frameCount / Columns;
            if (take.frame % spacing != spacing / 2) return;
            // Shrinks by 4 in one go, to 640 by 264, and at full brightness, so fades don't darken
            // the stills.
            Shrink(graphics->TakePicture(), Oversampling * Reduction, 1, sheet, take.frame / spacing * width,
                   take.shot * height);
        });
        if (!sheet.SavePng(path)) throw std::runtime_error("Cannot write " + path);
    }

private:
    struct Take {
        int shot, frame, frameCount;
        float brightness;
    };

    void Run(const std::function<void(const Take&)>& onFrame) {
        for (int index = 0; index < shots->ChildCount(); ++index) {
            // Each shot gets a fresh copy, whose clock starts with it, and which is destroyed
            // before the next is made.
            SceneObject* stage = shots->Child(index)->Instantiate();
            const Shot* shot = stage->Get<Shot>();
            const int frameCount = Math::RoundToInt(shot->Seconds() * FramesPerSecond);
            // Starts at -48: the lead-in is stepped like the rest, but `onFrame` doesn't see it.
            for (int frame = -Math::RoundToInt(Shot::LeadIn * FramesPerSecond); frame < frameCount; ++frame) {
                engine.Step(1.0f / FramesPerSecond);
                if (frame >= 0) onFrame({index, frame, frameCount, shot->Brightness()});
            }
            stage->Destroy();
        }
    }

    std::string film;
    // The order of these members matters: the context is created before the engine and graphics,
    // and destroyed after them.
    std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
    Engine engine{{.contentFolders = {FILM_CONTENT, Content::FindFolder()}}};
    std::optional<Graphics> graphics;
    const SceneObject* shots = nullptr;
};

}  // namespace

// Returns 2 for a wrong number of arguments and 1 for a failure, whose message goes to stderr. An
// output name that doesn't end in .png gets a film.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: vexarion-films FILM OUTPUT.ogv|OUTPUT.png\n", stderr);
        return 2;
    }
    try {
        const std::string output = argv[2];
        Studio studio(argv[1]);
        output.ends_with(".png") ? studio.SaveStills(output) : studio.SaveFilm(output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
