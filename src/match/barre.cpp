#include "match/barre.h"

#include <fmt/format.h>

#include "combat/scene_refs.h"
#include "game_state/GameManager.h"
#include "match/round_end.h"
#include "match/survival_run.h"
#include "monetization/AdsManager.h"
#include "platform/input/input.h"
#include "platform/prefs/preferences.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace rc {

namespace {
void setAlpha(SpriteRenderer* s, float a) {
    if (s) s->color.a = a;
}
}  // namespace

void barre::awake() {
    OptionPlay = refs::gameManager(world());
    if (!SurvivalModeOff && highScore)
        highScore->text = fmt::format("Best Score : {}", world().prefs().getFloat("HighScore", 0));
    TimeDisappeair = 100;
    HeightBarre = transform().localScale().y;
    EndMessage = world().find("EndMessage");
}

// The advert event outlives scenes: only bars that are switched on listen to it.
void barre::onEnable() {
    Handle<barre> self(this);
    rewardToken_ = AdsManager::RewardedAdCompleted.add([self] {
        if (barre* b = self.get()) b->RewardedAdCompletedHandler();
    });
}

void barre::onDisable() {
    if (rewardToken_) AdsManager::RewardedAdCompleted.remove(rewardToken_);
    rewardToken_ = 0;
}

void barre::RewardedAdCompletedHandler() {
    for (barre* b : world().findAll<barre>(true, false)) b->RewardDisplay = true;
}

void barre::fixedUpdate() {
    if (RewardDisplay) resume();
    healthLabels();

    if (timeToReset >= 2) {
        timeToReset -= 1;
        if (timeToReset == 2) round_end::reloadActiveScene(world());
    }

    if (Hp <= 0) {
        Hp = 0;
        if (!STOP) emptyBar();
    }

    if (!SurvivalModeOff && score) score->text = std::to_string(mathf::roundToInt(TimeRecord));

    transform().setLocalPosition({0.5f * Hp - 0.5f, 0, 0});
    transform().setLocalScale({Hp, HeightBarre, 0});
}

// Taps are read once a frame, so one tap asks for one advert however many steps the frame holds.
void barre::update() {
    if (!endedRun_ || Hp > 0) return;
    if (auto* input = world().findService<Input>())
        for (const Touch& t : input->touches())
            if (t.phase == TouchPhase::Began) finPartie(Vec3(t.position));
    survival_run::keys(world());
}

// The labels show for 100 steps after the last change of health, then vanish at once.
void barre::healthLabels() {
    if (Hp != HpMemo) TimeDisappeair = 100;
    HpMemo = Hp;
    if (TimeDisappeair >= 1) {
        TimeDisappeair -= 1;
        if (TexteRouge && TexteRouge->color.a != 1) {
            setAlpha(TexteVert.get(), 1);
            setAlpha(TexteRouge.get(), 1);
        }
    } else if (TexteRouge && TexteRouge->color.a > 0) {
        setAlpha(TexteVert.get(), 0);
        setAlpha(TexteRouge.get(), 0);
    }
}

void barre::emptyBar() {
    round_end::freezeCompletely(refs::bodyOn(world(), "Tete"));
    if (SurvivalModeOff)
        endDuelRound();
    else
        endSurvivalRun();
    STOP = true;
}

void barre::endDuelRound() {
    round_end::freezeCompletely(refs::bodyOn(world(), "Tete (3)"));
    // A decisive contact may already have ended the round.
    if (round_end::endMessageShown(EndMessage.get())) return;
    round_end::disableDecisiveContacts(world());
    round_end::showEndMessage(EndMessage.get());
    round_end::requestLimitedInterstitial(world());
    GameManager* gm = OptionPlay.get();
    timeToReset = 200;
    if (playerOne) {
        round_end::paintEndMessage(EndMessage.get(), world().find("Tete"));
        if (gm) {
            gm->GaucheVictory += 1;
            gm->AddSkinRandom();
        }
    } else {
        round_end::paintEndMessage(EndMessage.get(), world().find("Tete (3)"));
        round_end::wordEndMessage(EndMessage.get(), false);
        if (gm) gm->DroiteVictory += 1;
    }
}

// One end per run, for one player or a team of two: one unlock draw, one continue spent, and the
// team's score (kills are credited to the first player's bar).
void barre::endSurvivalRun() {
    GameManager* gm = OptionPlay.get();
    const bool team = gm && gm->TwoPlayerSurvival;
    barre* partner = team ? AutreJoueurVie.get() : nullptr;
    if (partner && partner->STOP) return;  // the partner's bar already ended the run
    if (team) round_end::freezeCompletely(refs::bodyOn(world(), "Tete (3)"));
    timeToReset = 0;
    setScoreAlpha(0);
    if (partner) partner->setScoreAlpha(0);
    const float record = TimeRecord + (partner ? partner->TimeRecord : 0);
    survival_run::keepBest(world(), record);
    if (gm) gm->AddSkinRandom();
    scoreText = survival_run::label(world(), "Text Score");
    bestScoreText = survival_run::label(world(), "Best Text Score");
    survival_run::showEndScreen(world(), record, survivalSystem.get(), scoreText.get(), bestScoreText.get());
    endedRun_ = true;
}

void barre::setScoreAlpha(float a) {
    if (score) score->color.a = a;
}

void barre::resume() {
    RewardDisplay = false;
    endedRun_ = false;
    setScoreAlpha(1);
    if (scoreText) scoreText->text.clear();
    if (bestScoreText) bestScoreText->text.clear();
    survival_run::hideEndScreen(world());
    for (barre* b : world().findAll<barre>(false, false)) {
        b->Hp = 1;
        b->HpMemo = 1;
        b->STOP = false;
    }
}

void barre::finPartie(Vec3 screenPosition) { survival_run::tap(world(), screenPosition); }

}  // namespace rc
