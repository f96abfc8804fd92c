/*
 * Registers the engine's own types by name in one explicit call, which the Engine constructor
 * makes before a first scene can be loaded. Nothing here registers itself, so a new engine type
 * needs both its include and a place in one of the lists.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Palette.h"
#include "engine/content/Types.h"
#include "engine/input/Collider.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/EffectSpace.h"
#include "engine/render/effects/GlowLine.h"
#include "engine/render/effects/Line.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Starfield.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/BezierSpline.h"
#include "engine/scene/Component.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text3D.h"
#include "engine/ui/WorldCanvas.h"
#include "engine/video/VideoPlayer.h"

// Runs again for each Engine that is constructed, not once per process. The groups only help the
// reader: each call adds to the same registry, and no type may be left incomplete, which is why
// the full headers are included above.
void RegisterEngineTypes() {
    // Drawing
    Types::Add<Camera, Light, Material, Mesh, MeshRenderer, SpriteRenderer>();

    // Effects and animation
    Types::Add<Animator, BezierSpline, EffectSpace, GlowLine, Line, ParticleSystem, PathTween, Starfield, Trail>();

    // Input and interface
    Types::Add<BoxCollider, PointerTrigger, SphereCollider>();
    Types::Add<Button, Canvas, CanvasGroup, Image, Palette, RectLayout, RectMask, StackLayout, Text, Text3D,
               WorldCanvas>();

    // Sound and video
    Types::Add<AudioListener, AudioSource, VideoPlayer>();
}
