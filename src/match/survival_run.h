#pragma once
// The end of a survival run and its continue, as the survival health bars run them: the end-of-run
// screen with the score and the best score, the taps and keys on its buttons, and the resume after
// a completed rewarded advert. Only live objects are touched: templates outlive the run.
#include "platform/core/world.h"

namespace rc {

class SurvivorMapGeneration;
class TextLabel;

namespace survival_run {

// Stores `record` as "HighScore" when it strictly beats it.
void keepBest(World& world, float record);
// The labels of the end-of-run screen, "Text Score" and "Best Text Score", or null.
TextLabel* label(World& world, const char* name);
// Shows "Score : R", the best score, "Replay Survival", and "Watch Video" while a continue is left
// and a video is ready (that uses one continue); hides the "efface" objects; freezes the fighters.
void showEndScreen(World& world, float record, SurvivorMapGeneration* generator, TextLabel* scoreText,
                   TextLabel* bestScoreText);
// Back to the run after a rewarded advert: the buttons go, the fighters move again.
void hideEndScreen(World& world);
// A tap at a screen position on the end-of-run screen.
void tap(World& world, Vec3 screenPosition);
// What the keyboard and gamepads asked of the end-of-run screen since the previous frame.
void keys(World& world);
// The "Watch Video" button is up.
bool videoOffered(World& world);

}  // namespace survival_run
}  // namespace rc
