/*
 * Checks how scenes and templates written in JSON become live objects, and how a bad one is
 * refused. ContentTest loads a ready-made project, then looks objects up by name and compares
 * their fields and references. The parameter test and BrokenContentTest instead write a small
 * project into a temporary directory, point the world at it with useContent, load scene "S" and
 * delete the directory. The files have to be written before useContent and loadSceneNow, and a
 * check that a load failed reads its details from world->loadError().
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include "platform/core/fields.h"
#include "support/fixture.h"

namespace rc::test {
namespace {

class ContentTest : public WorldTest {
  protected:
    // The base SetUp comes first because the lines after it use the world. A fatal failure here
    // makes GoogleTest skip the test body, so the tests can rely on "Main" being loaded. The
    // streamed loadError()->text() is evaluated only when the assertion fails, which is when there
    // is an error to read.
    void SetUp() override {
        WorldTest::SetUp();
        useContent(sourcePath("tests/content/core"));
        ASSERT_TRUE(world->loadSceneNow("Main")) << world->loadError()->text();
    }
};

TEST_F(ContentTest, SceneFieldsAndReferencesAreLoaded) {
    GameObject* board = world->find("Board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->tag, "board");
    EXPECT_EQ(board->layer(), 8);
    EXPECT_FLOAT_EQ(board->transform().rotation(), 30);
    auto* r = board->get<Recorder>();
    EXPECT_EQ(r->counter, 5);
    EXPECT_FLOAT_EQ(r->speed, 0.25f);
    EXPECT_EQ(r->aim, Vec2(0.5f, -1));
    EXPECT_EQ(r->tint, Color::from255(255, 128, 0));
    // A reference to an object resolves to the object itself, while the next one resolves to a
    // component on another object. Comparing pointers proves that the very instance in this scene
    // was found, not an equal copy.
    EXPECT_EQ(r->target.get(), board->findChild("Pin"));
    EXPECT_EQ(r->peer.get(), world->find("Left")->get<Recorder>());
    EXPECT_THAT(r->numbers, ::testing::ElementsAre(1, 2, 3));
    auto* table = board->get<Table>();
    ASSERT_EQ(table->rows.size(), 1u);
    EXPECT_EQ(table->rows[0].index, 3);
    // ASSERT rather than EXPECT, since the next two lines dereference the prefab. They show that a
    // template exists as a real object but counts as inactive in the hierarchy, which keeps it
    // apart from the scene's live objects.
    ASSERT_TRUE(table->prefab);
    EXPECT_TRUE(table->prefab->isTemplate());
    EXPECT_FALSE(table->prefab->activeInHierarchy());
}

TEST_F(ContentTest, TemplateInstancesTakeOverridesAndKeepRelativeReferences) {
    GameObject* left = world->find("Left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->transform().position(), Vec3(-3, 0, 0));
    // The instance renames its arm, so the lookup uses the overridden name, yet the references
    // checked below still reach it. They were resolved by structure inside the instance and not by
    // the final name.
    GameObject* arm = left->findChild("Left arm");
    ASSERT_TRUE(arm);
    EXPECT_EQ(arm->layer(), 11);
    EXPECT_EQ(arm->get<Recorder>()->label, "left arm");
    EXPECT_EQ(arm->get<Recorder>()->target.get(), left) << "\"\" is the template's own root";
    EXPECT_EQ(left->get<Recorder>()->target.get(), arm);
    EXPECT_EQ(left->get<Recorder>()->peer.get(), arm->get<Recorder>());
    // Right is inactive, and find() returns active objects only, so the lookup has to go through
    // findPath. Its arm still has the name "Arm" and the label "arm", which shows that Left's
    // overrides did not write into the shared template.
    GameObject* right = world->findPath("Right");
    ASSERT_TRUE(right);
    EXPECT_FALSE(right->activeInHierarchy());
    EXPECT_EQ(right->findChild("Arm")->get<Recorder>()->label, "arm") << "overrides stay on their instance";
}

TEST_F(ContentTest, InstantiatingCopiesFieldsAndRemapsReferencesIntoTheClone) {
    auto* table = world->find("Board")->get<Table>();
    // Two clones are needed: with a single one, a reference that wrongly pointed into another copy
    // could not be told from a correct one.
    table->spawn();
    table->spawn();
    ASSERT_EQ(table->spawned.size(), 2u);
    GameObject* a = table->spawned[0].get();
    GameObject* b = table->spawned[1].get();
    ASSERT_TRUE(a && b);
    // A clone of a template is an ordinary object, active at once, although its source is a
    // template and inactive.
    EXPECT_FALSE(a->isTemplate());
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 0));
    GameObject* armA = a->findChild("Arm");
    EXPECT_EQ(a->get<Recorder>()->target.get(), armA);
    EXPECT_EQ(a->get<Recorder>()->peer.get(), armA->get<Recorder>());
    // References are followed in both directions, root to arm and arm to root, because a remap
    // done while copying could miss targets that had not been cloned yet.
    EXPECT_EQ(armA->get<Recorder>()->target.get(), a);
    EXPECT_NE(b->get<Recorder>()->target.get(), armA) << "each clone points into itself";
    EXPECT_EQ(a->get<Recorder>()->label, "gadget");
    // The board points at a template outside the clone; the clone of the board keeps that target.
    GameObject* boardCopy = world->instantiate(*world->find("Board"));
    EXPECT_EQ(boardCopy->get<Table>()->prefab.get(), table->prefab.get());
    // The counterpart of the line above: Pin lies inside the cloned subtree, so this reference
    // moves to the copy's own Pin. Whether a target is inside or outside the cloned subtree
    // decides between remapping it and keeping it.
    EXPECT_EQ(boardCopy->get<Recorder>()->target.get(), boardCopy->findChild("Pin"));
}

TEST_F(ContentTest, ReloadKeepsTheFirstKeeperAndTheDuplicateRemovesItself) {
    GameObject* keeper = world->find("Keeper");
    // A raw pointer could not tell whether the object survived the scene change, whereas a handle
    // reads empty once its object is destroyed.
    Handle<GameObject> first(keeper);
    // The value 42 marks this keeper, so that the survivor can be told from a freshly loaded
    // duplicate later.
    keeper->get<KeepFirst>()->value = 42;
    keeper->get<KeepFirst>()->next();
    EXPECT_EQ(world->activeScene(), "Main") << "a scene load waits for the end of the frame";
    steps(1);
    EXPECT_EQ(world->activeScene(), "Other");
    EXPECT_TRUE(first);
    EXPECT_TRUE(world->find("Lonely"));
    EXPECT_FALSE(world->find("Board"));
    steps(1);
    auto keepers = world->findAll<KeepFirst>();
    ASSERT_EQ(keepers.size(), 1u);
    EXPECT_EQ(keepers[0]->value, 42);
    // Scenes can be loaded by index as well as by name, and index 0 is "Main" here. Main holds a
    // Keeper of its own, so this load brings in a second one, which has to be gone by the end of
    // the same step for the count below to be 1.
    world->loadScene(0);
    steps(1);
    EXPECT_EQ(world->activeScene(), "Main");
    EXPECT_EQ(world->findAll<KeepFirst>().size(), 1u);
    EXPECT_TRUE(world->find("Board"));
}

// One template serves two sides: each instance's parameters (given inline or as a named set) fill its
// "$name" values and its references into the scene, down through group templates.
TEST_F(WorldTest, TemplateParametersWireEachSideFromOneTemplate) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / ("rc_params_" + std::to_string(::getpid()));
    // An ASSERT that fails returns before the clean-up at the end, so a directory may be left from
    // an earlier run. Starting empty keeps its files out of this project.
    fs::remove_all(dir);
    // std::ofstream does not create directories, so they have to exist before the files are
    // written.
    for (auto sub : {"scenes", "templates", "params"}) fs::create_directories(dir / sub);
    // Each stream is a temporary, destroyed at the end of its statement. That flushes and closes
    // the file, so the contents are complete on disk before the loader reads them.
    std::ofstream(dir / "project.json") << R"({"scenes": ["S"]})";
    std::ofstream(dir / "params/right.json") << R"({"layer": 12, "hand": "B/Hand", "label": "right"})";
    // "$layer" as a whole string becomes the number 9 or 12, both as a field and as a list
    // element. Inside a longer string only the name is replaced: for side A, "$hand:Recorder"
    // becomes "A/Hand:Recorder". Tip's empty reference uses no parameter and so has to resolve to
    // Blade, the root of its own template.
    std::ofstream(dir / "templates/Blade.json") << R"({"root": {"name": "Blade", "layer": "$layer",
        "components": [{"type": "Recorder", "label": "$label", "numbers": ["$layer", 1],
                        "target": {"ref": "$hand"}, "peer": {"ref": "$hand:Recorder"}}],
        "children": [{"name": "Tip", "components": [{"type": "Recorder", "target": {"ref": ""}}]}]}})";
    // A group has no object of its own, so Blade ends up directly under whatever Rack is added to.
    // Neither Rack nor its entry for Blade names any parameters, so the values have to come down
    // from the Body instance.
    std::ofstream(dir / "templates/Rack.json") << R"({"root": {"group": [{"template": "Blade"}]}})";
    std::ofstream(dir / "templates/Body.json")
        << R"({"root": {"name": "Body", "children": [{"name": "Hand", "components": [{"type": "Recorder"}]}]}})";
    // A gives its parameters inline, while B names the set stored in params/right.json. The
    // override key "" addresses the instance's root, which is where Rack is added.
    std::ofstream(dir / "scenes/S.json") << R"({"objects": [
        {"template": "Body", "name": "A", "params": {"layer": 9, "hand": "A/Hand", "label": "left"},
         "overrides": {"": {"addChildren": [{"template": "Rack"}]}}},
        {"template": "Body", "name": "B", "params": "right",
         "overrides": {"": {"addChildren": [{"template": "Rack"}]}}}]})";
    useContent(dir.string());
    ASSERT_TRUE(world->loadSceneNow("S")) << world->loadError()->text();
    for (auto [side, layer, label] : {std::tuple{"A", 9, "left"}, std::tuple{"B", 12, "right"}}) {
        GameObject* root = world->find(side);
        ASSERT_TRUE(root);
        GameObject* blade = root->findChild("Blade");
        ASSERT_TRUE(blade) << "a group's members join the instance's parent";
        EXPECT_EQ(blade->layer(), layer);
        auto* r = blade->get<Recorder>();
        EXPECT_EQ(r->label, label);
        EXPECT_THAT(r->numbers, ::testing::ElementsAre(layer, 1));
        // Both sides have a child called Hand, so this also proves that A's blade did not pick up
        // B's hand or the other way round.
        EXPECT_EQ(r->target.get(), root->findChild("Hand")) << "a parameter's reference names a scene path";
        EXPECT_EQ(r->peer.get(), root->findChild("Hand")->get<Recorder>());
        EXPECT_EQ(blade->findChild("Tip")->get<Recorder>()->target.get(), blade)
            << "other refs stay relative";
    }
    fs::remove_all(dir);
}

// Each broken file must fail with its file and JSON path named, and leave nothing behind.
struct BrokenCase {
    // Becomes the test's name once the lambda at the end has replaced characters that GoogleTest
    // does not accept.
    const char* what;
    // Full text of scenes/S.json for this case.
    const char* scene;
    // File the error has to name, relative to the project. It is the template and not the scene
    // when the offending value stands in the template.
    const char* file;
    // Only the beginning of the expected JSON path, so an empty string accepts any path, as the
    // syntax case needs: text that cannot be parsed has no path into it.
    const char* path;
    // A part of the message that has to appear, which leaves the rest of the wording free to
    // change.
    const char* message;
};

class BrokenContentTest : public WorldTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenContentTest, NamesFileAndPath) {
    const BrokenCase& c = GetParam();
    namespace fs = std::filesystem;
    // Cases that run in one process share this directory name, so clearing it first also removes
    // what the previous case left behind.
    fs::path dir = fs::temp_directory_path() / ("rc_broken_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "templates");
    std::ofstream(dir / "project.json") << R"({"scenes": ["S"]})";
    std::ofstream(dir / "scenes/S.json") << c.scene;
    // These templates are written for every case, even for those that do not use them. A template
    // that includes itself must therefore cause no error until a scene asks for it, or cases that
    // expect an error in scenes/S.json would fail.
    std::ofstream(dir / "templates/Loop.json")
        << R"({"root": {"name": "L", "children": [{"template": "Loop"}]}})";
    std::ofstream(dir / "templates/Ok.json") << R"({"root": {"name": "Ok"}})";
    std::ofstream(dir / "templates/Sided.json") << R"({"root": {"name": "Sided", "layer": "$layer"}})";
    useContent(dir.string());
    EXPECT_FALSE(world->loadSceneNow("S"));
    // Has to be fatal, because the next line dereferences the error.
    ASSERT_TRUE(world->loadError());
    const LoadError& e = *world->loadError();
    EXPECT_EQ(e.file, c.file) << e.text();
    EXPECT_THAT(e.jsonPath, ::testing::StartsWith(c.path)) << e.text();
    EXPECT_THAT(e.message, ::testing::HasSubstr(c.message)) << e.text();
    EXPECT_TRUE(world->objects().empty()) << "a broken scene leaves nothing behind";
    fs::remove_all(dir);
}

// Builds 100 objects, each the only child of the one before, well past the limit of 64. Every
// level opens an object and a list, so the second loop closes both with "]}", and the last "]}"
// closes the outer list and document. The text is valid JSON, so it is the nesting alone that gets
// refused.
std::string deepNesting() {
    std::string s = R"({"objects": [)";
    for (int i = 0; i < 100; ++i) s += R"({"name": "n", "children": [)";
    for (int i = 0; i < 100; ++i) s += "]}";
    return s + "]}";
}
// BrokenCase keeps only the pointer from c_str(), so the string has to outlive the tests. A
// temporary in the list below would leave that pointer dangling.
const std::string kDeep = deepNesting();

// The expected file and path follow the place where the mistake shows. "nine" is passed in the
// scene but fails at /root/layer of Sided.json, where it is used as a layer, while an unknown
// parameter set is reported in the scene that names it. In the huge number case, 1e300 is a valid
// double but lies beyond a float's range of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTest,
    ::testing::Values(
        BrokenCase{"syntax", "{\"objects\": [\n  {\"name\": \"a\",,}]}", "scenes/S.json", "", "line 2"},
        BrokenCase{"unknown class", R"({"objects": [{"components": [{"type": "Nope"}]}]})", "scenes/S.json",
                   "/objects/0/components/0/type", "unknown class 'Nope'"},
        BrokenCase{"unknown field", R"({"objects": [{"components": [{"type": "Recorder", "sped": 1}]}]})",
                   "scenes/S.json", "/objects/0/components/0/sped", "unknown field 'sped' of Recorder"},
        BrokenCase{"wrong type", R"({"objects": [{"components": [{"type": "Recorder", "counter": "3"}]}]})",
                   "scenes/S.json", "/objects/0/components/0/counter", "must be a whole number"},
        BrokenCase{"huge number", R"({"objects": [{"components": [{"type": "Recorder", "speed": 1e300}]}]})",
                   "scenes/S.json", "/objects/0/components/0/speed", "not a finite number"},
        BrokenCase{"list element",
                   R"({"objects": [{"components": [{"type": "Recorder", "numbers": [1, 2.5]}]}]})",
                   "scenes/S.json", "/objects/0/components/0/numbers/1", "must be a whole number"},
        BrokenCase{"dangling reference",
                   R"({"objects": [{"components": [{"type": "Recorder", "target": {"ref": "Ghost"}}]}]})",
                   "scenes/S.json", "/objects/0/components/0/target", "reference to nothing: 'Ghost'"},
        BrokenCase{
            "wrong component kind",
            R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "peer": {"ref": "A:Table"}}]}]})",
            "scenes/S.json", "/objects/0/components/0/peer", "'A' has no Table"},
        BrokenCase{"self-including template", R"({"objects": [{"template": "Loop"}]})", "templates/Loop.json",
                   "/root/children/0/template", "template 'Loop' includes itself"},
        BrokenCase{"missing template", R"({"objects": [{"template": "Nope"}]})", "scenes/S.json",
                   "/objects/0/template", "no template named 'Nope'"},
        BrokenCase{"override of a missing child",
                   R"({"objects": [{"template": "Ok", "overrides": {"Arm": {}}}]})", "scenes/S.json",
                   "/objects/0/overrides/Arm", "has no child 'Arm'"},
        BrokenCase{"missing parameter", R"({"objects": [{"template": "Sided"}]})", "templates/Sided.json",
                   "/root/layer", "no parameter 'layer'"},
        BrokenCase{"parameter of the wrong kind",
                   R"({"objects": [{"template": "Sided", "params": {"layer": "nine"}}]})",
                   "templates/Sided.json", "/root/layer", "layer must be a whole number"},
        BrokenCase{"missing parameter set", R"({"objects": [{"template": "Sided", "params": "nope"}]})",
                   "scenes/S.json", "/objects/0/params", "parameter set 'nope'"},
        BrokenCase{"layer out of range", R"({"objects": [{"layer": 40}]})", "scenes/S.json",
                   "/objects/0/layer", "0 to 31"},
        BrokenCase{"absurd nesting", kDeep.c_str(), "scenes/S.json", "/objects/0/children/0/children/0",
                   "nested more than 64 deep"}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores here, and names must be unique.
        // "self-including template" becomes "self_including_template", so two cases must not
        // differ merely in punctuation.
        std::string n = info.param.what;
        // isalnum is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast.
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

}  // namespace
}  // namespace rc::test
