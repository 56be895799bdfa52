// A program's labels by their letters in one case, checked against the
// board's own rule applied label line by label line.

#include "boardtext/labelsinonecase.h"
#include "testmain.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace IJPKModule;

namespace {

// A label or a reference as written and as the case items may write it: a
// few letters of either case, so that labels often begin one another, and
// signs that end a name.
void RandomLabelText(QRandomGenerator& random, bool upper, QString& codes, QString& written)
{
    static const QString units = u"aAbB_1+ "_qs;
    codes = u"@"_qs;
    for (int count = random.bounded(0, 5); count > 0; --count)
        codes += units[random.bounded(int(units.size()))];
    // Mostly in the case asked for; now and then a letter as it stands, as
    // where a string of another reading holds it.
    written = codes;
    for (QChar& unit : written) {
        if (unit.isLetter() && random.bounded(8) != 0)
            unit = upper ? unit.toUpper() : unit.toLower();
    }
}

// The first label whose text begins the reference's, by the board's rule.
qsizetype Landing(const QList<QString>& labels, const QString& reference)
{
    for (qsizetype line = 0; line < labels.size(); ++line) {
        if (reference.startsWith(labels[line]))
            return line;
    }
    return -1;
}

} // namespace

class TestLabelsInOneCase : public QObject {
    Q_OBJECT

private slots:
    // Each reference lands elsewhere exactly where the first label line that
    // begins it differs between the program and what the case items write.
    void landingsAsTheBoardsRule()
    {
        QRandomGenerator random(73);
        for (int program = 0; program < 3000; ++program) {
            const bool upper = program % 2;
            // Mostly every label is a name written in one case, which is
            // looked up by the name alone; now and then not.
            const bool namesOnly = program % 3 != 0;
            QList<QString> labelCodes, labelsWritten;
            LabelsInOneCase labels(upper);
            for (int count = random.bounded(0, 8); count > 0; --count) {
                QString codes, written;
                do
                    RandomLabelText(random, upper, codes, written);
                while (codes.contains(u' ') || (namesOnly && codes.contains(u'+')));
                if (namesOnly)
                    written = upper ? codes.toUpper() : codes.toLower();
                labelCodes << codes;
                labelsWritten << written;
            }
            for (qsizetype line = 0; line < labelCodes.size(); ++line)
                labels.add({labelCodes[line], labelsWritten[line]});
            for (int count = 0; count < 10; ++count) {
                QString codes, written;
                RandomLabelText(random, upper, codes, written);
                const bool moves = Landing(labelCodes, codes) != Landing(labelsWritten, written);
                QVERIFY2(labels.landsElsewhere({codes, written}) == moves,
                         qPrintable(labelCodes.join(u'|') + u" / "_qs + labelsWritten.join(u'|') + u" : "_qs + codes
                                    + u" / "_qs + written));
            }
        }
    }
};

HALVICK_TEST_MAIN(TestLabelsInOneCase)
#include "tst_labelsinonecase.moc"
