#pragma once
// The fight scene's set-up: turns the game state into a ready arena (joysticks, survival sides,
// frozen fighters, the arena and its sky, health bars, victory labels, outlines), then releases the
// fighters after a short start delay.
#include <vector>

#include "game_state/GameManager.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/line_renderer.h"

namespace rc {

class GameBegin : public Behaviour {
    RC_CLASS(GameBegin)
  public:
    Handle<Rigidbody2D> rbjoueur1;
    Handle<Rigidbody2D> rbjoueur2;
    int count = 0;
    int MapSelection = 0;
    int RandomMap = 0;
    Handle<GameObject> Background;  // not used
    Handle<LineRenderer> SwordCharge;
    int TotalMap = 0;
    int minMap = 0;
    Handle<GameObject> SurvivalMap;
    Handle<GameObject> Map1, Map2, Map3, Map4, Map5, Map6, Map7, Map8, Map9, Map10, Map11, Map12, Map13,
        Map14, Map15, Map16, Map17, Map18, Map19, Map20, Map21, Map22, Map23, Map24, Map25, Map26, Map27,
        Map28, Map29, Map30, Map31;
    Handle<GameObject> NuageSystem;
    Handle<GameObject> Soleil;
    Handle<GameManager> SkinChoose;
    Handle<GameObject> JoystickToErase;
    Handle<GameObject> Joystick1Base;
    Handle<GameObject> JoystickMoove;
    Handle<GameObject> JoystickDroiteToErase;
    Handle<GameObject> BarreGauche;
    Handle<GameObject> BarreDroite;
    std::vector<Handle<GameObject>> LimiteDeLaMap;
    Handle<GameObject> TwoPLayer;
    Handle<GameObject> Player1;
    Handle<GameObject> Player2;
    Handle<GameObject> ScoreGauche;
    Handle<GameObject> ScoreDroite;
    RC_FIELDS(rbjoueur1, rbjoueur2, count, MapSelection, RandomMap, Background, SwordCharge, TotalMap, minMap,
              SurvivalMap, Map1, Map2, Map3, Map4, Map5, Map6, Map7, Map8, Map9, Map10, Map11, Map12, Map13,
              Map14, Map15, Map16, Map17, Map18, Map19, Map20, Map21, Map22, Map23, Map24, Map25, Map26,
              Map27, Map28, Map29, Map30, Map31, NuageSystem, Soleil, SkinChoose, JoystickToErase,
              Joystick1Base, JoystickMoove, JoystickDroiteToErase, BarreGauche, BarreDroite, LimiteDeLaMap,
              TwoPLayer, Player1, Player2, ScoreGauche, ScoreDroite)

    // Before the first step, so choices written into the game state after the scene loaded (the
    // command line's) still count.
    void start() override;
    void fixedUpdate() override;

    // The arena index a random request (21) resolves to, drawn from minMap upwards.
    int drawRandomArena(bool healthBar);

  private:
    void joysticks(const GameManager& gm);
    void survival(const GameManager& gm);
    void freeze(int constraints);
    void showScores(const GameManager& gm);
    void outlines(GameObject* player, bool outline, Color skin);
    void buildArena();
    GameObject* arenaTemplate(int index);
};

}  // namespace rc
