/*
 * Finds a scene object by name and takes one component from it. Nothing is cached here, and a
 * missing object and a missing component both give null, so callers must check the result.
 */
#include "combat/scene_refs.h"

#include "game_state/GameManager.h"
#include "game_state/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody2d.h"

namespace rc::refs {

GameManager* gameManager(World& world) {
    GameObject* o = world.find(scene_names::kGameManager);
    return o ? o->get<GameManager>() : nullptr;
}

AudioSource* sourceOn(World& world, const char* objectName) {
    GameObject* o = world.find(objectName);
    return o ? o->get<AudioSource>() : nullptr;
}

Rigidbody2D* bodyOn(World& world, const char* objectName) {
    GameObject* o = world.find(objectName);
    return o ? o->get<Rigidbody2D>() : nullptr;
}

}  // namespace rc::refs
