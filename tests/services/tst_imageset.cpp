// The image set: each picture read from its file once and shared (as a PNG,
// without the image plugins), a missing file tried again later, file names
// found exactly as written, and the PanCake sheets drawn to the geometry
// their readers cut from.

#include "services/imageset.h"
#include "buildpaths.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestImageSet : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ImageSet::SetFolder(QString()); }

    // First, while the process has loaded no image plugin yet: reading a
    // picture must not load them all (with the TIFF, WebP, JPEG and MNG
    // libraries), which cost every start several milliseconds.
    void aPictureLoadsNoImagePlugin()
    {
        const auto mappedPlugins = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) ? maps.readAll().count("/imageformats/") : -1;
        };
        QCOMPARE(mappedPlugins(), 0);
        ImageSet::SetFolder(BuildPaths::Resources());
        QVERIFY(!ImageSet::brolmicon128().isNull());
        QCOMPARE(mappedPlugins(), 0);
    }

    void namesAndFilesAreFixedPairs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("space") << "USBgreen" << "1325038343_USB green.png";
        QTest::newRow("digits") << "USB" << "1325038313_USB.png";
        QTest::newRow("hyphen") << "LanguageReferencesmall" << "LanguageReference-small.png";
        QTest::newRow("other name") << "bync2" << "by-nc2.png";
        QTest::newRow("other name 2") << "ESPTool16" << "ESPTool.png";
        QTest::newRow("dash in file") << "ctlSerial" << "ctl-Serial.png";
    }
    void namesAndFilesAreFixedPairs()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QCOMPARE(ImageSet::FileName(name), file);
        ImageSet::SetFolder(BuildPaths::Resources());
        QVERIFY(QFile::exists(QDir(BuildPaths::Resources()).filePath(file)));
    }

    void aPictureIsReadOnceAndShared()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(QDir(BuildPaths::Resources()).filePath("1324959982_disc.png"), dir.filePath("1324959982_disc.png")));
        ImageSet::SetFolder(dir.path());
        const QImage first = ImageSet::disc();
        QVERIFY(!first.isNull());
        QVERIFY(QFile::remove(dir.filePath("1324959982_disc.png")));
        const QImage second = ImageSet::disc();
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }

    void aMissingFileIsTriedAgain()
    {
        QTemporaryDir dir;
        ImageSet::SetFolder(dir.path());
        QVERIFY(ImageSet::UNLINK().isNull());
        QFile broken(dir.filePath("UNLINK.png"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        QVERIFY(ImageSet::UNLINK().isNull());
        QVERIFY(broken.remove());
        QVERIFY(QFile::copy(QDir(BuildPaths::Resources()).filePath("UNLINK.png"), dir.filePath("UNLINK.png")));
        const QImage loaded = ImageSet::UNLINK();
        QVERIFY(!loaded.isNull());
        QCOMPARE(ImageSet::UNLINK().cacheKey(), loaded.cacheKey());
    }

    void panCakeSheetsHaveTheirReadersGeometry()
    {
        ImageSet::SetFolder(BuildPaths::Resources());
        const QImage backgrounds = ImageSet::pcimage();
        QVERIFY(backgrounds.width() >= 380 && backgrounds.height() >= 110);
        // Every background block is filled; the gaps between blocks are not.
        for (int n = 0; n < 8; ++n) {
            const QPoint corner((n % 4) * 100, (n / 4) * 65);
            QVERIFY(qAlpha(backgrounds.pixel(corner)) == 255);
            QVERIFY(qAlpha(backgrounds.pixel(corner + QPoint(79, 44))) == 255);
            if (n % 4 < 3)
                QVERIFY(qAlpha(backgrounds.pixel(corner + QPoint(90, 20))) == 0);
            if (n / 4 == 0)
                QVERIFY(qAlpha(backgrounds.pixel(corner + QPoint(40, 55))) == 0);
        }
        const QImage sprites = ImageSet::pcspriite();
        QVERIFY(sprites.width() >= 188 && sprites.height() >= 218);
        // Nothing is drawn between the 8 by 8 sprite blocks.
        for (int n = 0; n < 176; ++n) {
            const QPoint corner((n % 16) * 12, (n / 16) * 21);
            for (int y = 0; y < 8 && n % 16 < 15; ++y)
                QCOMPARE(qAlpha(sprites.pixel(corner + QPoint(9, y))), 0);
            if (n < 160)
                QCOMPARE(qAlpha(sprites.pixel(corner + QPoint(3, 12))), 0);
        }
        QVERIFY(!ImageSet::pcpallete().isNull());
    }

    // Last: it fills every slot of the set.
    void everyPictureOfTheBuildLoads()
    {
        ImageSet::SetFolder(BuildPaths::Resources());
        QCOMPARE(ImageSet::Names().size(), 53);
        for (const QString& name : ImageSet::Names())
            QVERIFY2(!ImageSet::Image(name).isNull(), qPrintable(name));
        QVERIFY(ImageSet::Image("NoSuchPicture").isNull());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestImageSet)
#include "tst_imageset.moc"
