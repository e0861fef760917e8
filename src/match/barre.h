#pragma once
// A fighter's health bar. Hp runs from 1 (full) to 0; weapon hits lower it. In a duel an empty bar
// ends the round as a decisive contact does. The survival run's side of the bar comes with survival.
#include "game_state/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"

namespace rc {

class barre : public Behaviour {
    RC_CLASS(barre)
  public:
    float Hp = 1;
    float HpMemo = 1;
    float HeightBarre = 0;
    Handle<GameObject> EndMessage;
    bool STOP = false;
    int timeToReset = 1;
    int chanceAds = 0;  // not read
    Handle<TextLabel> score;
    Handle<TextLabel> highScore;
    float TimeRecord = 0;
    bool SurvivalModeOff = false;
    Handle<barre> AutreJoueurVie;
    bool playerOne = false;
    int TimeDisappeair = 0;
    Handle<SpriteRenderer> TexteVert;
    Handle<SpriteRenderer> TexteRouge;
    Handle<GameManager> OptionPlay;
    bool RewardActif = false;  // not read
    Handle<TextLabel> scoreText;
    Handle<TextLabel> bestScoreText;
    bool AdRewardEnable = false;  // not read
    bool RewardDisplay = false;
    // The survival terrain generator's object (survival bars only; never read by a duel bar).
    Handle<GameObject> survivalSystem;
    RC_FIELDS(Hp, HpMemo, HeightBarre, EndMessage, STOP, timeToReset, chanceAds, score, highScore, TimeRecord,
              SurvivalModeOff, AutreJoueurVie, playerOne, TimeDisappeair, TexteVert, TexteRouge, OptionPlay,
              RewardActif, scoreText, bestScoreText, AdRewardEnable, RewardDisplay, survivalSystem)

    void awake() override;
    void fixedUpdate() override;

  private:
    void healthLabels();
    void emptyBar();
    void endDuelRound();
};

}  // namespace rc
