/*
 * Adds the fighters' behaviours, the stick controllers and the fight cameras to the class
 * registry, one call per class; registerGameClasses runs it as one step of filling that registry.
 */
#include "fighters/ColideResetJump.h"
#include "fighters/CopieSprite.h"
#include "fighters/DistanceCorrection.h"
#include "fighters/DualJoystickTouchContoller.h"
#include "fighters/Equilibre.h"
#include "fighters/Jambe.h"
#include "fighters/LeftJoystick.h"
#include "fighters/Parralax.h"
#include "fighters/Pied.h"
#include "fighters/PlayerDirection.h"
#include "fighters/RightJoystick.h"
#include "fighters/RightJoystickTouchContoller.h"
#include "fighters/SkinOrientation.h"
#include "fighters/cameraDualJoystick.h"
#include "fighters/camerafollow.h"
#include "fighters/screenFit.h"
#include "match/GameBegin.h"
#include "platform/core/registry.h"

namespace rc {

void registerFightersClasses(ClassRegistry& r) {
    r.add<LeftJoystick>();
    r.add<RightJoystick>();
    r.add<DualJoystickTouchContoller>();
    r.add<RightJoystickTouchContoller>();
    r.add<PlayerDirection>();
    r.add<Pied>();
    r.add<Jambe>();
    r.add<Equilibre>();
    r.add<SkinOrientation>();
    r.add<DistanceCorrection>();
    r.add<CopieSprite>();
    r.add<ColideResetJump>();
    r.add<cameraDualJoystick>();
    r.add<camerafollow>();
    r.add<Parralax>();
    // The class has no logic, but scenes may carry it, so its entry has to stay.
    r.add<screenFit>();
    // Declared under match/ but registered in this list, so look here when changing its
    // registration.
    r.add<GameBegin>();
}

}  // namespace rc
