/*
 * Runs the end screen of a survival run: fills the score labels, shows or hides the buttons, and
 * freezes or frees the fighters. tap and keys lead to the same two results, a rewarded video or a
 * scene reload. Leaving the screen to resume is a separate call, hideEndScreen, since watchVideo
 * only starts the advert. No state is held here: the remaining continues live in the generator's
 * NumberReset and the best score in the preferences.
 */
#include "match/survival_run.h"

#include <fmt/format.h>

#include "combat/skinad.h"
#include "match/round_end.h"
#include "monetization/AdsManager.h"
#include "platform/input/input.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs/preferences.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "survival/SurvivorMapGeneration.h"

namespace rc::survival_run {

namespace {

constexpr const char* kReplay = "Replay Survival";
constexpr const char* kVideo = "Watch Video";

// Every live sprite object with that name, active or not.
template <class F>
void eachButton(World& world, const char* name, F&& f) {
    for (SpriteRenderer* s : world.findAll<SpriteRenderer>(true, false))
        if (s->gameObject().name == name) f(s->gameObject());
}

void hideErasable(World& world) {
    // Collected first, then switched off: deactivating a parent would make its tagged children
    // fail the activeInHierarchy test and keep their own active flag.
    std::vector<GameObject*> shown;
    for (auto& o : world.objects())
        if (!o->isTemplate() && !o->isPendingDestroy() && o->activeInHierarchy() && o->compareTag("efface"))
            shown.push_back(o.get());
    for (GameObject* o : shown) o->setActive(false);
}

void setFighterConstraints(World& world, int constraints) {
    for (skinad* part : world.findAll<skinad>(true, false))
        if (auto* rb = part->getComponent<Rigidbody2D>()) rb->constraints = constraints;
}

bool videoReady() {
    AdsManager* ads = AdsManager::adcontrol.get();
    return ads && ads->IsLoadedVideo();
}

void watchVideo() {
    // Readiness is asked again at the press, which also guarantees that adcontrol is not null for
    // the call.
    if (videoReady()) AdsManager::adcontrol->ShowRewardedAd();
}

}  // namespace

TextLabel* label(World& world, const char* name) {
    GameObject* o = world.find(name);
    return o ? o->get<TextLabel>() : nullptr;
}

void keepBest(World& world, float record) {
    // Call this before showEndScreen, which reads the stored value: with 12 stored and a record of
    // 15, the best score label shows 15 only if this ran first.
    if (record > world.prefs().getFloat("HighScore", 0)) world.prefs().setFloat("HighScore", record);
}

void showEndScreen(World& world, float record, SurvivorMapGeneration* generator, TextLabel* scoreText,
                   TextLabel* bestScoreText) {
    if (scoreText) scoreText->text = fmt::format("Score : {}", record);
    if (bestScoreText)
        bestScoreText->text = fmt::format("Best Score : {}", world.prefs().getFloat("HighScore", 0));
    eachButton(world, kReplay, [](GameObject& o) { o.setActive(true); });
    // A continue is only offered, and only spent, when there is a video to earn it with.
    const bool ready = videoReady();
    // With NumberReset at 1 the button appears and the count falls to 0, so the next end screen
    // does not bring it up. The continue is spent on showing the button, not on watching the
    // video.
    eachButton(world, kVideo, [&](GameObject& o) {
        if (!generator || generator->NumberReset < 1 || !ready) return;
        o.setActive(true);
        generator->NumberReset -= 1;
    });
    hideErasable(world);
    setFighterConstraints(world, RigidbodyConstraints2D::FreezeAll);
}

void hideEndScreen(World& world) {
    for (const char* name : {kVideo, kReplay})
        eachButton(world, name, [](GameObject& o) { o.setActive(false); });
    setFighterConstraints(world, RigidbodyConstraints2D::None);
    hideErasable(world);
}

void tap(World& world, Vec3 screenPosition) {
    Camera* cam = Camera::main(world);
    if (!cam) return;
    Vec3 p = cam->screenToWorldPoint(screenPosition);
    // The buttons float over the level: whatever lies under them too must not hide them.
    for (Collider2D* hit : world.service<PhysicsWorld>().overlapPointAll(p.xy())) {
        const std::string& name = hit->gameObject().name;
        if (name == kVideo) return watchVideo();
        if (name == kReplay) return round_end::reloadActiveScene(world);
    }
}

bool videoOffered(World& world) {
    GameObject* o = world.find(kVideo);
    return o && o->get<SpriteRenderer>();
}

void keys(World& world) {
    auto* input = world.findService<Input>();
    if (!input) return;
    // Enter wins when both keys arrive in one frame.
    if (input->pressed(Key::Enter))
        round_end::reloadActiveScene(world);
    else if (input->pressed(Key::V) && videoOffered(world))
        watchVideo();
}

}  // namespace rc::survival_run
