#pragma once
// Redraws the customisation screen from the record: option indicators, the arena, weapon and
// accessory previews, the weapon captions and the body colours. Runs once per refresh request.
namespace rc {

class GameManager;

class MenuRefresh {
  public:
    static void run(GameManager& gm);
};

}  // namespace rc
