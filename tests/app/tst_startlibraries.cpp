// What the program loads by the time its first window is up: neither the
// network nor the web engine (both load when first used), nor its own
// libraries (the program is linked from their objects), each of which made
// every start slower. Runs the real program offscreen with fresh preferences.
#include "buildpaths.h"
#include "testmain.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestStartLibraries : public QObject {
    Q_OBJECT
private slots:
    void notLoadedAtStart_data();
    void notLoadedAtStart();

private:
    QByteArray mMaps;  // the started program's mapped files
};

namespace {

// The files mapped into process pid, once its platform plugin has loaded
// (the application object exists) and a moment more for its first windows.
QByteArray MapsAfterStart(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QTest::qWait(100);
        if (!maps.open(QIODevice::ReadOnly))
            return {};
        const QByteArray mapped = maps.readAll();
        maps.close();
        if (mapped.contains("libqoffscreen.so")) {
            QTest::qWait(1500);
            if (!maps.open(QIODevice::ReadOnly))
                return {};
            return maps.readAll();
        }
    }
    return {};
}

} // namespace

void TestStartLibraries::notLoadedAtStart_data()
{
    QTest::addColumn<QByteArray>("library");
    QTest::newRow("Qt's network library") << QByteArray("libQt6Network.so");
    QTest::newRow("the network module") << QByteArray("libhalvick_network.so");
    QTest::newRow("the web engine") << QByteArray("libQt6WebEngine");
    QTest::newRow("Qt's OpenGL support") << QByteArray("libQt6OpenGL.so");
    QTest::newRow("the core library") << QByteArray("libhalvick_core.so");
    QTest::newRow("the window library") << QByteArray("libhalvick_gui.so");
}

void TestStartLibraries::notLoadedAtStart()
{
    QFETCH(QByteArray, library);
    if (mMaps.isEmpty()) {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(BuildPaths::Program(), {});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        mMaps = MapsAfterStart(program.processId());
        program.kill();
        program.waitForFinished();
        QVERIFY2(mMaps.contains("libQt6Widgets.so"), "the program's mapped files could not be read after its start");
    }
    QVERIFY2(!mMaps.contains(library), library.constData());
}

HALVICK_TEST_GUILESS_MAIN(TestStartLibraries)
#include "tst_startlibraries.moc"
