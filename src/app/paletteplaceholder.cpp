#include "app/paletteplaceholder.h"

#include "app/windowdirectory.h"

#include <QPointer>
#include <QWidget>

namespace PalettePlaceholder {

void Register()
{
    WindowDirectory::Register<QWidget>(QStringLiteral("toolwin"), [] {
        static QPointer<QWidget> palette;
        if (!palette) {
            palette = new QWidget();
            palette->setAttribute(Qt::WA_DeleteOnClose);
            palette->setWindowTitle(QStringLiteral("Tool"));
            palette->resize(240, 320);
        }
        return palette.data();
    });
}

} // namespace PalettePlaceholder
