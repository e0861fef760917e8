#pragma once
// Small survival worlds built in code: templates for the generator and the spawners, the survival
// bars of one or two players, and fighter parts on the players' body layer.
#include <string>
#include <vector>

#include "combat/combat_fixture.h"
#include "match/barre.h"
#include "platform/physics/box_collider2d.h"

namespace rc::test {

class SurvivalTest : public CombatTest {
  protected:
    // A template object with a box collider: what the generator and the spawners copy.
    GameObject* templateNamed(const std::string& name, const std::string& tag = "Untagged") {
        GameObject* t = world->createObject(name);
        t->tag = tag;
        t->add<BoxCollider2D>()->size = {1, 1};
        world->markTemplate(*t);
        return t;
    }

    // The live objects of that name, in scene order.
    std::vector<GameObject*> live(const std::string& name) {
        std::vector<GameObject*> out;
        for (auto& o : world->objects())
            if (!o->isTemplate() && !o->isPendingDestroy() && o->name == name) out.push_back(o.get());
        return out;
    }

    // A survival bar; the second one is the first's partner and the other way round.
    barre* survivalBar(const std::string& name) {
        GameObject* o = inactive(name);
        auto* b = o->add<barre>();
        b->SurvivalModeOff = false;
        o->setActive(true);
        if (!bars_.empty()) {
            b->AutreJoueurVie = bars_.front();
            bars_.front()->AutreJoueurVie = b;
        }
        bars_.push_back(b);
        return b;
    }

    // A body part of a fighter ("Perso" or "Perso 2") on the players' body layer.
    GameObject* fighterPart(const std::string& fighter, const std::string& part = "Corps") {
        GameObject* root = world->find(fighter);
        if (!root) root = world->createObject(fighter);
        return addBody(part, 8, "membre", {}, root);
    }

    std::vector<barre*> bars_;
};

}  // namespace rc::test
