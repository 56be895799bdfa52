// Programs indented with tabs through every conversion of the program's
// text: the board types a tab as two blanks, so each conversion must read
// a tab as two blanks, wherever it stands (after a line's number, after a
// colon, THEN or ELSE, between a jump word and its target, inside a number
// or a keyword), and its result must be what the board keeps of the result
// for the program with two blanks in place of each tab.

#include "boardtext/boardnumber.h"
#include "boardtext/lettercase.h"
#include "boardtext/numbernotation.h"
#include "syntax/numberselection.h"
#include "syntax/renumbering.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace RegModule;

class TstTabbedPrograms : public QObject {
    Q_OBJECT
private slots:
    void everyConversionReadsATabAsTwoBlanks_data();
    void everyConversionReadsATabAsTwoBlanks();
};

namespace {

struct Converted {
    QString text;
    QString message;
    bool refused = false;
};

Converted Convert(const QString& operation, const QString& program)
{
    const auto renumbered = [](const RenumResult& result) {
        return Converted{result.text, result.message, result.refused};
    };
    const auto numbers = [&program](int mode) {
        const SelectedNumbers result = ConvertSelectedNumbers(program, 0, program.size(), mode);
        return Converted{result.text, result.message, false};
    };
    if (operation == u"plain")
        return renumbered(RegRenum(program, 10));
    if (operation == u"removal")
        return renumbered(RegDelnum(program, false));
    if (operation.endsWith(u"mode") || operation.endsWith(u"labels"))
        return renumbered(
            RegRenum2(program, operation == u"label mode", 10, 100, 1, operation.endsWith(u"labels")));
    if (operation == u"to HEX")
        return numbers(IJPKModule::kToHex);
    if (operation == u"to DEC")
        return numbers(IJPKModule::kToDecimal);
    if (operation == u"to BIN")
        return numbers(IJPKModule::kToBinary);
    return {IJPKModule::IJUppercase(program, operation == u"upper case"), QString(), false};
}

// The text with each tab as the two blanks the board types for it: a tab,
// or the glyph a conversion writes for one in a string or a comment, which
// is typed as a tab too.
QString TabsAsBlanks(QString text)
{
    constexpr char16_t kTabGlyph = 0x109;
    return text.replace(u'\t', QStringLiteral("  ")).replace(QChar(kTabGlyph), QStringLiteral("  "));
}

// The program as the board keeps it when its lines are typed: each line's
// number by its value and its text with a tab as two blanks. Of the blanks a
// line's text begins with only whether there are any counts: a label line's
// label stands first, and else they change nothing the program does (a
// blank the board drops after a number may be half a tab).
QString AsTheBoardKeepsIt(const QString& program)
{
    QStringList kept;
    for (const QString& line : TabsAsBlanks(program).split(u'\n')) {
        const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(line);
        QString text = number ? line.sliced(number->textStart) : line;
        const qsizetype blanks = IJPKModule::SkipBlanks(text, 0);
        if (blanks > 1)
            text.remove(1, blanks - 1);
        kept << (number ? QString::number(number->line) + u'|' + text : text);
    }
    return kept.join(u'\n');
}

// A number as the board reads it: decimal, with a tab between its digits,
// hexadecimal or binary.
QString WrittenNumber(QRandomGenerator& random, int number)
{
    switch (random.bounded(5)) {
    case 0: return QString::number(number).split(QString(), Qt::SkipEmptyParts).join(u'\t');
    case 1: return u'#' + QString::number(number, 16);
    case 2: return u'`' + QString::number(number, 2);
    default: return QString::number(number);
    }
}

// Blanks where users indent: none, tabs, or a blank and a tab.
QString Indent(QRandomGenerator& random)
{
    return QStringList{"", "\t", "\t\t", " \t", "\t "}[random.bounded(5)];
}

// A program of numbered lines, label lines, lines without a number, with
// tabs where users indent: before and after a line's number, after a colon,
// THEN and ELSE, between a jump word and its target, inside numbers,
// keywords, strings and comments, and after a label statement's label,
// which the board passes over up to the colon.
QString RandomProgram(QRandomGenerator& random)
{
    QList<int> numbers;
    for (int number = 1 + random.bounded(20); numbers.size() < 8; number += 1 + random.bounded(30))
        numbers << number;
    const auto label = [&] { return QStringLiteral("@L") + QString::number(random.bounded(3)); };
    const auto jump = [&] {
        const QString word = QStringList{"GOTO", "GOSUB", "goto", "G\tO T O", "gsb"}[random.bounded(5)];
        const QString target = random.bounded(4) == 0
                                   ? label()
                                   : WrittenNumber(random, random.bounded(6) == 0 ? 999 : numbers[random.bounded(8)]);
        return word + QStringList{" ", "\t", " \t", ""}[random.bounded(4)] + target;
    };
    const auto statement = [&] {
        switch (random.bounded(13)) {
        case 0: return QStringLiteral("IF A THEN\t") + jump() + QStringLiteral("\tELSE\t?1");
        case 1: return QStringLiteral("?\"") + jump() + QStringLiteral("\t\"");
        case 2: return QStringLiteral("REM\t") + jump();
        case 3: return label() + QStringLiteral("\tREM x:?\"in\":") + jump();
        case 4: return QStringLiteral("A=") + WrittenNumber(random, numbers[random.bounded(8)]) + QStringLiteral("+b");
        case 5: return QStringLiteral("?\"Aa\t") + WrittenNumber(random, 12) + QStringLiteral("\";a");
        case 6: return label() + u':' + Indent(random) + jump();
        case 7: return u'\'' + label() + QStringLiteral("\t12");
        case 8: return QStringLiteral("IF a=1\t") + jump();
        case 9: return label() + QStringLiteral("\"q:?\"Bb") + WrittenNumber(random, 4) + u'"';
        case 10: return QStringLiteral("GOSUB\tA+") + WrittenNumber(random, numbers[random.bounded(8)]);
        case 11: return QStringLiteral("P\tRINT\t") + WrittenNumber(random, 10) + QStringLiteral(",\tc");
        default: return jump() + u':' + Indent(random) + QStringLiteral("PRINT 1");
        }
    };
    QStringList lines;
    for (int number : numbers) {
        if (random.bounded(4) == 0)
            lines << Indent(random) + (random.bounded(2) ? label() : statement());
        QString line = (random.bounded(8) == 0 ? QStringLiteral("\t") : QString()) + WrittenNumber(random, number)
                       + QStringList{" ", "\t", " \t", "\t\t", "\t "}[random.bounded(5)] + statement();
        if (random.bounded(3) == 0)
            line += u':' + Indent(random) + statement();
        lines << line;
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace

void TstTabbedPrograms::everyConversionReadsATabAsTwoBlanks_data()
{
    QTest::addColumn<QString>("operation");
    for (const char* operation : {"label mode", "number mode", "number mode removing labels", "plain", "removal",
                                  "to HEX", "to DEC", "to BIN", "upper case", "lower case"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

void TstTabbedPrograms::everyConversionReadsATabAsTwoBlanks()
{
    QFETCH(QString, operation);
    QStringList programs{
        u"10 GOTO 20\n20\t@A REM x:?\"in 20\":GOTO 40\n30 ?\"no\":END\n40 ?\"end\"\n"_qs,
        u"10\t@A\"q:?\"4\"\n"_qs,
        u"10\t@A\"q:?\"Bb\"\n"_qs,
        u"10 ?1\t0\n2\t0 GOTO 1\t0\n"_qs,
    };
    QRandomGenerator random(20261216);
    for (int i = 0; i < 300; ++i)
        programs << RandomProgram(random);
    for (const QString& program : std::as_const(programs)) {
        const Converted tabbed = Convert(operation, program);
        const Converted blanked = Convert(operation, TabsAsBlanks(program));
        const QString shown = program + u"\n-> "_qs + tabbed.text + tabbed.message + u"\nwith blanks -> "_qs
                              + blanked.text + blanked.message;
        QVERIFY2(tabbed.refused == blanked.refused, qPrintable(shown));
        QVERIFY2(AsTheBoardKeepsIt(tabbed.text) == AsTheBoardKeepsIt(blanked.text), qPrintable(shown));
        QVERIFY2(TabsAsBlanks(tabbed.message) == TabsAsBlanks(blanked.message), qPrintable(shown));
    }
}

HALVICK_TEST_GUILESS_MAIN(TstTabbedPrograms)
#include "tst_tabbedprograms.moc"
