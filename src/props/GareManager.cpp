/*
 * Colours each station light from the horizontal position of its own train, on every update.
 */
#include "props/GareManager.h"

#include <cmath>

#include "platform/render/sprite_renderer.h"
#include "props/prop_helpers.h"

namespace rc {

namespace {
constexpr float kNear = 80;  // |x| at most this: the train is coming through
constexpr Color kNearColor{1, 0, 0, 0.3f};
constexpr Color kFarColor{0, 0.2f, 0, 0.3f};

// A missing train, light or sprite leaves the pair alone; awake() has already warned about unset
// handles. At x = -80 or 80 the light is red, at 81 green.
void light(const Handle<GameObject>& train, const Handle<GameObject>& alarm) {
    auto* s = alarm ? alarm->get<SpriteRenderer>() : nullptr;
    if (!train || !s) return;
    s->color = std::fabs(train->transform().position().x) <= kNear ? kNearColor : kFarColor;
}
}  // namespace

void GareManager::awake() {
    if (!Train1) props::warnUnset(*this, "Train1");
    if (!Train2) props::warnUnset(*this, "Train2");
    if (!AlarmeHaut) props::warnUnset(*this, "AlarmeHaut");
    if (!AlarmeBas) props::warnUnset(*this, "AlarmeBas");
}

void GareManager::update() {
    light(Train1, AlarmeHaut);
    light(Train2, AlarmeBas);
}

}  // namespace rc
