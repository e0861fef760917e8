#pragma once
// Orthographic camera: orthographicSize is half the view height in world units; it looks from its
// object's position (and rotation). Screen pixels have the origin at the bottom left, y up.
#include "platform/core/object.h"
#include "platform/render/renderer2d.h"

namespace rc {

class World;

class Camera : public Component {
    RC_CLASS(Camera)
  public:
    float orthographicSize = 5;
    Color backgroundColor = Color::from255(49, 77, 121);
    RC_FIELDS(orthographicSize, backgroundColor)

    // The camera on the active object named "Main Camera", or null.
    static Camera* main(World& world);

    // At the current screen size (Input::screenSize). z: world z = camera z + screen z, as usual.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // The same at an explicit screen size.
    Vec2 screenToWorld(Vec2 screen, Vec2 screenSize) const;
    Vec2 worldToScreen(Vec2 world, Vec2 screenSize) const;
    View view(int width, int height) const;

  private:
    Vec2 screenSize() const;
};

}  // namespace rc
