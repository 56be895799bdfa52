/*
 * Draws small pictures in code, with no image files as input, and hands each out by name. Draw
 * looks the name up in a table that pairs it with a drawing function, and runs that function only
 * when its picture is asked for. The drawing helpers in this file start from a transparent image
 * and, apart from the empty picture, paint on it with antialiasing. They mostly place their shapes
 * as fractions of the size, so one helper can serve several sizes. Labels need the font system, so
 * a QGuiApplication must exist before a picture with text is drawn.
 */
#include "imagedrawing.h"

#include "pancake/pancakesheets.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace ImageDrawing {
namespace {

// The common start of the helpers here. Unpainted pixels stay transparent, so whatever lies
// outside a shape shows the background the picture is later put on.
QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without this fill the unpainted parts would hold
    // whatever was in memory.
    image.fill(Qt::transparent);
    return image;
}

// A rounded square in colour with a short label.
QImage badge(int size, const QColor& colour, const QString& label)
{
    QImage image = blank(size, size);
    // The painter is declared after the image so that it is destroyed first: a paint device must
    // not go away while a painter is still active on it. The other helpers keep the same order.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(140));
    painter.setBrush(colour);
    // The half-pixel inset puts the one-pixel outline wholly on the border pixels. At size 16 the
    // rectangle runs from 0.5 to 15.5 and the corner radius is 3.2.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
    QFont font;
    font.setBold(true);
    // A label of three or more characters gets a smaller font so that it fits the width. At size
    // 16 two letters give int(8.8) = 8 pixels and three give int(6.08) = 6; at size 32 three give
    // 12. The floor of 6 matters only for smaller badges.
    font.setPixelSize(std::max(6, int(size * (label.size() > 2 ? 0.38 : 0.55))));
    painter.setFont(font);
    // Lightness is the mean of the largest and smallest colour component, and the test is strict.
    // (240, 240, 240) gives 240 and a black label, while (240, 180, 60) gives exactly 150 and
    // still a white one.
    painter.setPen(colour.lightness() > 150 ? Qt::black : Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, label);
    return image;
}

// A thick arrow pointing down (or up) in colour.
QImage arrow(int size, const QColor& colour, bool down)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath path;
    path.moveTo(s * 0.35, s * 0.1);
    path.lineTo(s * 0.65, s * 0.1);
    path.lineTo(s * 0.65, s * 0.5);
    path.lineTo(s * 0.9, s * 0.5);
    path.lineTo(s * 0.5, s * 0.92);
    path.lineTo(s * 0.1, s * 0.5);
    path.lineTo(s * 0.35, s * 0.5);
    path.closeSubpath();
    // The path above points down with its tip at 0.92 of the size. The transform maps y to s - y,
    // so at size 16 the tip moves from 14.72 to 1.28 and the same shape points up.
    if (!down)
        path = QTransform(1, 0, 0, -1, 0, s).map(path);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawPath(path);
    return image;
}

// A blue square with a white panel at its top edge and a grey one lower down. The square is
// painted first, since the panels lie over it.
QImage disc(int size)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(40, 40, 90));
    painter.setBrush(QColor(70, 90, 200));
    painter.drawRect(QRectF(1.5, 1.5, size - 3, size - 3));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(size * 0.25, 1.5, size * 0.5, size * 0.35));
    painter.setBrush(QColor(200, 200, 210));
    painter.drawRect(QRectF(size * 0.2, size * 0.55, size * 0.6, size * 0.4));
    return image;
}

// The tab goes first because the body overlaps it: at size 16 the tab spans 3.2 to 6.4 in height
// and the body starts at 4.8, hiding the tab's lower half.
QImage folder(int size)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(150, 110, 20));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawRect(QRectF(1.5, size * 0.2, size * 0.45, size * 0.2));
    painter.drawRect(QRectF(1.5, size * 0.3, size - 3, size * 0.6));
    return image;
}

