#pragma once
// A small fight scene (tests/match/content/scenes/duel.json): both heads, the end message, the
// rating prompt, two round-end objects ("Floor" solid, "Spikes" a trigger with Bomb set) and both
// health bars. The game-state record and the advert controller are made first and survive reloads.
#include "combat/combat_fixture.h"
#include "match/barre.h"
#include "match/endgame.h"

namespace rc::test {

class RoundTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        useContent(sourcePath("tests/match/content"));
        gm = addGameManager();
        GameObject* adsObject = inactive("AdsManager");
        ads = adsObject->add<AdsManager>();
        ads->INTERSTITITALID = "test-interstitial";
        adsObject->setActive(true);
        steps(1);  // the controller takes its live instance, and survives loads, on its first step
        ASSERT_TRUE(AdsManager::adcontrol);
        ASSERT_TRUE(world->loadSceneNow("duel")) << world->loadError()->text();
    }

    GameObject* obj(const char* name) { return world->find(name); }
    endgame* floorEnd() { return obj("Floor")->get<endgame>(); }
    endgame* spikesEnd() { return obj("Spikes")->get<endgame>(); }
    barre* bar(const char* name) { return world->findPath(std::string("HUD/") + name)->get<barre>(); }
    SpriteRenderer* sprite(const char* name) { return obj(name)->get<SpriteRenderer>(); }
    int frozen(const char* head) { return obj(head)->get<Rigidbody2D>()->constraints; }

    // A fighter part on a side's body layer, or anything else by layer.
    GameObject* part(const char* name, int layer, GameObject* parent = nullptr) {
        return addBody(name, layer, "membre", {0, 0}, parent);
    }

    GameManager* gm = nullptr;
    AdsManager* ads = nullptr;
};

}  // namespace rc::test
