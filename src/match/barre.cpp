#include "match/barre.h"

#include <fmt/format.h>

#include "combat/scene_refs.h"
#include "game_state/GameManager.h"
#include "match/round_end.h"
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

void barre::fixedUpdate() {
    healthLabels();

    if (timeToReset >= 2) {
        timeToReset -= 1;
        if (timeToReset == 2) round_end::reloadActiveScene(world());
    }

    if (Hp <= 0) {
        Hp = 0;
        if (!STOP) emptyBar();
    }

    transform().setLocalPosition({0.5f * Hp - 0.5f, 0, 0});
    transform().setLocalScale({Hp, HeightBarre, 0});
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
    if (SurvivalModeOff) endDuelRound();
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

}  // namespace rc
