// Token types: default colours, reading a type back from a colour, and the
// rule record's own colour against its type's colour.

#include "syntax/myregstyle.h"
#include "syntax/syntaxtypes.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

// Checks the mapping between syntax type ids 0 to 15 and their colours in both directions, then
// the rule record, which carries a colour of its own beside a type id. Qt Test runs a test slot
// once for each row of the _data slot named after it, and values pass by column name, so a
// column's name and type must agree in both. Black does double duty: it is type 14's colour and
// also the answer for an id outside the range.
class TstSyntaxTypes : public QObject {
    Q_OBJECT
private slots:
    void defaultColourOfEveryId_data();
    void defaultColourOfEveryId();
    void typeFromColour_data();
    void typeFromColour();
    void everyDefaultAndItsVariantReadBackAsTheirType();
    void ruleRecordKeepsItsArgumentsAndMarksWithTheTypeColour_data();
    void ruleRecordKeepsItsArgumentsAndMarksWithTheTypeColour();
};

void TstSyntaxTypes::defaultColourOfEveryId_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRgb>("rgb");
    // The position is the type id, so the order matters, and the loop bound below must match the
    // number of entries. Alpha is left out because QColor drops it from a QRgb and comes out
    // opaque.
    const QRgb defaults[] = {0x888800, 0x326598, 0xAAAA00, 0x00AAAA, 0x6500FE, 0x7F0000,
                             0xFF0000, 0xFF8000, 0x00A000, 0x4359FE, 0xCC00CC, 0x0080FE,
                             0xF0F0F0, 0xFAFAFA, 0x000000, 0xCD6906};
    for (int type = 0; type < 16; ++type)
        QTest::addRow("id %d", type) << type << defaults[type];
    // Each id outside 0 to 15 must give black. The cast is needed because a plain 0x000000 is an
    // int, which does not fit the QRgb column.
    QTest::newRow("below the ids") << -1 << QRgb(0x000000);
    QTest::newRow("just past the ids") << 16 << QRgb(0x000000);
    QTest::newRow("far past the ids") << 99 << QRgb(0x000000);
}

void TstSyntaxTypes::defaultColourOfEveryId()
{
    QFETCH(int, type);
    QFETCH(QRgb, rgb);
    QCOMPARE(GetForeSyntaxColor(type), QColor(rgb));
}

void TstSyntaxTypes::typeFromColour_data()
{
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // Black reads back as 14 even though ids such as 16 or 99 also give black, so the way back is
    // exact only for ids 0 to 15.
    QTest::newRow("black is white space") << QRgb(0x000000) << 14 << "EOL";
    QTest::newRow("black's variant is white space") << QRgb(0x000001) << 14 << "EOL";
    QTest::newRow("line number") << QRgb(0x888800) << 0 << "LINE";
    QTest::newRow("line number variant") << QRgb(0x888801) << 0 << "LINE";
    // A variant is the default with blue one higher: 0xFE becomes 0xFF, which still fits the byte,
    // so red and green stay as they are.
    QTest::newRow("string blue 254 raised to 255") << QRgb(0x6500FF) << 4 << "STRING";
    QTest::newRow("condition blue 254 raised to 255") << QRgb(0x4359FF) << 9 << "COMP";
    QTest::newRow("operator blue 254 raised to 255") << QRgb(0x0080FF) << 11 << "OPCODE";
    QTest::newRow("variable variant") << QRgb(0xFF0001) << 6 << "VAR";
    QTest::newRow("command variant") << QRgb(0xF0F0F1) << 12 << "CMD";
    QTest::newRow("delimiter variant") << QRgb(0xFAFAFB) << 13 << "DELIM";
    QTest::newRow("micro:bit word") << QRgb(0xCD6906) << 15 << "M:Bit";
    QTest::newRow("blue lowered is no variant") << QRgb(0x888700) << 255 << "N.A.";
    // One step up is the limit: blue 0x01 still reads as type 0, 0x02 reads as 255, the answer for
    // no type.
    QTest::newRow("blue raised by 2 is no variant") << QRgb(0x888802) << 255 << "N.A.";
    QTest::newRow("a user colour") << QRgb(0x123456) << 255 << "N.A.";
    QTest::newRow("white") << QRgb(0xFFFFFF) << 255 << "N.A.";
}

void TstSyntaxTypes::typeFromColour()
{
    QFETCH(QRgb, rgb);
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(GetSyntaxTypeID(QColor(rgb)), type);
    QCOMPARE(GetSyntaxTypeName(QColor(rgb)), name);
}

void TstSyntaxTypes::everyDefaultAndItsVariantReadBackAsTheirType()
{
    for (int type = 0; type < 16; ++type) {
        const QColor fore = GetForeSyntaxColor(type);
        QCOMPARE(GetSyntaxTypeID(fore), type);
        QCOMPARE(GetSyntaxTypeID(BlueVariant(fore)), type);
        // Without this check, a BlueVariant that returned its argument unchanged would pass the
        // line above.
        QVERIFY(BlueVariant(fore) != fore);
    }
}

void TstSyntaxTypes::ruleRecordKeepsItsArgumentsAndMarksWithTheTypeColour_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("match");
    QTest::addColumn<QRgb>("typeColour");
    QTest::newRow("variable letter in group 1") << 6 << 1 << QRgb(0xFF0000);
    QTest::newRow("string") << 4 << 0 << QRgb(0x6500FE);
    QTest::newRow("white space") << 14 << 0 << QRgb(0x000000);
    QTest::newRow("no such type") << 42 << 0 << QRgb(0x000000);
}

void TstSyntaxTypes::ruleRecordKeepsItsArgumentsAndMarksWithTheTypeColour()
{
    QFETCH(int, type);
    QFETCH(int, match);
    QFETCH(QRgb, typeColour);
    const QRegularExpression pattern(QStringLiteral("(?<=[^A-Z#])\\s*([A-Z])"));
    // 0x123456 is no type's colour, so a record that mixed up its own colour with its type's would
    // fail on every row.
    const MyRegStyle rule(pattern, QColor(0x123456), type, match);
    QCOMPARE(rule.mPattern, pattern);
    QCOMPARE(rule.mColor, QColor(0x123456));
    QCOMPARE(rule.mType, type);
    QCOMPARE(rule.mMatch, match);
    QCOMPARE(rule.FindColor(), QColor(typeColour));
}

HALVICK_TEST_GUILESS_MAIN(TstSyntaxTypes)
#include "tst_syntaxtypes.moc"
