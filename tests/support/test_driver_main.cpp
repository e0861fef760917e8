// The game's command line with the runtime's test behaviours registered too, for driver tests.
#include "app/driver.h"
#include "platform/core/registry.h"
#include "support/test_classes.h"

int main(int argc, char** argv) {
    rc::test::registerTestClasses(rc::ClassRegistry::global());
    return rc::runMain(argc, argv);
}
