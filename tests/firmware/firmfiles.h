#pragma once
// Firmware folders made by the ESP writer's tests: description files, image
// folders and flash scripts written into a temporary folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

class FirmFiles {
public:
    QString root() const { return mDir.path(); }
    QString path(const QString& relative) const { return mDir.filePath(relative); }

    // Writes text (LF line ends as given) at relative, making its folders.
    QString write(const QString& relative, const QByteArray& text) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        out.write(text);
        return file;
    }

private:
    QTemporaryDir mDir;
};
