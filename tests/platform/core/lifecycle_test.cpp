/*
 * Pins down when behaviours get their hooks, when destroyed objects really go, and what lookups
 * return in between. The tests build objects in an empty world, drive it with steps() or
 * flushDestroys(), and read the order of hooks from hookLog(), a shared list that they clear
 * between phases. Recorder supplies the log entries, each led by its label, and a counter of the
 * steps it received.
 */
#include <gmock/gmock.h>

#include "support/fixture.h"

namespace rc::test {
namespace {

using ::testing::ElementsAre;

class LifecycleTest : public WorldTest {};

TEST_F(LifecycleTest, HooksRunAwakeEnableThenStartBeforeTheFirstStep) {
    GameObject* a = world->createObject("A");
    a->add<Recorder>()->label = "a";  // the label is set after awake, as an editor value would not be
    GameObject* b = world->createObject("B");
    auto* rb = b->add<Recorder>();
    rb->label = "b";
    // Both pairs carry the default label "r" because add() runs awake and enable before it
    // returns, ahead of the label assignments.
    EXPECT_THAT(hookLog(), ElementsAre("r:awake", "r:enable", "r:awake", "r:enable"));
    hookLog().clear();
    // Only b logs its steps, which keeps the expected list short. Both starts still come before
    // the first step entry, so no behaviour steps while another waits for its start.
    rb->logSteps = true;
    steps(2);
    EXPECT_THAT(hookLog(), ElementsAre("a:start", "b:start", "b:step", "b:step"));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveWakesOnFirstActivation) {
    GameObject* parent = world->createObject("P");
    GameObject* child = world->createObject("C", parent);
    parent->setActive(false);
    // The child is active itself, but its parent is not, and the state of the whole chain decides.
    // The component therefore gets neither awake nor steps.
    auto* r = child->add<Recorder>();
    EXPECT_TRUE(hookLog().empty());
    steps(3);
    EXPECT_EQ(r->counter, 0);
    EXPECT_TRUE(hookLog().empty());

    parent->setActive(true);
    // Activation catches up on awake and enable immediately, while start waits for the next step.
    EXPECT_THAT(hookLog(), ElementsAre("r:awake", "r:enable"));
    steps(1);
    EXPECT_THAT(hookLog(), ElementsAre("r:awake", "r:enable", "r:start"));
    EXPECT_EQ(r->counter, 1);

    hookLog().clear();
    // Switching off and on again yields disable and enable only. Awake and start run once in a
    // component's life, so neither shows up a second time.
    parent->setActive(false);
    parent->setActive(true);
    r->setEnabled(false);
    steps(1);
    EXPECT_THAT(hookLog(), ElementsAre("r:disable", "r:enable", "r:disable"));
    EXPECT_EQ(r->counter, 1) << "a disabled behaviour gets no steps";
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
    GameObject* root = world->createObject("Root");
    GameObject* child = world->createObject("Child", root);
    auto* r = child->add<Recorder>();
    Handle<GameObject> hRoot(root), hChild(child);
    Handle<Recorder> hRec(r);
    // One step lets start run, so that the log cleared next contains nothing but the effects of
    // the destruction.
    steps(1);
    hookLog().clear();

    world->destroy(root);
    EXPECT_TRUE(hRoot && hChild && hRec) << "still there until the end of the step or frame";
    EXPECT_TRUE(hookLog().empty());
    // Carries out the pending destruction without running a step. Destroying the root takes the
    // child and its component along, and the component sees disable before destroy.
    world->flushDestroys();
    EXPECT_FALSE(hRoot);
    EXPECT_FALSE(hChild);
    EXPECT_FALSE(hRec);
    EXPECT_THAT(hookLog(), ElementsAre("r:disable", "r:destroy"));
    EXPECT_EQ(world->find("Child"), nullptr);

    // New objects may reuse the slots; the old handles must still read empty.
    GameObject* again = world->createObject("Again");
    // Two new objects, because two objects were freed: whichever slots they take, neither may
    // bring an old handle back to life.
    GameObject* andAgain = world->createObject("And again");
    EXPECT_FALSE(hRoot);
    EXPECT_FALSE(hChild);
    EXPECT_EQ(Handle<GameObject>(again).get(), again);
    EXPECT_EQ(Handle<GameObject>(andAgain).get(), andAgain);
}

TEST_F(LifecycleTest, DestroyingFromAStepHookLeavesOtherBehavioursRunning) {
    GameObject* a = world->createObject("A");
    auto* ra = a->add<Recorder>();
    GameObject* b = world->createObject("B");
    auto* rb = b->add<Recorder>();
    Handle<Recorder> hb(rb);
    // A step lasts 0.02 s, so the call is not yet due at step 1 and is overdue at step 2. A then
    // disappears in the middle of the run, and B's counter of 3 shows that it missed no step
    // because of it.
    ra->invoke("selfDestruct", 0.03f);
    steps(1);
    EXPECT_TRUE(hb);
    steps(2);
    EXPECT_FALSE(world->find("A"));
    // Read through the handle and not through rb, since the handle is what shows that B is still
    // alive.
    EXPECT_EQ(hb->counter, 3);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyAndEnumerationCanIncludeTemplates) {
    GameObject* a = world->createObject("Same");
    a->add<Recorder>()->label = "first";
    GameObject* b = world->createObject("Same");
    b->add<Recorder>()->label = "second";
    EXPECT_EQ(world->find("Same"), a);
    a->setActive(false);
    EXPECT_EQ(world->find("Same"), b);

    GameObject* t = world->createObject("Prefab");
    t->add<Recorder>();
    world->markTemplate(*t);
    EXPECT_EQ(world->find("Prefab"), nullptr);
    // At this point a is inactive, b is active and t is a template. The default call gives a and
    // b, excluding inactive objects leaves b, and asking for both inactive objects and templates
    // gives all three.
    EXPECT_EQ(world->findAll<Recorder>().size(), 2u) << "inactive included, templates not";
    EXPECT_EQ(world->findAll<Recorder>(false).size(), 1u);
    EXPECT_EQ(world->findAll<Recorder>(true, true).size(), 3u);
}

// find() remembers its answers; each must still follow the objects asked about.
TEST_F(LifecycleTest, FindFollowsObjectsComingGoingAndSwitching) {
    // Asked before any such object exists, so that there is a miss to be remembered.
    EXPECT_EQ(world->find("Same"), nullptr);
    GameObject* a = world->createObject("Same");
    EXPECT_EQ(world->find("Same"), a) << "a remembered miss is forgotten when an object is made";
    GameObject* b = world->createObject("Same");
    EXPECT_EQ(world->find("Same"), a);
    a->setActive(false);
    EXPECT_EQ(world->find("Same"), b);
    a->setActive(true);
    EXPECT_EQ(world->find("Same"), a) << "the first in scene order again";
    a->name = "Other";
    EXPECT_EQ(world->find("Same"), b) << "renamed away";
    // The flush matters, since until then the object still exists.
    world->destroy(b);
    world->flushDestroys();
    EXPECT_EQ(world->find("Same"), nullptr);
    EXPECT_EQ(world->find("Other"), a);
}

// The answer after a rename must not depend on what was asked before it.
TEST_F(LifecycleTest, FindAfterARenameIgnoresEarlierLookups) {
    // Creation order matters here: First comes earlier in the scene than Target, so it has to win
    // once both have the same name.
    GameObject* first = world->createObject("First");
    GameObject* later = world->createObject("Target");
    EXPECT_EQ(world->find("Target"), later);
    EXPECT_EQ(world->find("Missing"), nullptr);
    first->name = "Target";
    EXPECT_EQ(world->find("Target"), first) << "renamed onto a name a later object holds";
    later->name = "Missing";
    EXPECT_EQ(world->find("Missing"), later) << "renamed onto a remembered miss";
    later->name = std::string(later->name.str());  // the same name: nothing changes
    EXPECT_EQ(world->find("Missing"), later);
}

TEST_F(LifecycleTest, EnumerationFollowsObjectsAndComponentsComingAndGoing) {
    // Joins the labels in the order of enumeration, so one comparison checks both which components
    // are found and their sequence.
    auto labels = [&] {
        std::string out;
        for (Recorder* r : world->findAll<Recorder>()) out += r->label;
        return out;
    };
    GameObject* a = world->createObject("A");
    a->add<Recorder>()->label = "a";
    EXPECT_EQ(labels(), "a");
    GameObject* b = world->createObject("B");
    Recorder* b1 = b->add<Recorder>();
    b1->label = "b";
    EXPECT_EQ(labels(), "ab");
    GameObject* copy = world->instantiate(*a);
    copy->get<Recorder>()->label = "c";
    EXPECT_EQ(labels(), "abc") << "scene order, clones included";

    // Destroys just the component and leaves the object B in place, so the list has to follow
    // components as well as objects.
    world->destroy(b1);
    world->flushDestroys();
    EXPECT_EQ(labels(), "ac");
    world->destroy(a);
    world->flushDestroys();
    EXPECT_EQ(labels(), "c");
    // The mark works both ways: it hides the copy from the default enumeration, and removing it
    // brings the copy back without creating anything.
    world->markTemplate(*copy);
    EXPECT_EQ(labels(), "");
    world->markTemplate(*copy, false);
    EXPECT_EQ(labels(), "c");
}

}  // namespace
}  // namespace rc::test
