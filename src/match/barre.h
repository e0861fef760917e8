#pragma once
// A fighter's health bar. Hp runs from 1 (full) to 0; weapon hits lower it. In a duel an empty bar
// ends the round as a decisive contact does. In survival the bar also carries the run's score, and
// its emptying ends the run on an end-of-run screen with a continue after a rewarded advert.
#include "game_state/GameManager.h"
#include "monetization/RewardedAdEvent.h"
#include "platform/core/behaviour.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_label.h"
#include "survival/SurvivorMapGeneration.h"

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
    // The survival terrain generator (survival bars only; never read by a duel bar).
    Handle<SurvivorMapGeneration> survivalSystem;
    RC_FIELDS(Hp, HpMemo, HeightBarre, EndMessage, STOP, timeToReset, chanceAds, score, highScore, TimeRecord,
              SurvivalModeOff, AutreJoueurVie, playerOne, TimeDisappeair, TexteVert, TexteRouge, OptionPlay,
              RewardActif, scoreText, bestScoreText, AdRewardEnable, RewardDisplay, survivalSystem)

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;
    void update() override;

    // A rewarded advert was watched to the end: every bar resumes on its next step.
    void RewardedAdCompletedHandler();
    // A tap at a screen position while the bar is empty.
    void finPartie(Vec3 screenPosition);

  private:
    void healthLabels();
    void showBest();
    void emptyBar();
    void endDuelRound();
    void endSurvivalRun();
    void resume();
    void setScoreAlpha(float a);

    RewardedAdEvent::Token rewardToken_ = 0;
    bool endedRun_ = false;  // this bar put up the end-of-run screen: it answers the buttons
};

}  // namespace rc
