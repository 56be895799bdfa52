// The program's own save dialog, as the user meets it: a name typed into the
// file dialog, and the questions asked before a file is replaced.
#include "services/savedialog.h"
#include "services/widgetmessageservice.h"
#include "testfiles.h"
#include "testmain.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TestWidgetSaveDialog : public QObject {
    Q_OBJECT
private slots:
    void eachFileWrittenIsAskedAboutOnceByItsName_data();
    void eachFileWrittenIsAskedAboutOnceByItsName();
    void returnOrEscapeAtTheReplaceQuestionKeepsTheFile_data();
    void returnOrEscapeAtTheReplaceQuestionKeepsTheFile();
    void aNameNoFileCanBeWrittenUnderIsToldNotAskedAbout_data();
    void aNameNoFileCanBeWrittenUnderIsToldNotAskedAbout();
};

namespace {

// The file dialog's button that accepts the name, whose caption says Save.
QAbstractButton* AcceptingButton(QFileDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!buttons)
        return nullptr;
    for (QAbstractButton* button : buttons->buttons()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return button;
    }
    return nullptr;
}

// Does what the user does once this timer's turn has ended: a dialog it
// opens runs an event loop of its own, in which the timer fires again.
template <class Action>
void Later(QObject* context, Action action)
{
    QTimer::singleShot(0, context, action);
}

// Whether the dialog was answered already (it stays until the press comes);
// marks it answered.
bool Answered(QWidget* dialog)
{
    const char* const kAnswered = "answered";
    const bool answered = dialog->property(kAnswered).toBool();
    dialog->setProperty(kAnswered, true);
    return answered;
}

// Plays the user at the dialogs that open: types name into the first file
// dialog and presses its Save button, cancels any file dialog after it, and
// answers every question with its Yes (or, given a key, with that key),
// keeping what each message and question said.
class User : public QObject {
public:
    explicit User(QString name, int key = 0) : mName(std::move(name)), mKey(key)
    {
        connect(&mTimer, &QTimer::timeout, this, [this] { act(); });
        mTimer.start(20);
    }

    QStringList questions;
    int fileDialogs = 0;

private:
    void act()
    {
        // A message box stands over the file dialog that asked it.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->isVisible() && !Answered(box)) {
                questions.append(box->text());
                if (mKey != 0 && box->buttons().size() > 1) {
                    Later(box, [box, key = mKey] { QTest::keyClick(box, Qt::Key(key)); });
                    return;
                }
                for (QAbstractButton* button : box->buttons()) {
                    const QMessageBox::ButtonRole role = box->buttonRole(button);
                    if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole) {
                        Later(button, [button] { button->click(); });
                        return;
                    }
                }
            }
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            if (!dialog || !dialog->isVisible() || Answered(dialog))
                continue;
            if (++fileDialogs > 1) {
                Later(dialog, [dialog] { dialog->reject(); });
                return;
            }
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QAbstractButton* save = AcceptingButton(dialog);
            if (!edit || !save) {
                dialog->reject();
                QFAIL("The file dialog shows no name field or no Save button");
            }
            // Typed and pressed at once: the name's completions, shown a
            // moment later, would hold the button back.
            Later(dialog, [edit, save, name = mName] {
                edit->clear();
                QTest::keyClicks(edit, name);
                save->click();
            });
            return;
        }
    }

    QString mName;
    int mKey = 0;
    QTimer mTimer;
};

// The program's save dialog of a program in folder, and the questions after
// it, as the widget message service shows them (to a User who answers).
FileChoice SaveThroughTheDialogs(const QString& folder)
{
    WidgetMessageService service([] { return std::unique_ptr<QDialog>(); });
    AppModule::SetMessageService(&service);
    const FileChoice choice =
        AppModule::MySaveAsDialog(folder, QString(), QStringLiteral("Untitled"), QString(), QStringLiteral("TXTBASIC"));
    AppModule::SetMessageService(nullptr);
    return choice;
}

} // namespace

// A name typed without an ending is written with the chosen type's: the
// user is asked once, about that file, when it stands there, and never
// about a file of the name as typed, which nothing writes. A name typed
// with its ending is asked about as well.
void TestWidgetSaveDialog::eachFileWrittenIsAskedAboutOnceByItsName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("askedAbout");
    QTest::newRow("both the name as typed and the one written")
        << "game" << QStringList{"game", "game.txt"} << QStringList{"game.txt"};
    QTest::newRow("the name as typed alone") << "game" << QStringList{"game"} << QStringList{};
    QTest::newRow("the name written alone") << "game" << QStringList{"game.txt"} << QStringList{"game.txt"};
    QTest::newRow("typed with its ending") << "game.txt" << QStringList{"game", "game.txt"}
                                           << QStringList{"game.txt"};
    QTest::newRow("nothing there") << "game" << QStringList{} << QStringList{};
}

