#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Image;
class Text;

// Ornaments that need no code of their own: content puts them beside an Image or a Text.

// Hue, saturation, brightness and alpha, each from 0 to 1.
struct HSBColor {
    float h = 0, s = 0, b = 0, a = 1;

    static Color ToColor(HSBColor hsbColor);
};

// Takes its image through the hues and back, in 2 / Speed seconds.
class UIHueShifterFX final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreated() override;
    void Update() override;

    float Speed = 1;
    Ref<Image> image;
};

// Reveals its text one character at a time; Arabic from the end.
class UITextTypeWriter final : public Component {
public:
    void Declare(Fields& fields) override;

    // Takes the text as it stands, and empties it.
    void Initialize();
    void Play();
    void Stop() { StopAllRoutines(); }

private:
    void Start() override;
    Routine Reveal();

    float typeSpeed = 0.125f;  // seconds for each character
    bool autoInitializeAndPlay = false;
    Ref<Text> txt;
    std::string story;
    bool reversed = false;
};

// Rounds the corners of its image, each by half its entry of `borderRadius`.
class RoundedBoxUIProperties final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnEnabled() override;

    Vec4 borderRadius;
};
