#pragma once
// A headless computer-versus-computer duel run in-process, stepped exactly as the headless driver
// steps it: one frame of one fixed step at a time, menu choices applied once the game state exists.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "app/driver.h"
#include "fighters/ai_duel.h"
#include "game_state/Effacable.h"
#include "match/weapon_index.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc::bench {

struct DuelConfig {
    uint64_t seed = 1;
    int leftLevel = 9, rightLevel = 9;
    int leftWeapon = 1, rightWeapon = 1;  // 1: Sword
    std::string scene = "duel";
};

class DuelRun {
  public:
    explicit DuelRun(const DuelConfig& c = {}) {
        spdlog::set_level(spdlog::level::warn);  // each round's start-up notes would drown the figures
        session_.options.headless = true;
        session_.options.seed = c.seed;
        session_.options.scene = c.scene;
        session_.options.aiVsAi = std::make_pair(c.leftLevel, c.rightLevel);
        session_.options.weapons = std::make_pair(c.leftWeapon, c.rightWeapon);
        if (auto err = startSession(session_)) {
            std::fprintf(stderr, "bench: the duel does not start: %s\n", err->message.c_str());
            std::exit(1);
        }
        World& w = world();
        w.log().setEcho(false);
        // The fighters read this in their start hook, which has not run yet.
        AiDuel& duel = w.service<AiDuel>();
        if (!duel.on) duel.enable(c.leftLevel, c.rightLevel);
        probe_ = scenePart();
    }

    World& world() { return *session_.world; }

    void step() {
        World& w = world();
        w.frame(w.time().fixedDeltaTime);
        applyMenuChoices(session_);
        if (w.loadError()) {
            std::fprintf(stderr, "bench: content error: %s\n", w.loadError()->text().c_str());
            std::exit(1);
        }
        if (!probe_) {
            ++reloads_;
            probe_ = scenePart();
        }
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // What a round end does: the fight scene loads again at the end of the frame.
    void requestReload() { world().loadScene(world().activeScene()); }

    // Round reloads seen so far, forced or played.
    int reloads() const { return reloads_; }

  private:
    // A fighter's body part: it goes with every reload.
    GameObject* scenePart() {
        auto* rb = world().findFirst<Rigidbody2D>(true);
        return rb ? &rb->gameObject() : nullptr;
    }
    Session session_;
    Handle<GameObject> probe_;
    int reloads_ = 0;
};

// Weapons carry the dormant-weapon marker; a duel with an index no weapon is built for holds none.
inline bool armed(World& world) {
    for (Effacable* e : world.findAll<Effacable>(true, false))
        if (e->gameObject().activeInHierarchy() && !e->gameObject().isPendingDestroy()) return true;
    return false;
}

// The weapon indexes that hand out a weapon, so figures over every weapon grow with the armoury.
inline std::vector<int> builtWeapons() {
    std::vector<int> built;
    for (int k = 1; k <= weapon_index::kCount; ++k) {
        DuelConfig c;
        c.leftWeapon = c.rightWeapon = k;
        DuelRun duel(c);
        duel.steps(2);
        if (armed(duel.world())) built.push_back(k);
    }
    return built;
}

}  // namespace rc::bench