void TestWidgetSaveDialog::eachFileWrittenIsAskedAboutOnceByItsName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, askedAbout);
    QTemporaryDir dir;
    for (const QString& name : existing)
        QVERIFY(TestFiles::WriteAll(dir.filePath(name), "mine"));
    User user(typed);
    const FileChoice choice = SaveThroughTheDialogs(dir.path());
    QCOMPARE(choice.path, dir.filePath(QStringLiteral("game.txt")));
    QCOMPARE(user.fileDialogs, 1);
    QCOMPARE(user.questions.size(), askedAbout.size());
    for (qsizetype at = 0; at < askedAbout.size(); ++at)
        QVERIFY2(QString(user.questions[at]).remove(u'"').startsWith(askedAbout[at] + QStringLiteral(" already exists")),
                 qPrintable(user.questions[at]));
    for (const QString& name : existing)
        QCOMPARE(TestFiles::ReadAll(dir.filePath(name)), QByteArray("mine"));
}

// The question before a file is replaced keeps it unless the user says Yes:
// No is its default button, so Return, like Esc, brings the dialog back and
// writes nothing.
void TestWidgetSaveDialog::returnOrEscapeAtTheReplaceQuestionKeepsTheFile_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestWidgetSaveDialog::returnOrEscapeAtTheReplaceQuestionKeepsTheFile()
{
    QFETCH(int, key);
    QTemporaryDir dir;
    QVERIFY(TestFiles::WriteAll(dir.filePath(QStringLiteral("game.txt")), "mine"));
    User user(QStringLiteral("game"), key);
    const FileChoice choice = SaveThroughTheDialogs(dir.path());
    QVERIFY(choice.isCancelled());
    QCOMPARE(user.questions, QStringList{QStringLiteral("\"game.txt\" already exists. Do you want to replace it?")});
    QCOMPARE(user.fileDialogs, 2);  // the question's No shows the dialog again; it is cancelled
    QCOMPARE(TestFiles::ReadAll(dir.filePath(QStringLiteral("game.txt"))), QByteArray("mine"));
}

// A name that ends in dots or blanks is written with the chosen type's
// ending in their place. One no file can be written under, a folder's or
// one longer than the file system takes once the ending is added, is told
// at once instead of asked about, and the dialog comes again.
void TestWidgetSaveDialog::aNameNoFileCanBeWrittenUnderIsToldNotAskedAbout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("folder");   // made in the dialog's folder, empty for none
    QTest::addColumn<QString>("written");  // empty: nothing can be written
    QTest::addColumn<QString>("told");     // the start of the one message, empty for none
    QTest::newRow("a name ending in a dot") << "game." << "" << "game.txt" << "";
    QTest::newRow("a name ending in a blank") << "game " << "" << "game.txt" << "";
    QTest::newRow("a name ending in its ending and a dot") << "game.txt." << "" << "game.txt" << "";
    QTest::newRow("a folder with the ending") << "dir" << "dir.txt" << "" << "\"dir.txt\" is a folder";
    const QString longest(251, u'a');
    QTest::newRow("the longest name with its ending") << longest << "" << longest + ".txt" << "";
    QTest::newRow("a name the ending makes too long") << longest + 'a' << "" << ""
                                                      << "\"" + longest + "a.txt\" is a longer name";
}

void TestWidgetSaveDialog::aNameNoFileCanBeWrittenUnderIsToldNotAskedAbout()
{
    QFETCH(QString, typed);
    QFETCH(QString, folder);
    QFETCH(QString, written);
    QFETCH(QString, told);
    QTemporaryDir dir;
    if (!folder.isEmpty())
        QVERIFY(QDir(dir.path()).mkdir(folder));
    User user(typed);
    const FileChoice choice = SaveThroughTheDialogs(dir.path());
    QCOMPARE(choice.path, written.isEmpty() ? QString() : dir.filePath(written));
    QCOMPARE(user.fileDialogs, written.isEmpty() ? 2 : 1);
    QCOMPARE(user.questions.size(), told.isEmpty() ? 0 : 1);
    if (!told.isEmpty())
        QVERIFY2(user.questions[0].startsWith(told), qPrintable(user.questions[0]));
}

HALVICK_TEST_MAIN(TestWidgetSaveDialog)
#include "tst_widgetsavedialog.moc"
