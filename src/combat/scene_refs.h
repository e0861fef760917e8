#pragma once
// Finding the scene's shared objects (names in game_state/scene_names.h): every behaviour that wants
// the GameManager record, the shared sound source or a fighter's head asks here.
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
