/*
 * Destroys its own object when an animation event named "DestroyMySelf" arrives; other names
 * return false and change nothing.
 */
#include "game/views/DestroySelf.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"

void DestroySelf::DestroyMySelf() {
    scene().Destroy(gameObject());
}

bool DestroySelf::OnAnimationEvent(std::string_view name) {
    if (name != "DestroyMySelf") return false;
    DestroyMySelf();
    return true;
}
