/*
 * Hands the registry it is given one add call for each behaviour header included from this folder,
 * plain markers as well as types with fields and step methods. The list is kept by hand, so a new
 * behaviour needs two edits here: its header among the includes and its own add line. The headers
 * are required because add takes the type itself as a template argument.
 */
#include "game_state/ArmeBleu.h"
#include "game_state/ArmeRouge.h"
#include "game_state/Articulation.h"
#include "game_state/Effacable.h"
#include "game_state/GameManager.h"
#include "game_state/MenuType.h"
#include "game_state/ScreenPin.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinManager.h"
#include "game_state/SkinRouge.h"
#include "game_state/Sound.h"
#include "game_state/SoundMusic.h"
#include "game_state/TransisionScene.h"
#include "game_state/ViewFit.h"
#include "game_state/armelul.h"
#include "game_state/armurerie.h"
#include "game_state/framePers.h"
#include "game_state/makeview.h"
#include "game_state/map.h"
#include "game_state/meteore.h"
#include "game_state/skin.h"
#include "game_state/skinPres.h"
#include "game_state/skip.h"
#include "game_state/teleportable.h"
#include "game_state/transitionInScene.h"
#include "platform/core/registry.h"

namespace rc {

void registerGameStateClasses(ClassRegistry& r) {
    r.add<GameManager>();
    r.add<ViewFit>();
    r.add<SkinManager>();
    r.add<SkinBleu>();
    r.add<SkinRouge>();
    r.add<TransisionScene>();
    r.add<transitionInScene>();
    r.add<Sound>();
    r.add<SoundMusic>();
    r.add<makeview>();
    r.add<framePers>();
    r.add<ScreenPin>();
    // Inside namespace rc this names the class from map.h, not std::map.
    r.add<map>();
    r.add<ArmeBleu>();
    r.add<ArmeRouge>();
    r.add<MenuType>();
    r.add<skip>();
    r.add<skin>();
    r.add<skinPres>();
    r.add<Articulation>();
    r.add<Effacable>();
    r.add<teleportable>();
    r.add<meteore>();
    r.add<armelul>();
    r.add<armurerie>();
}

}  // namespace rc
