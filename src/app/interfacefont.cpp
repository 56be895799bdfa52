#include "app/interfacefont.h"

#include <QApplication>

namespace InterfaceFont {

QFont Font()
{
    // DejaVu Sans Condensed (Debian's fonts-dejavu-extra) is about as wide as
    // the Windows interface font the windows' geometry was drawn for, where
    // Debian's default DejaVu Sans is a tenth wider. The Japanese captions
    // come from IPA P Gothic, the proportional CJK font Halvick installs,
    // which also stands in for the Latin letters where the first is missing.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("IPAPGothic")});
    font.setPixelSize(kPixelSize);
    return font;
}

void Apply() { QApplication::setFont(Font()); }

} // namespace InterfaceFont
