/*
 * Counts down a randomly drawn number of seconds on a label, then sets off an explosion. awake()
 * draws the number and starts a repeating call, which lowers the count until it is zero; the call
 * after that runs goOff(), which also stops the repetition.
 */
#include "weapons/TimeBomb.h"

#include "combat/scene_refs.h"
#include "game_state/scene_names.h"
#include "match/round_end.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace rc {

namespace {
constexpr float kFirstCallSeconds = 0.1f;
constexpr float kEverySeconds = 1;
}  // namespace

void TimeBomb::awake() {
    timeToActivate = world().random().range(kFewestSeconds, kMostSecondsExcluded);
    invokeRepeating("Bommbedelay", kFirstCallSeconds, kEverySeconds);
    rb = getComponent<Rigidbody2D>();
    source = refs::sourceOn(world(), scene_names::kSoundEffect);
}

void TimeBomb::Bommbedelay() {
    // Zero stays on the label for a full second before the blast: with 25 drawn, the 25th call
    // shows 0 and the 26th goes off, about 25.1 s after awake().
    if (timeToActivate != 0) {
        timeToActivate -= 1;
        showCount(std::to_string(timeToActivate));
        return;
    }
    goOff();
}

void TimeBomb::showCount(const std::string& text) {
    if (auto* label = TimeBombe ? TimeBombe->get<TextLabel>() : nullptr) label->text = text;
}

void TimeBomb::goOff() {
    // After the round has ended the bomb only goes quiet.
    if (!round_end::endMessageShown(world().find(scene_names::kEndMessage))) {
        if (Explosion) Explosion->setActive(true);
        if (source) source->playOneShot(PowerAbility);
    }
    if (rb) rb->constraints = RigidbodyConstraints2D::FreezeAll;
    showCount("");
    if (auto* sprite = getComponent<SpriteRenderer>()) sprite->setEnabled(false);
    // It goes off once: a spent bomb stays spent.
    cancelInvoke("Bommbedelay");
}

}  // namespace rc
