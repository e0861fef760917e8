/*
 * Redraws the customisation screen from the GameManager's options, colours and weapon numbers, and
 * stores back the handles of the figures and captions it finds. Indicators and arenas are switched
 * as whole objects, whereas weapon and accessory previews stay active and only have their sprites
 * enabled or disabled. That difference matters: the preview search sees active objects only, and
 * the unlock check in MenuModes and the padlocks in SkinManager read the enabled sprite to learn
 * which accessory is on display.
 */
#include "game_state/MenuRefresh.h"

#include "game_state/ArmeBleu.h"
#include "game_state/ArmeRouge.h"
#include "game_state/GameManager.h"
#include "game_state/MenuType.h"
#include "game_state/SceneLookup.h"
#include "game_state/SkinBleu.h"
#include "game_state/SkinRouge.h"
#include "game_state/WeaponCaptions.h"
#include "game_state/map.h"
#include "platform/physics/box_collider2d.h"

namespace rc {

namespace {

// On and off pictures are separate objects, so each pair is driven by opposite conditions. With
// two players both hand indicators are hidden.
void indicators(GameManager& gm) {
    World& w = gm.world();
    lookup::setSpritesActive(w, "Lefty", gm.OnePlayer && gm.LeftUser);
    lookup::setSpritesActive(w, "Righty", gm.OnePlayer && !gm.LeftUser);

    for (GameObject* o : lookup::objectsWith<rc::map>(w)) {
        int shows = o->get<rc::map>()->MapNum;
        // Survival shows only the entries numbered -1; otherwise the entry whose MapNum equals the
        // chosen map shows, so map 22 shows number 22.
        o->setActive(gm.Survival ? shows == -1 : shows == gm.map);
    }

    lookup::setSpritesActive(w, "Vie On", gm.HealthBar);
    lookup::setSpritesActive(w, "Vie Off", !gm.HealthBar);

    // Using the same random weapon has a meaning only when both sides are on 0, random. With
    // weaponB 0 and weaponR 5 neither picture shows.
    const bool bothRandom = gm.weaponB == 0 && gm.weaponR == 0 && !gm.Survival;
    lookup::setSpritesActive(w, "randomSame On", bothRandom && gm.RandomSameWeapon);
    lookup::setSpritesActive(w, "randomSame Off", bothRandom && !gm.RandomSameWeapon);
}

// The outline shows against the body: white around a black body, black around any other.
void outline(World& w, const char* name, bool on, Color body) {
    // Hidden objects are included, so an outline is already right when its figure is shown again.
    for (SpriteRenderer* s : w.findAll<SpriteRenderer>(true)) {
        if (s->gameObject().name != name) continue;
        s->setEnabled(on);
        if (on) s->color = body == Color::black() ? Color::white() : Color::black();
    }
}

GameObject* bodyPreview(GameManager& gm, const char* name, Color colour) {
    GameObject* figure = lookup::require(gm.world(), name, "MenuRefresh");
    // The colour is written only when it differs. A missing figure passes through as null, and the
    // caller stores that null.
    if (SpriteRenderer* s = lookup::spriteOf(figure); s && s->color != colour) s->color = colour;
    return figure;
}

// Shows the active preview of kind T whose number is `shown`; `tint` colours it when asked.
template <class T>
void previews(World& w, int shown, const Color* tint) {
    // All previews are cleared before the match is enabled, so a number without a preview leaves
    // none visible, and previews sharing the number all show.
    auto active = w.findAll<T>(false);
    for (T* p : active)
        if (SpriteRenderer* s = p->gameObject().template get<SpriteRenderer>()) s->setEnabled(false);
    for (T* p : active) {
        if (p->num != shown) continue;
        if (SpriteRenderer* s = p->gameObject().template get<SpriteRenderer>()) {
            s->setEnabled(true);
            if (tint) s->color = *tint;
        }
    }
}

TextLabel* caption(GameManager& gm, const char* name, int weapon) {
    TextLabel* label = lookup::labelOf(lookup::require(gm.world(), name, "MenuRefresh"));
    if (!label) return nullptr;
    // An index outside 0..30 has no caption: the old text and size stay, but the label still turns
    // white and is returned.
    if (auto c = WeaponCaptions::of(weapon)) {
        label->text = c->text;
        if (c->fontSize > 0) label->fontSize = c->fontSize;
    }
    label->color = Color::white();
    return label;
}

// Skin2 and WeaponRedText are set only here, so while no right-hand panel is shown this refresh
// leaves them at their earlier values.
void rightSide(GameManager& gm) {
    World& w = gm.world();
    if (TextLabel* l = lookup::labelOf(lookup::require(w, "Text Player2", "MenuRefresh")))
        l->text = gm.player2Te;
    if (gm.OnePlayer) {
        GameObject* level = lookup::require(w, "AiLevel", "MenuRefresh");
        // The AI level control needs both its collider and its sprite enabled, to take touches and
        // to be seen.
        if (auto* box = level ? level->get<BoxCollider2D>() : nullptr) box->setEnabled(true);
        if (SpriteRenderer* s = lookup::spriteOf(level)) s->setEnabled(true);
    }
    gm.Skin2 = bodyPreview(gm, "Stick Jaune", gm.skinColor2);
    previews<ArmeRouge>(w, gm.weaponR, nullptr);
    gm.WeaponRedText = caption(gm, "Text R weapon", gm.weaponR);
    // Accessory 1 takes the body colour.
    previews<SkinRouge>(w, gm.AccesorieR, gm.AccesorieR == 1 ? &gm.skinColor2 : nullptr);
}

void leftSide(GameManager& gm) {
    World& w = gm.world();
    previews<ArmeBleu>(w, gm.weaponB, nullptr);
    gm.WeaponBlueText = caption(gm, "Text B weapon", gm.weaponB);
    previews<SkinBleu>(w, gm.AccesorieB, gm.AccesorieB == 1 ? &gm.skinColor : nullptr);
}

}  // namespace

// Outlines take their contrast from the recorded colours, not from the previews, so they do not
// depend on the bodies being painted first.
void MenuRefresh::run(GameManager& gm) {
    World& w = gm.world();
    indicators(gm);
    outline(w, "Outline Bleu", gm.Outline1, gm.skinColor);
    outline(w, "Outline Rouge", gm.Outline2, gm.skinColor2);
    gm.Skin1 = bodyPreview(gm, "Stick Bleu", gm.skinColor);
    // Once per shown right-hand panel.
    for (GameObject* panel : lookup::objectsWith<MenuType>(w, "Player Droite"))
        if (panel->activeInHierarchy()) rightSide(gm);
    leftSide(gm);
}

}  // namespace rc
