/*
 * Adds the drawable and UI component classes to a class registry, and registers the sprite loader
 * under the asset kind that Sprite names.
 */
#include "platform/core/registry.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_loader.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_image.h"
#include "platform/render/ui_input_field.h"

namespace rc {

void registerRenderClasses(ClassRegistry& r) {
    r.add<Camera>();
    r.add<SpriteRenderer>();
    r.add<LineRenderer>();
    r.add<TextLabel>();
    r.add<ParticleSystem>();
    r.add<Canvas>();
    r.add<UIImage>();
    r.add<UIButton>();
    r.add<UIInputField>();
    r.addAssetKind(Sprite::kAssetKind,
                   [](const std::string& contentDir, const std::string& name, std::string& error) {
                       // The registry's loaders return untyped pointers. The cast shares ownership
                       // with the loaded sprite, and the null of a failed load stays null, with
                       // the reason in error.
                       return std::static_pointer_cast<const void>(loadSprite(contentDir, name, error));
                   });
}

}  // namespace rc
