#pragma once
// Name lookups that combat, match and weapon behaviours repeat on creation.
#include "platform/core/world.h"

namespace rc {

class AudioSource;
class GameManager;
class Rigidbody2D;

namespace refs {

// The record on the object "GameManager", or null.
GameManager* gameManager(World& world);
// The audio source on the active object with that name, or null.
AudioSource* sourceOn(World& world, const char* objectName);
// The rigid body on the active object with that name, or null.
Rigidbody2D* bodyOn(World& world, const char* objectName);

}  // namespace refs
}  // namespace rc
