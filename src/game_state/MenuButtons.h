#pragma once
// The menu's buttons: what a touch on an object does, chosen by the object's name (or, for four
// buttons, its tag). Every row of the table is tried in order on the touched object.
namespace rc {

class GameManager;
class GameObject;

class MenuButtons {
  public:
    static void apply(GameManager& gm, GameObject& hit);
};

}  // namespace rc