// A white upright page with a coloured label. The label is centred in the whole image, which is
// also the page's centre, and nothing clips it to the page, so a long one would run over the
// edges.
QImage document(int size, const QColor& colour, const QString& label)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(size * 0.15, 1.5, size * 0.7, size - 3));
    QFont font;
    font.setBold(true);
    font.setPixelSize(std::max(6, size / 2));
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, label);
    return image;
}

// No brush is set, so the ring stays hollow. The handle starts at 0.55 because the ring, with
// centre 0.37 and radius 0.25, crosses the diagonal at about 0.547, so the two meet.
QImage magnifier(int size, const QColor& colour)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, std::max(1.5, size / 8.0)));
    painter.drawEllipse(QRectF(size * 0.12, size * 0.12, size * 0.5, size * 0.5));
    painter.drawLine(QPointF(size * 0.55, size * 0.55), QPointF(size * 0.9, size * 0.9));
    return image;
}

// A round head with a point below it and a white dot at the head's centre.
QImage pin(int size)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addEllipse(QRectF(size * 0.2, size * 0.05, size * 0.6, size * 0.6));
    QPainterPath point;
    point.moveTo(size * 0.26, size * 0.5);
    point.lineTo(size * 0.5, size * 0.97);
    point.lineTo(size * 0.74, size * 0.5);
    point.closeSubpath();
    painter.setPen(QColor(150, 20, 20));
    painter.setBrush(QColor(220, 50, 50));
    // United, the circle and triangle get one outline around both; drawn apart, their borders
    // would cross inside the pin. The triangle's upper corners lie inside the circle, about 0.283
    // of the size from its centre against a radius of 0.3.
    painter.drawPath(path.united(point));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(size * 0.38, size * 0.23, size * 0.24, size * 0.24));
    return image;
}

// Two rounded rings side by side, green when joined and grey when not.
QImage link(int size, bool joined)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(joined ? QColor(30, 140, 60) : QColor(150, 150, 150), std::max(1.5, size / 9.0)));
    painter.setBrush(Qt::NoBrush);
    // Joined, the rings overlap between 0.42 and 0.58 of the width. Otherwise each moves outwards
    // by 0.12: at size 24 the left one then ends at 11.04 and the right one begins at 12.96, while
    // their outer ends pass the image's edge and are cut off.
    const qreal shift = joined ? 0 : size * 0.12;
    painter.drawRoundedRect(QRectF(size * 0.08 - shift, size * 0.33, size * 0.5, size * 0.34), size * 0.15, size * 0.15);
    painter.drawRoundedRect(QRectF(size * 0.42 + shift, size * 0.33, size * 0.5, size * 0.34), size * 0.15, size * 0.15);
    return image;
}

// A rounded bubble with a tail, blue when selected and grey when not.
QImage speechBubble(int size, bool selected)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(selected ? QColor(20, 90, 180) : QColor(110, 110, 110));
    painter.setBrush(selected ? QColor(80, 160, 255) : QColor(220, 220, 220));
    painter.drawRoundedRect(QRectF(2, 3, size - 4, size * 0.6), size * 0.15, size * 0.15);
    // The tail is left open on purpose of its shape: filling closes it, but no line is drawn
    // across its base. At size 32 the base lies near y 19 to 20, inside the bubble that ends at
    // 22.2, so the fill also covers the bubble's border there and the two look like one shape.
    QPainterPath tail;
    tail.moveTo(size * 0.3, size * 0.6);
    tail.lineTo(size * 0.25, size * 0.9);
    tail.lineTo(size * 0.5, size * 0.62);
    painter.drawPath(tail);
    return image;
}

QImage refresh(int size)
{
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 120, 200), std::max(1.5, size / 8.0)));
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock. The arc starts at
    // the top and runs 270 degrees through left and bottom to the right, leaving the upper right
    // quarter open for the arrow head, which points right from the arc's start.
    painter.drawArc(QRectF(size * 0.15, size * 0.15, size * 0.7, size * 0.7), 90 * 16, 270 * 16);
    painter.setBrush(QColor(40, 120, 200));
    QPainterPath head;
    head.moveTo(size * 0.5, size * 0.02);
    head.lineTo(size * 0.72, size * 0.15);
    head.lineTo(size * 0.5, size * 0.3);
    head.closeSubpath();
    painter.drawPath(head);
    return image;
}

