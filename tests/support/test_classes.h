#pragma once
// Small behaviours the runtime tests build worlds from.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace rc::test {

// Every hook appends "name:hook" here.
std::vector<std::string>& hookLog();

class Recorder : public Behaviour {
    RC_CLASS(Recorder)
  public:
    std::string label = "r";
    int counter = 0;
    float speed = 1.5f;
    bool flag = false;
    Vec2 aim;
    Color tint;
    Handle<GameObject> target;
    Handle<Recorder> peer;
    std::vector<int> numbers;
    RC_FIELDS(label, counter, speed, flag, aim, tint, target, peer, numbers)

    void tick() { hookLog().push_back(label + ":tick@" + std::to_string(world().time().stepCount)); }
    void selfDestruct() { world().destroy(&gameObject()); }
    RC_METHODS(&Recorder::tick, &Recorder::selfDestruct)

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override {
        ++counter;
        if (logSteps) note("step");
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    bool logSteps = false;

  private:
    void note(const char* hook) { hookLog().push_back(label + ":" + hook); }
};

// Keeps the first of its kind across scene loads; later copies remove themselves.
class KeepFirst : public Behaviour {
    RC_CLASS(KeepFirst)
  public:
    static Handle<KeepFirst> instance;
    int value = 0;
    RC_FIELDS(value)
    void awake() override {
        if (!instance) {
            instance = this;
            world().keepAcrossLoads(&gameObject());
        } else if (instance.get() != this) {
            world().destroy(&gameObject());
        }
    }
    // Moves on to the other scene, as a menu button would.
    void next() { world().loadScene(world().activeScene() == "Main" ? "Other" : "Main"); }
    RC_METHODS(&KeepFirst::next)
};

// A table row, to show struct and list fields.
struct Row {
    int index = 0;
    Color sky;
    RC_STRUCT_FIELDS(index, sky)
};

class Table : public Behaviour {
    RC_CLASS(Table)
  public:
    std::vector<Row> rows;
    Handle<GameObject> prefab;
    std::vector<Handle<GameObject>> spawned;
    RC_FIELDS(rows, prefab, spawned)
    void spawn() { spawned.push_back(world().instantiate(*prefab, Vec3{1, 2, 0})); }
    RC_METHODS(&Table::spawn)
};

// Counts the touches that begin over its own collider, the way menu buttons are hit.
class TouchProbe : public Behaviour {
    RC_CLASS(TouchProbe)
  public:
    int hits = 0;
    int touchesSeen = 0;
    RC_FIELDS(hits, touchesSeen)
    void update() override;
};

void registerTestClasses(ClassRegistry& r);

}  // namespace rc::test
