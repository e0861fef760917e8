#pragma once
// A headless duel run in this process exactly as the driver runs it (script actions before each step,
// one frame per step), recording a fingerprint of every body after each step.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "fighters/ai_duel.h"
#include "game_state/GameManager.h"
#include "platform/physics/rigidbody2d.h"

namespace rc::test {

// FNV-1a over the exact bits of each body's position, rotation and velocities, in scene order.
inline uint64_t bodyStateHash(World& world) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    for (Rigidbody2D* rb : world.findAll<Rigidbody2D>(true, false)) {
        const b2Body* b = rb->native();
        if (!b) continue;
        mix(b->GetPosition().x);
        mix(b->GetPosition().y);
        mix(b->GetAngle());
        mix(b->GetLinearVelocity().x);
        mix(b->GetLinearVelocity().y);
        mix(b->GetAngularVelocity());
    }
    return h;
}

struct ReplayConfig {
    uint64_t seed = 1;
    std::optional<std::pair<int, int>> aiLevels;  // none: two players on the sticks
    std::pair<int, int> weapons{1, 1};            // Swords
    std::string script;                           // JSON Lines, as for --script
    long steps = 0;
    std::set<long> reloadBefore;  // steps before which the fight scene reloads, as a round end does
    std::optional<int> arena;     // none: drawn by the seed
};

struct ReplayTrace {
    std::vector<uint64_t> hashes;  // after each step
    std::string dump;              // what the script's dump actions wrote
    int reloads = 0;               // round reloads seen, forced or played
    int leftWins = 0, rightWins = 0;
    std::vector<char> winners;  // 'L' or 'R' per decided round, in order
};

inline ReplayTrace runReplay(const ReplayConfig& c) {
    ReplayTrace t;
    Session s;
    s.options.headless = true;
    s.options.seed = c.seed;
    s.options.scene = "duel";
    s.options.weapons = c.weapons;
    s.options.aiVsAi = c.aiLevels;
    s.options.arena = c.arena;
    auto err = startSession(s);
    if (err) {
        ADD_FAILURE() << "the duel does not start: " << err->message;
        return t;
    }
    World& w = *s.world;
    w.log().setEcho(false);
    if (c.aiLevels) {
        AiDuel& duel = w.service<AiDuel>();
        if (!duel.on) duel.enable(c.aiLevels->first, c.aiLevels->second);
    }
    std::vector<ScriptAction> actions;
    if (auto perr = parseScript(c.script, actions)) {
        ADD_FAILURE() << "script line " << perr->line << ": " << perr->message;
        return t;
    }
    std::ostringstream dump;
    ScriptRunner runner(w, actions, dump, "replay");
    // A fighter's body part goes empty when the scene reloads.
    auto scenePart = [&w]() -> GameObject* {
        auto* rb = w.findFirst<Rigidbody2D>(true);
        return rb ? &rb->gameObject() : nullptr;
    };
    Handle<GameObject> probe = scenePart();
    auto* gm = w.findFirst<GameManager>();
    Handle<GameManager> state = gm;
    for (long step = 0; step < c.steps; ++step) {
        if (auto aerr = runner.applyUpTo(step)) {
            ADD_FAILURE() << *aerr;
            return t;
        }
        if (c.reloadBefore.contains(step)) w.loadScene(w.activeScene());
        w.frame(w.time().fixedDeltaTime);
        applyMenuChoices(s);
        if (w.loadError()) {
            ADD_FAILURE() << "content error: " << w.loadError()->text();
            return t;
        }
        if (!probe) {
            ++t.reloads;
            probe = scenePart();
        }
        if (!state) state = w.findFirst<GameManager>();
        if (GameManager* g = state.get()) {
            for (; t.leftWins < g->GaucheVictory; ++t.leftWins) t.winners.push_back('L');
            for (; t.rightWins < g->DroiteVictory; ++t.rightWins) t.winners.push_back('R');
        }
        t.hashes.push_back(bodyStateHash(w));
    }
    t.dump = dump.str();
    return t;
}

// The first step whose fingerprints differ, or -1.
inline long firstDifference(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

}  // namespace rc::test
