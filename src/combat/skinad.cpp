/*
 * Paints a body part and lets collisions drive its state. One contact passes through body heat,
 * then weapon stun and knock-out, then touch damage. fixedUpdate runs down the two counters these
 * set: invincib gives the layer back, Desactive switches AIAllBody off. Whether FollowPlayer1 is
 * enabled doubles as the record of an opponent still standing. onDisable undoes a knock-out so
 * that the same objects can appear again.
 */
#include "combat/skinad.h"

#include "combat/explsionActiveKnockBack.h"
#include "combat/hit_effects.h"
#include "combat/scene_refs.h"
#include "fighters/Equilibre.h"
#include "fighters/Jambe.h"
#include "fighters/Pied.h"
#include "fighters/PlayerDirection.h"
#include "game_state/GameManager.h"
#include "game_state/scene_names.h"
#include "match/barre.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/render/sprite_renderer.h"

namespace rc {

namespace {

constexpr int kLeftBodyLayer = layers::kLeftBody;
constexpr int kRightBodyLayer = layers::kRightBody;
constexpr int kIntangibleLayer = layers::kGhost;
constexpr int kHeatPerContact = 20;
constexpr int kIntangibleFromHeat = 70;
constexpr float kTouchDamage = 0.014f;

void switchOn(Component* c, bool on) {
    if (c) c->setEnabled(on);
}

void setLayerTree(GameObject& o, int layer) {
    o.setLayer(layer);
    for (GameObject* c : o.children()) setLayerTree(*c, layer);
}

}  // namespace

void skinad::awake() {
    if (!source) source = refs::sourceOn(world(), scene_names::kMainCamera);
    Manager = world().find(scene_names::kGameManager);
    gManag = refs::gameManager(world());
    SkinChoose = gManag.get();
    // Remembered here because going intangible overwrites the object's layer.
    layer = gameObject().layer();
    paint();
    Corps1 = world().find(Player1 ? "Corps d" : "Corps");
    Corps2 = world().find(Player1 ? "Corps 2 d" : "Corps 2");
}

// Without a manager the sprite keeps its colour, except that an AiPart with Player1 set still
// turns black.
void skinad::paint() {
    auto* sprite = getComponent<SpriteRenderer>();
    GameManager* gm = SkinChoose.get();
    if (!sprite) return;
    if (!Player1) {
        if (gm) sprite->color = gm->skinColor;
    } else if (AiPart) {
        sprite->color = Color::black();
    } else if (gm) {
        sprite->color = gm->skinColor2;
    }
}

void skinad::onEnable() {
    if (!AiPart) return;
    // Recorded at each enable so that onDisable can put the part back at this height after a fall.
    hauteur = transform().localPosition().y;
    if (AIParent) setLayerTree(*AIParent, kRightBodyLayer);
}

// Recycles a knocked-out opponent for its next appearance.
void skinad::onDisable() {
    if (!AiPart) return;
    // Any value below 1 leaves the countdown in fixedUpdate idle.
    Desactive = -5;
    setOpponentControl(true);
    transform().setLocalPosition({0, hauteur, 0});
    transform().setLocalRotation(0);
    if (BoutAi) {
        BoutAi->transform().setLocalPosition({0, 1.5f, 0});
        BoutAi->transform().setLocalRotation(0);
    }
}

void skinad::setOpponentControl(bool on) {
    switchOn(FollowPlayer1.get(), on);
    switchOn(corpsCode1.get(), on);
    switchOn(corpsCode2.get(), on);
    switchOn(PiedCode1.get(), on);
    switchOn(PiedCode2.get(), on);
    switchOn(JambeCode1.get(), on);
    switchOn(JambeCode2.get(), on);
}

// Without a FollowPlayer1 link this is false, so the part is neither knocked out nor deals touch
// damage.
bool skinad::opponentUp() const { return FollowPlayer1 && FollowPlayer1->enabled(); }

void skinad::fixedUpdate() {
    if (invincib >= 0) {
        invincib -= 1;
        // The layer returns only on the step that reaches 0; the counter then rests at -1.
        if (invincib == 0) {
            bool twoPlayerSurvival = gManag && gManag->TwoPlayerSurvival;
            // In two-player survival a fighter's part returns to the left body layer instead of
            // its own.
            gameObject().setLayer(AiPart || !twoPlayerSurvival ? layer : kLeftBodyLayer);
        }
    }
    if (Desactive >= 1) {
        Desactive -= 1;
        if (Desactive == 0 && AIAllBody) AIAllBody->setActive(false);
    }
}

void skinad::onCollisionEnter(const Collision2D& c) {
    if (!c.gameObject) return;
    bodyContactHeat(*c.gameObject);
    // Must come before opponentTouch: a hit that knocks the opponent out makes opponentUp false,
    // so the same contact deals no touch damage.
    if (c.gameObject->compareTag("arme")) weaponHit(c);
    opponentTouch(c);
}

// Tangled ragdolls separate: a part that keeps bumping into bodies stops touching them for a while.
void skinad::bodyContactHeat(const GameObject& o) {
    if (o.layer() != kLeftBodyLayer && o.layer() != kRightBodyLayer) return;
    // From rest at -1, four quick contacts give 19, 39, 59 and 79; the fourth passes 70 and the
    // part stays intangible for 79 steps if nothing more hits it.
    invincib += kHeatPerContact;
    if (invincib >= kIntangibleFromHeat) gameObject().setLayer(kIntangibleLayer);
}

void skinad::stunTrunk(GameObject* trunk, float amount) {
    Equilibre* e = trunk ? trunk->get<Equilibre>() : nullptr;
    equil = e;
    if (e) e->stun += amount;
}

void skinad::weaponHit(const Collision2D& c) {
    float v = c.relativeVelocity.length();
    // Stun adds up over hits: an impact at speed 12 adds 136 to each trunk.
    stunTrunk(Corps1.get(), v * 3 + 100);
    stunTrunk(Corps2.get(), v * 3 + 100);
    // Once control is off, further hard hits neither restart the 100 steps nor score again.
    if (!AiPart || v <= ImpactPower || !opponentUp()) return;
    setOpponentControl(false);
    Desactive = 100;
    if (JoueurVIe && JoueurVIe->Hp > 0) JoueurVIe->TimeRecord += BonusScore + 1;
}

void skinad::opponentTouch(const Collision2D& c) {
    const GameObject& o = *c.gameObject;
    if (o.layer() != kLeftBodyLayer || o.name == "Slice Teleportation" || !AiPart || !opponentUp()) return;
    GameObject* parent = o.parent();
    if (parent && parent->name == scene_names::kLeftFighter && JoueurVIe) JoueurVIe->Hp -= kTouchDamage;
    if (parent && world().find(scene_names::kRightFighter) && parent->name == scene_names::kRightFighter &&
        JoueurVIe2)
        JoueurVIe2->Hp -= kTouchDamage;

    randomFrappe = world().random().range(0, 4);
    if (randomFrappe != 2) return;
    for (const ContactPoint2D& p : c.contacts) {
        for (explsionActiveKnockBack* k : world().findAll<explsionActiveKnockBack>(true, false)) {
            GameObject& blast = k->gameObject();
            if (blast.name == "explosion (2)") {
                // Off and on again so that onEnable runs even on an active blast, switching its
                // KnockBack on before the lookup below.
                blast.setActive(false);
                blast.setActive(true);
                if (GameObject* field = world().find("RedKnockback2")) {
                    if (auto* eff = field->get<PointEffector2D>()) eff->forceMagnitude = 1000;
                    Vec3 at = field->transform().position();
                    // With several contacts the field ends up at the last one.
                    field->transform().setPosition({p.point.x, p.point.y, at.z});
                }
            }
            hit_effects::playOneOf(world(), source.get(), CoupStickman1, CoupStickman2, CoupStickman3);
        }
    }
}

}  // namespace rc
