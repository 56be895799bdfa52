#include "app/paletteplaceholder.h"

#include "app/windowdirectory.h"
#include "menus/windowmenubar.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace PalettePlaceholder {

void Register()
{
    WindowDirectory::Register(WindowName::toolwin, [] {
        static QPointer<QWidget> palette;
        if (!palette) {
            palette = new QWidget();
            palette->setAttribute(Qt::WA_DeleteOnClose);
            palette->setWindowTitle(QStringLiteral("Tool"));
            palette->resize(240, 320);
            // The menu bar sits in the layout, so the window needs one.
            new QVBoxLayout(palette);
            WindowMenuBar::InstallOn(palette);
        }
        return palette.data();
    });
}

} // namespace PalettePlaceholder
