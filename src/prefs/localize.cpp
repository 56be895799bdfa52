#include "prefs/localize.h"

#include <QCoreApplication>

namespace Localize {

// The language argument is kept for the callers' sake; Qt's installed
// translators decide the language.
#define HALVICK_LOCALIZED(name, english) \
    QString name(const QString&) { return QCoreApplication::translate("Localize", english); }

HALVICK_LOCALIZED(kCancel, "Cancel")
HALVICK_LOCALIZED(kDontSave, "Don't Save")
HALVICK_LOCALIZED(kSave, "Save")

} // namespace Localize
