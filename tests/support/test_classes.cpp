#include "support/test_classes.h"

namespace rc::test {

std::vector<std::string>& hookLog() {
    static std::vector<std::string> log;
    return log;
}

Handle<KeepFirst> KeepFirst::instance;

void registerTestClasses(ClassRegistry& r) {
    r.add<Recorder>();
    r.add<KeepFirst>();
    r.add<Table>();
}

}  // namespace rc::test
