/*
 * Drives the rating popup from opening to closing. BtnStar keeps the choice in stt, BtRate
 * branches on it to the store page or the comment form, and both endings write "rate_us", which
 * CheckBtRateInHome reads to keep the home button hidden. Opening sets the record's isRate flag
 * and only BtClose clears it here, so the way out has to pass through there.
 */
#include "monetization/RateController.h"

#include "game_state/GameManager.h"
#include "game_state/SceneLookup.h"
#include "monetization/StoreLink.h"
#include "platform/prefs/preferences.h"

namespace rc {

namespace {
void setRating(bool open) {
    if (GameManager* gm = GameManager::instance.get()) gm->isRate = open;
}
}  // namespace

void RateController::start() {
    length = static_cast<int>(starDark.size());
    inputComment = comment ? comment->get<UIInputField>() : nullptr;
    btnSubmit = btSubmit ? btSubmit->get<UIButton>() : nullptr;
}

void RateController::CheckBtRateInHome() {
    lookup::setActive(btnRateInHome.get(), world().prefs().getInt("rate_us", 0) != 1);
}

void RateController::BtOpenPopupRate() {
    lookup::setActive(popupRate.get(), true);
    setRating(true);
    lookup::setActive(btnRateInHome.get(), false);
}

void RateController::BtnStar(int i) {
    stt = i;
    // Lights the stars up to the chosen one: i = 2 lights 0, 1 and 2 and puts out the rest. length
    // comes from starDark, hence the second bound for a shorter starLight.
    for (int j = 0; j < length && j < static_cast<int>(starLight.size()); ++j)
        lookup::setActive(starLight[static_cast<size_t>(j)].get(), j <= i);
    if (btRate) btRate->interactable = true;
}

void RateController::BtRate() {
    // stt counts from 0, so the fifth star gives 4 and passes, while the fourth gives 3 and leads
    // to the form.
    if (stt > 3) {
        // Stored before BtClose, whose check of "rate_us" would otherwise show the home button
        // again.
        world().prefs().setInt("rate_us", 1);
        StoreLink::open(world());
        BtClose();
        return;
    }
    lookup::setActive(dark.get(), false);
    lookup::setActive(light.get(), false);
    lookup::setActive(comment.get(), true);
    lookup::setActive(btSubmit.get(), true);
    if (btRate) btRate->gameObject().setActive(false);
}

void RateController::CheckComment() {
    if (btnSubmit) btnSubmit->interactable = inputComment && !inputComment->text.empty();
}

void RateController::BtSubmit() {
    lookup::setActive(comment.get(), false);
    lookup::setActive(btSubmit.get(), false);
    lookup::setActive(thanks.get(), true);
    world().prefs().setInt("rate_us", 1);  // the comment itself goes nowhere
}

void RateController::BtClose() {
    lookup::setActive(popupRate.get(), false);
    setRating(false);
    CheckBtRateInHome();
}

}  // namespace rc
