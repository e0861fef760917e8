/*
 * Gives a drawing test a world with a camera in it, a way to put sprites there and a way to read
 * drawn pixels back. The world registers the render and input classes before it creates the camera
 * object. Tests then adjust the public camera and the returned renderers, draw into a RasterTarget
 * and check single pixels.
 */
#pragma once
// Small worlds built in code for the drawing tests, with sprites from tests/content/render_scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/registry.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/raster_target.h"
#include "platform/render/sprite_loader.h"
#include "platform/render/sprite_renderer.h"

namespace rc::rendertest {

inline std::string renderContentDir() { return std::string(RC_SOURCE_DIR) + "/tests/content/render_scene"; }

inline Asset<Sprite> testSprite(const std::string& name) {
    std::string error;
    Asset<Sprite> a;
    a.ptr = loadSprite(renderContentDir(), name, error);
    a.name = name;
    // A failed load marks the test as failed with the loader's message but does not stop it; the
    // asset is then returned with a null pointer.
    EXPECT_TRUE(a.ptr) << error;
    return a;
}

struct Rgba {
    int r, g, b, a;
};

// x and y must lie inside the target. Rows are taken as tightly packed, 4 bytes a pixel: in a
// target 200 wide, (3, 2) starts at byte (2 * 200 + 3) * 4 = 1612.
inline Rgba pixel(const RasterTarget& t, int x, int y) {
    const uint8_t* p =
        t.pixels() + (static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A world with a main camera: 10 world units high, centred on the origin.
struct DrawWorld {
    World world{1};
    Camera* camera;

    DrawWorld() {
        registerRenderClasses(ClassRegistry::global());
        registerInputClasses(ClassRegistry::global());
        camera = world.createObject("Main Camera")->add<Camera>();
        camera->orthographicSize = 5;
        camera->backgroundColor = Color::black();
    }
    SpriteRenderer* sprite(const std::string& name, const std::string& sprite, Vec2 at, Color color) {
        GameObject* o = world.createObject(name);
        o->transform().setPosition({at.x, at.y, 0});
        auto* r = o->add<SpriteRenderer>();
        r->sprite = testSprite(sprite);
        r->color = color;
        return r;
    }
};

}  // namespace rc::rendertest
