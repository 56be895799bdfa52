#pragma once
// One test program per folder of tests: each test file registers its class
// under the file's name (tst_sendrules) with the application object it runs
// in, and the program runs the one class its first argument names, in a
// process of its own, with QtTest's usual options after the name:
//
//     tests/terminal/tests_terminal tst_sendrules -v2 lineEndsAreReplacedOnce
//
// Without a name the program lists its classes. These macros take the place
// of QtTest's QTEST_MAIN family, one each.

#include <QtTest>

#include <functional>
#include <memory>

namespace TestMain {

// The application object a test class runs in.
enum class AppKind {
    Widgets,  // QApplication, as QTEST_MAIN makes
    Guiless,  // QCoreApplication, as QTEST_GUILESS_MAIN makes
    None,     // none, as QTEST_APPLESS_MAIN
    Halvick,  // the program's own App, for tests of the application itself
};

struct Registration {
    Registration(const char* sourceFile, AppKind app, void (*initMain)(),
                 std::function<std::unique_ptr<QObject>()> make);
};

template <class TestObject>
Registration Register(const char* sourceFile, AppKind app)
{
    return Registration(sourceFile, app, &QTest::Internal::callInitMain<TestObject>,
                        [] { return std::make_unique<TestObject>(); });
}

} // namespace TestMain

#define HALVICK_TEST_REGISTRATION(TestObject, kind)                                \
    namespace {                                                                    \
    const TestMain::Registration sTestRegistration =                               \
        TestMain::Register<TestObject>(__FILE__, TestMain::AppKind::kind);         \
    }

#define HALVICK_TEST_MAIN(TestObject) HALVICK_TEST_REGISTRATION(TestObject, Widgets)
#define HALVICK_TEST_GUILESS_MAIN(TestObject) HALVICK_TEST_REGISTRATION(TestObject, Guiless)
#define HALVICK_TEST_APPLESS_MAIN(TestObject) HALVICK_TEST_REGISTRATION(TestObject, None)
#define HALVICK_TEST_APP_MAIN(TestObject) HALVICK_TEST_REGISTRATION(TestObject, Halvick)
