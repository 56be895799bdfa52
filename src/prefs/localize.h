#pragma once
// Interface strings, one accessor per key. Each asks Qt's translation lookup
// (context "Localize") with its English text, so a translation can replace it.

#include <QString>

namespace Localize {

QString kCancel(const QString& language = QString());
QString kDontSave(const QString& language = QString());
QString kSave(const QString& language = QString());

} // namespace Localize
