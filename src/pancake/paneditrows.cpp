/*
 * Builds the row texts for the assistant's lists, anew on each call and with no shared state.
 * Backgrounds is put together from Images and Colours, so changes to those reach it too, while
 * Octaves and Pitches start from Numbers. A row's position and the code that opens its text agree
 * in some lists and differ in others. PanEditRules::RowCode cuts that code off at the first colon,
 * so the form of code, colon, name has to stay.
 */
#include "pancake/paneditrows.h"

#include "pancake/pancakemodule.h"

namespace PanEditRows {

// The place in the list counts, not the code in brackets: STAMPS is row 5 with code 20, and entry
// 5 of the builder table in PanEditWin::CmdPP_Change is PCStamps. A row moved or added here needs
// the same change there.
QStringList Commands()
{
    return {
        QStringLiteral("CLEAR cn (0)"),
        QStringLiteral("LINE x1 y1 x2 y2 cn (1)"),
        QStringLiteral("CIRCLE xc yc ra cn (14, #E)"),
        QStringLiteral("STAMP px py tc cc...c (2)"),
        QStringLiteral("STAMP1 px py cn cccccccccccccccc (3)"),
        QStringLiteral("STAMPS px py si [fs] [ra] (20, #14)"),
        QStringLiteral("IMAGE in (4)"),
        QStringLiteral("VIDEO os (5)"),
        QStringLiteral("SPRITE START in (6)"),
        QStringLiteral("SPRITE CREATE sn si (7)"),
        QStringLiteral("SPRITE MOVE sn px py (8)"),
        QStringLiteral("SPRITE FLIP sn fs (16, #10)"),
        QStringLiteral("SPRITE ROTATE sn ra ((17, #11)"),
        QStringLiteral("SPRITE USER sn tc cc...c (18, #12)"),
        QStringLiteral("SOUND o0 s0 o1 s1 o2 s2 o3 s3 (9)"),
        QStringLiteral("SOUND1 cn on sn (10, #A)"),
        QStringLiteral("MUSIC SCORE ch pn tt mm (11, #B)"),
        QStringLiteral("MUSIC PLAY ss [ch] (12, #C)"),
        QStringLiteral("MUSIC LOAD ch mn (21, #15)"),
        QStringLiteral("RESET (13, #D)"),
        QStringLiteral("OUT pf (15, #F)"),
        QStringLiteral("BPS rrrr (19, #13)"),
    };
}

// Backgrounds cuts one character off the front of these rows, so the code must stay a single
// digit, in row order.
QStringList Colours()
{
    return {
        QStringLiteral("0: black (黒)"),          QStringLiteral("1: white (白)"),
        QStringLiteral("2: red (赤)"),            QStringLiteral("3: pink (桃)"),
        QStringLiteral("4: orange (橙)"),         QStringLiteral("5: yellow (黄)"),
        QStringLiteral("6: light brown (薄茶)"),  QStringLiteral("7: brown (茶)"),
        QStringLiteral("8: light green (黄緑)"),  QStringLiteral("9: green (緑)"),
        QStringLiteral("a: sky blue (水)"),       QStringLiteral("b: blue (青)"),
        QStringLiteral("c: dark blue (濃紺)"),    QStringLiteral("d: blue purple (青紫)"),
        QStringLiteral("e: red-purple (赤紫)"),   QStringLiteral("f: gray (灰)"),
    };
}

QStringList Images()
{
    return {
        QStringLiteral("0: Opening"), QStringLiteral("1: Field"),         QStringLiteral("2: Road"),
        QStringLiteral("3: Grand & Sky"), QStringLiteral("4: In the water"), QStringLiteral("5: Sky"),
        QStringLiteral("6: Cosmic"),  QStringLiteral("7: Pond & Castle"),
    };
}

QStringList Backgrounds()
{
    QStringList rows;
    for (const QString& image : Images())
        rows.append(QStringLiteral("0") + image);
    const QStringList colours = Colours();
    // The row's own digit is dropped and written anew as a capital behind a 1: c = 10 turns "a:
    // sky blue (水)" into "1A: sky blue (水)".
    for (int c = 0; c < colours.size(); ++c)
        rows.append(QStringLiteral("1") + QString::number(c, 16).toUpper() + colours[c].mid(1));
    rows.append(QStringLiteral("FF: Stop (停止)"));
    return rows;
}

QStringList Octaves()
{
    return Numbers(8);
}

// Row 4 carries the code F, so its row number is not its code.
QStringList Tones()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("F: Mute")};
}

// Rows 0 to 11 stand at their own hex value, but row 12 reads E and row 13 reads F.
QStringList Pitches(bool lowerAB)
{
    QStringList rows = Numbers(10);
    rows << (lowerAB ? QStringLiteral("a") : QStringLiteral("A")) << (lowerAB ? QStringLiteral("b") : QStringLiteral("B"))
         << QStringLiteral("E: Noise") << QStringLiteral("F: Mute");
    return rows;
}

// A count of zero or less gives an empty list.
QStringList Numbers(int count)
{
    QStringList rows;
    for (int n = 0; n < count; ++n)
        rows.append(QString::number(n));
    return rows;
}

QStringList Tempos()
{
    QStringList rows;
    for (int n = 0; n < 16; ++n)
        rows.append(QString::number(n, 16).toUpper());
    return rows;
}

QStringList MusicNumbers()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("FF")};
}

QStringList Rates()
{
    return {QStringLiteral("2400"),   QStringLiteral("4800"),   QStringLiteral("7200"),  QStringLiteral("9600"),
            QStringLiteral("14400"),  QStringLiteral("19200"),  QStringLiteral("28800"), QStringLiteral("38400"),
            QStringLiteral("57600"),  QStringLiteral("76800"),  QStringLiteral("115200"), QStringLiteral("230400"),
            QStringLiteral("460800"), QStringLiteral("921600")};
}

// Pattern n sits in row n + 1 behind the leading FF, which puts FD and FE in rows 177 and 178.
// PanEditRules::StampRowOfPattern relies on this order and keeps its own count of 176.
QStringList Stamps()
{
    QStringList rows{QStringLiteral("FF")};
    for (int n = 0; n < 176; ++n)
        rows.append(pancakemodule::toHexStr(n));
    rows << QStringLiteral("FD") << QStringLiteral("FE");
    return rows;
}

} // namespace PanEditRows
