#pragma once
// Real files of kinds this machine holds, which the program meets as
// foreign files: shared and static libraries, gzip files, compiled Python,
// message catalogues. Found where Debian keeps them, in name order.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace MachineFiles {

struct Kind {
    QString name;          // "a shared library"
    QString folder;        // searched with its subfolders
    QStringList patterns;  // file-name patterns
};

const QList<Kind>& Kinds();

// Up to count files of the kind, spread evenly over its files in name order,
// each at most maxBytes long.
QStringList Sample(const Kind& kind, int count, qint64 maxBytes);

// The first file of the kind in name order, at most maxBytes long, whose
// bytes chosen accepts; empty when none does.
QString First(const Kind& kind, qint64 maxBytes, const std::function<bool(const QByteArray&)>& chosen);

} // namespace MachineFiles
