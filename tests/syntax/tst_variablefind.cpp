// Finding and renaming a variable of the variable list: found at the caret
// and at the very start of the text, inside array elements, never in a
// keyword, string or comment; Replace All renames only the variable.

#include "syntax/regmodule.h"
#include "syntax/variablefind.h"
#include "testmain.h"

#include <QtTest>

using namespace RegModule;

namespace {
// Checks the search for a variable in program text and the renaming built on the same rules, with
// kJam as the first argument of both calls. The search rows give a caret position and the index
// expected from it, counted from 0 over the whole text with line breaks included; the renaming
// rows compare whole texts. A one-letter name is matched as a variable, while a name such as [I]
// is matched as plain text.
constexpr int kJam = 1;
}

class TstVariableFind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void findVar_data();
    void findVar();
    void replaceAll_data();
    void replaceAll();
};

// Qt Test calls this slot once, before the first row of any test.
void TstVariableFind::initTestCase()
{
    MakeSyntaxColor();
}

void TstVariableFind::findVar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("found");
    QTest::addColumn<bool>("variable");
    const QString line = QStringLiteral("10 A=1:B=A\n");
    QTest::newRow("first place") << line << "A" << 0 << 3 << true;
    QTest::newRow("at the caret") << line << "A" << 3 << 3 << true;
    // In this line A stands at 3 and 9. A caret at 3 still finds 3, while a caret at 4 has passed
    // it and finds 9.
    QTest::newRow("after the caret") << line << "A" << 4 << 9 << true;
    // Nothing is left from 10 on, so the search wraps to the start and finds 3.
    QTest::newRow("round to the first") << line << "A" << 10 << 3 << true;
    QTest::newRow("either letter case") << line << "a" << 0 << 3 << true;
    QTest::newRow("at the very start of the text") << QStringLiteral("A=1") << "A" << 0 << 0 << true;
    QTest::newRow("inside an array element, not in the keyword")
        << QStringLiteral("I=1:[INKEY()+I]=0") << "I" << 1 << 13 << true;
    QTest::newRow("not in strings or comments")
        << QStringLiteral("?\"A\":'A\n?A") << "A" << 0 << 9 << true;
    QTest::newRow("an array element as text, in a comment too")
        << QStringLiteral("'[I]\n[i]=1") << "[I]" << 0 << 1 << false;
    QTest::newRow("an array element as text, either letter case")
        << QStringLiteral("'[I]\n[i]=1") << "[I]" << 2 << 5 << false;
    // A failed search gives -1, also after wrapping round, and so does an empty name.
    QTest::newRow("absent") << line << "Z" << 4 << -1 << false;
    QTest::newRow("no name") << line << "" << 0 << -1 << false;
}

void TstVariableFind::findVar()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(int, found);
    QFETCH(bool, variable);
    const VariableMatch match = FindVar(kJam, text, name, start);
    // The column holds an int, and QCOMPARE needs the same type on both sides.
    QCOMPARE(match.start, qsizetype(found));
    // The kind and length are checked only for a match; on the -1 rows they are left open.
    if (match.found()) {
        QCOMPARE(match.variable, variable);
        QCOMPARE(match.length, name.size());
    }
}

void TstVariableFind::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("result");
    // The letter inside the brackets is a variable too, so it is renamed with the others.
    QTest::newRow("variable and array element") << "10 A=A+[A]" << "A" << "B" << "10 B=B+[B]";
    QTest::newRow("never letters of keywords") << "10 I=1:[INKEY()+I]=0" << "I" << "J" << "10 J=1:[INKEY()+J]=0";
    QTest::newRow("never in strings or comments") << "?\"A\";A 'A" << "a" << "C" << "?\"A\";C 'A";
    // An element chosen as a whole leaves the text unchanged, although the search can find it.
    QTest::newRow("an array element is not renamed") << "[3]=[3]+1" << "[3]" << "B" << "[3]=[3]+1";
    QTest::newRow("no variable chosen") << "A=1" << "" << "B" << "A=1";
}

void TstVariableFind::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(QString, letter);
    QFETCH(QString, result);
    QCOMPARE(ReplaceAllVariable(kJam, text, name, letter), result);
}

HALVICK_TEST_GUILESS_MAIN(TstVariableFind)
#include "tst_variablefind.moc"
