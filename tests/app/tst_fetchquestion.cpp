// The question before a listing is fetched from a board slot, in the
// program's own message box: Return and Esc fetch nothing, only OK fetches.

#include "app/fetchquestion.h"
#include "services/widgetmessageservice.h"
#include "testmain.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Plays the user at the first message box that opens: presses key there,
// or clicks its OK button when key is 0, keeping what the box said.
class User : public QObject {
public:
    explicit User(int key) : mKey(key)
    {
        connect(&mTimer, &QTimer::timeout, this, [this] { act(); });
        mTimer.start(20);
    }

    QString said;

private:
    void act()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || !said.isEmpty())
                continue;
            said = box->text() + u'\n' + box->informativeText();
            // After this turn of the box's own event loop.
            QTimer::singleShot(0, box, [box, key = mKey] {
                if (key != 0) {
                    QTest::keyClick(box, Qt::Key(key));
                    return;
                }
                for (QAbstractButton* button : box->buttons()) {
                    if (button->text() == QStringLiteral("OK"))
                        button->click();
                }
            });
            return;
        }
    }

    int mKey;
    QTimer mTimer;
};

} // namespace

class TestFetchQuestion : public QObject {
    Q_OBJECT
private slots:
    void onlyOkFetches_data()
    {
        QTest::addColumn<int>("key");  // 0: the OK button is clicked
        QTest::addColumn<bool>("fetches");
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << false;
        QTest::newRow("OK") << 0 << true;
    }

    void onlyOkFetches()
    {
        QFETCH(int, key);
        QFETCH(bool, fetches);
        WidgetMessageService service({});
        AppModule::SetMessageService(&service);
        User user(key);
        const bool answer = FetchQuestion::Ask(QStringLiteral("2"), true);
        AppModule::SetMessageService(nullptr);
        QCOMPARE(answer, fetches);
        QCOMPARE(user.said, QStringLiteral("Do you want to import the list number 2 from IchigoJam ?\n"
                                           "The program in the board's memory is replaced by the program of list "
                                           "number 2. A program typed on the board and not saved is lost."));
    }
};

HALVICK_TEST_MAIN(TestFetchQuestion)
#include "tst_fetchquestion.moc"