// The program's emblem: a strawberry-red board with a white "H".
QImage emblem(int size)
{
    // One letter takes the larger font factor, so size 128 gives 70 pixels and size 16 gives 8.
    // The red has lightness 125, which makes the letter white.
    return badge(size, QColor(210, 40, 60), QStringLiteral("H"));
}

// The text is always white and is not shrunk to the width, so the caller must choose a dark enough
// colour and enough room. The font is half the height, 30 pixels for 60 and 15 for 31.
QImage banner(int width, int height, const QColor& colour, const QString& text)
{
    QImage image = blank(width, height);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 4, 4);
    QFont font;
    font.setBold(true);
    font.setPixelSize(height / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter, text);
    return image;
}

using Drawing = std::function<QImage()>;

// Maps each picture name, case included, to its drawing. A name that the image set lists but this
// table lacks yields a null image, whose saving fails and makes the tool stop with code 1.
const QHash<QString, Drawing>& drawings()
{
    // Built once, on the first call, and only read afterwards. The entries hold functions, not
    // images, so building the table paints nothing. Keys must be unique, as a later entry would
    // replace an earlier one.
    static const QHash<QString, Drawing> table = {
        {QStringLiteral("pcspriite"), &PanCakeSheets::SpriteSheet},
        {QStringLiteral("pcimage"), &PanCakeSheets::ImageSheet},
        {QStringLiteral("pcpallete"), &PanCakeSheets::PaletteStrip},
        {QStringLiteral("USB"), [] { return badge(32, QColor(120, 120, 130), QStringLiteral("USB")); }},
        {QStringLiteral("USBgreen"), [] { return badge(32, QColor(40, 170, 70), QStringLiteral("USB")); }},
        {QStringLiteral("disc"), [] { return disc(16); }},
        {QStringLiteral("brolmicon128"), [] { return emblem(128); }},
        {QStringLiteral("brolmicon16"), [] { return emblem(16); }},
        {QStringLiteral("logo"), [] { return banner(200, 60, QColor(210, 40, 60), QStringLiteral("Halvick")); }},
        {QStringLiteral("download"), [] { return arrow(16, QColor(40, 150, 60), true); }},
        {QStringLiteral("upload"), [] { return arrow(16, QColor(40, 110, 200), false); }},
        {QStringLiteral("OpenFilesmall"), [] { return folder(16); }},
        {QStringLiteral("Folder16"), [] { return folder(16); }},
        {QStringLiteral("cmd_NewFileType"), [] { return document(16, QColor(40, 150, 60), QStringLiteral("+")); }},
        {QStringLiteral("IJFile16"), [] { return document(16, QColor(210, 40, 60), QStringLiteral("B")); }},
        {QStringLiteral("PageSource16"), [] { return document(16, QColor(40, 110, 200), QStringLiteral("<>")); }},
        {QStringLiteral("LanguageReferencesmall"), [] { return badge(16, QColor(90, 60, 160), QStringLiteral("?")); }},
        {QStringLiteral("BuildSettingssmall"), [] { return badge(16, QColor(110, 110, 120), QStringLiteral("*")); }},
        {QStringLiteral("IJ"), [] { return badge(32, QColor(210, 40, 60), QStringLiteral("IJ")); }},
        {QStringLiteral("LocationIcon"), [] { return pin(16); }},
        {QStringLiteral("ctlSerial"), [] { return badge(16, QColor(60, 60, 70), QStringLiteral(">_")); }},
        {QStringLiteral("BuildAppsmall"), [] { return badge(16, QColor(230, 140, 30), QStringLiteral("T")); }},
        {QStringLiteral("Cutsmall"), [] { return badge(16, QColor(200, 60, 60), QStringLiteral("X")); }},
        {QStringLiteral("Deletesmall"), [] { return badge(16, QColor(150, 30, 30), QStringLiteral("-")); }},
        {QStringLiteral("Copysmall"), [] { return badge(16, QColor(60, 120, 200), QStringLiteral("C")); }},
        {QStringLiteral("Pastesmall"), [] { return badge(16, QColor(160, 120, 60), QStringLiteral("V")); }},
        {QStringLiteral("Printsmall"), [] { return badge(16, QColor(90, 90, 90), QStringLiteral("P")); }},
        {QStringLiteral("empty16"), [] { return blank(16, 16); }},
        {QStringLiteral("DatabaseQuery16"), [] { return magnifier(16, QColor(40, 110, 200)); }},
        {QStringLiteral("SpotlightQuery16"), [] { return magnifier(16, QColor(60, 60, 60)); }},
        {QStringLiteral("EEPROM2"), [] { return badge(32, QColor(50, 50, 50), QStringLiteral("ROM")); }},
        {QStringLiteral("IJup"), [] { return badge(32, QColor(210, 40, 60), QStringLiteral("FW")); }},
        {QStringLiteral("bin2poke16"), [] { return badge(16, QColor(30, 30, 30), QStringLiteral("01")); }},
        {QStringLiteral("Console16"), [] { return badge(16, QColor(20, 20, 20), QStringLiteral("M")); }},
        {QStringLiteral("Undosmall"), [] { return refresh(16); }},
        {QStringLiteral("RefreshSearch"), [] { return refresh(16); }},
        {QStringLiteral("lowercase"), [] { return badge(16, QColor(240, 240, 240), QStringLiteral("a")); }},
        {QStringLiteral("Uppercase"), [] { return badge(16, QColor(240, 240, 240), QStringLiteral("A")); }},
        {QStringLiteral("LINK"), [] { return link(24, true); }},
        {QStringLiteral("UNLINK"), [] { return link(24, false); }},
        {QStringLiteral("pcicon"), [] { return badge(16, QColor(240, 180, 60), QStringLiteral("PC")); }},
        {QStringLiteral("ESPTool16"), [] { return badge(16, QColor(30, 30, 30), QStringLiteral("E")); }},
        {QStringLiteral("AQM0802"), [] { return badge(16, QColor(120, 180, 60), QStringLiteral("LCD")); }},
        {QStringLiteral("PCG"), [] { return badge(16, QColor(70, 70, 200), QStringLiteral("#")); }},
        {QStringLiteral("bync2"), [] { return banner(88, 31, QColor(90, 90, 90), QStringLiteral("BY-NC")); }},
        {QStringLiteral("by2"), [] { return banner(88, 31, QColor(90, 90, 90), QStringLiteral("BY")); }},
        {QStringLiteral("mixjuice16"), [] { return badge(16, QColor(240, 120, 30), QStringLiteral("MJ")); }},
        {QStringLiteral("MeisonJar"), [] { return badge(32, QColor(210, 40, 60), QStringLiteral("Jam")); }},
        {QStringLiteral("LatteCap"), [] { return badge(32, QColor(150, 100, 60), QStringLiteral("Lte")); }},
        {QStringLiteral("QuestSord"), [] { return badge(32, QColor(60, 90, 200), QStringLiteral("Qst")); }},
        {QStringLiteral("microbit"), [] { return badge(16, QColor(30, 30, 30), QStringLiteral("mb")); }},
        {QStringLiteral("BottomBarMessagesNormal32"), [] { return speechBubble(32, false); }},
        {QStringLiteral("BottomBarMessagesSelected32"), [] { return speechBubble(32, true); }},
    };
    return table;
}

} // namespace

QImage Draw(const QString& name)
{
    // Both calls return the same static table, so the iterator found here can be compared with its
    // end below. Each call of Draw paints the picture afresh.
    const auto drawing = drawings().constFind(name);
    return drawing == drawings().constEnd() ? QImage() : (*drawing)();
}

} // namespace ImageDrawing
