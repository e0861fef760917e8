#pragma once
// The home scene's rating prompt: a button opens a popup of stars; five stars open the game's store
// page, fewer turn the popup into a comment form that only thanks the player. Either way the prompt
// is retired for good ("rate_us"). While the popup is open the record ignores the menu.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/render/ui_button.h"
#include "platform/render/ui_input_field.h"

namespace rc {

class RateController final : public Behaviour {
    RC_CLASS(RateController)
  public:
    Handle<GameObject> btnRateInHome;
    Handle<GameObject> popupRate;
    Handle<UIButton> btRate;
    Handle<GameObject> dark;
    Handle<GameObject> light;
    std::vector<Handle<GameObject>> starDark;
    std::vector<Handle<GameObject>> starLight;
    Handle<GameObject> comment;
    Handle<GameObject> btSubmit;
    Handle<GameObject> thanks;
    Handle<UIInputField> inputComment;
    Handle<UIButton> btnSubmit;
    int stt = 0;  // chosen star, 0-based
    int length = 0;
    RC_FIELDS(btnRateInHome, popupRate, btRate, dark, light, starDark, starLight, comment, btSubmit, thanks,
              inputComment, btnSubmit, stt, length)

    void BtOpenPopupRate();
    void BtnStar(int i);
    void BtRate();
    void CheckComment();
    void BtSubmit();
    void BtClose();
    // One per star, for the buttons' click bindings.
    void BtnStar0() { BtnStar(0); }
    void BtnStar1() { BtnStar(1); }
    void BtnStar2() { BtnStar(2); }
    void BtnStar3() { BtnStar(3); }
    void BtnStar4() { BtnStar(4); }
    RC_METHODS(&RateController::BtOpenPopupRate, &RateController::BtRate, &RateController::CheckComment,
               &RateController::BtSubmit, &RateController::BtClose, &RateController::BtnStar0,
               &RateController::BtnStar1, &RateController::BtnStar2, &RateController::BtnStar3,
               &RateController::BtnStar4)

    void awake() override { CheckBtRateInHome(); }
    void start() override;

  private:
    void CheckBtRateInHome();
};

}  // namespace rc
