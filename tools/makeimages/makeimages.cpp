// Writes every picture of the image set as its PNG file into the folder
// given as the only argument. Run by the build.

#include "imagedrawing.h"
#include "services/imageset.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const QString& name : ImageSet::Names()) {
        const QString path = folder.filePath(ImageSet::FileName(name));
        if (!ImageDrawing::Draw(name).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
