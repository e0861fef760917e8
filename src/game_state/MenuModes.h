#pragma once
// The menu rows that change screens or scenes: the mode choice of the title screen, the second
// survival player, the home button and the start of the fight.
namespace rc {

class GameManager;
class World;

class MenuModes {
  public:
    enum class Mode { OneVsComputer, TwoPlayers, Survival };

    // No scene change is pending.
    static bool idle(const GameManager& gm);
    static void choose(GameManager& gm, Mode mode);
    static void toggleSurvivalPartner(GameManager& gm);
    static void goHome(GameManager& gm);
    static void startFight(GameManager& gm);
    // The home scene loaded again with the customisation flag kept ("Weaponize"): its panels open
    // for the mode in play, as they were.
    static void reopenAfterReload(GameManager& gm);

  private:
    static void openPanels(World& world, Mode mode);
};

}  // namespace rc
