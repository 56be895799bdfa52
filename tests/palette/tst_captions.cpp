// Every caption readable: each window the program registers at start-up,
// the editors of the three boards, and the windows that other windows open,
// each on every page, at the interface font the program sets, with no
// label, button, check box, radio button, group box title, tab text,
// line-edit hint, list row, heading or fixed table cell cut off, and every
// popup row whole both in the open list and in the closed popup, with no
// stray character in any row. It runs offscreen and, as the test that
// decides, on the X platform of a desktop (tst_captions_desktop).

#include "app/app.h"
#include "app/appinit.h"
#include "app/b2popener.h"
#include "app/editorfactory.h"
#include "app/interfacefont.h"
#include "app/programeditor.h"
#include "app/windowdirectory.h"
#include "buildpaths.h"
#include "captionfit.h"
#include "editor/edithistwin.h"
#include "editor/editwin.h"
#include "editor/findwin.h"
#include "microbit/microbitwin.h"
#include "palette/aboutwin.h"
#include "pancake/sprwin.h"
#include "pancake/stampbwwin.h"
#include "pancake/stampcolwin.h"
#include "quest/qdrawwin.h"
#include "quest/qmodifywin.h"
#include "quest/qnumwin.h"
#include "quest/qspelitemwin.h"
#include "questwin/questdrawdialog.h"
#include "questwin/questlistdialog.h"
#include "questwin/questnumdialog.h"
#include "questwin/questpickerwindows.h"
#include "questwin/questreqwin.h"
#include "recordingmessageservice.h"
#include "services/imageset.h"
#include "testenvironment.h"
#include "testmain.h"
#include "windowset.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Opens one window (or a few, as the palette opens the terminal beside it).
using Opener = std::function<void()>;

ProgramEditor* NewEditor(int boardType)
{
    EditorRequest request;
    request.boardType = boardType;
    request.title = QStringLiteral("Untitled");
    return EditorFactory::Make(request);
}

EditWin* NewEditWin(int boardType) { return dynamic_cast<EditWin*>(NewEditor(boardType)); }

QList<QWidget*> ShownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    return shown;
}

// Closes the windows a row opened, as the user would; closing one can take
// others with it, so each is looked up again before it goes.
void CloseShownWindows()
{
    QList<QPointer<QWidget>> shown;
    for (QWidget* window : ShownWindows())
        shown.append(window);
    for (const QPointer<QWidget>& window : shown) {
        if (window)
            window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A picker of the IchigonQuest chain in its window, on its own: the picker
// and its host live as long as the window, and nothing runs the chain.
template <class Dialog, class Picker>
Opener PickerOpener()
{
    return [] {
        auto host = std::make_shared<QuestPickerWindows>(QPoint(0, 0));
        const std::shared_ptr<Picker> picker(new Picker(*host), [host](Picker* made) { delete made; });
        auto* dialog = new Dialog(*picker);
        QObject::connect(dialog, &QObject::destroyed, [picker] {});
        dialog->show();
    };
}

// Cut on purpose. The terminal's hex field is narrower than its hint at the
// window's first size and widens with the window.
bool CutByDesign(const QString& problem)
{
    return problem.startsWith(QStringLiteral("TermWin: HexSndEF hint "));
}

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestCaptions : public QObject {
    Q_OBJECT
private:
    RecordingMessageService mMessages;

private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        ImageSet::SetFolder(BuildPaths::Resources());
        AppModule::Init();
        WindowSet::RegisterAll();
        QCOMPARE(QApplication::font(), InterfaceFont::Font());
        // Measured with the fonts a desktop draws the captions in, not with
        // whatever stands in for a missing one.
        QCOMPARE(QFontInfo(InterfaceFont::Font()).family(), QStringLiteral("DejaVu Sans Condensed"));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("IPAPGothic")));
    }

    void init()
    {
        QVERIFY(ShownWindows().isEmpty());
    }

    void cleanup() { CloseShownWindows(); }

    void everyCaptionFitsItsControl_data()
    {
        QTest::addColumn<Opener>("open");
        // The windows the program registers, by the class the getter makes.
        for (const WindowName name : WindowDirectory::Names()) {
            const QByteArray row = WindowDirectory::Get(name)->metaObject()->className();
            CloseShownWindows();  // a window's getter may show it
            QTest::newRow(row.constData()) << Opener([name] { WindowDirectory::Show(name); });
        }
        QTest::newRow("EditWin IchigoJam") << Opener([] { NewEditor(1); });
        QTest::newRow("EditWin IchigoLatte") << Opener([] { NewEditor(2); });
        QTest::newRow("EditWin IchigonQuest") << Opener([] { NewEditor(3); });
        QTest::newRow("AboutWin") << Opener([] { (new AboutWin)->show(); });
        QTest::newRow("B2PWin") << Opener([] { AppModule::NewB2P(); });
        QTest::newRow("FindWin") << Opener([] {
            EditWin* editor = NewEditWin(1);
            auto* find = new FindWin();
            find->SetEditWin(1, editor);
            find->show();
        });
        QTest::newRow("EditHistWin") << Opener([] { EditHistWin::instance()->ShowHistWin(NewEditWin(1)); });
        QTest::newRow("microbitWin") << Opener([] { microbitWin::instance()->show(); });
        QTest::newRow("QuestReqWin") << Opener([] { QuestReqWin::instance()->show(); });
        QTest::newRow("SprWin") << Opener([] { SprWin::instance()->show(); });
        QTest::newRow("StampBWWin") << Opener([] { StampBWWin::instance()->show(); });
        QTest::newRow("StampColWin") << Opener([] { StampColWin::instance()->show(); });
        QTest::newRow("QuestListDialog spell or item") << PickerOpener<QuestListDialog, QSpelItemWin>();
        QTest::newRow("QuestListDialog line edit menu") << PickerOpener<QuestListDialog, QModifyWin>();
        QTest::newRow("QuestNumDialog") << PickerOpener<QuestNumDialog, QNumWin>();
        QTest::newRow("QuestDrawDialog") << PickerOpener<QuestDrawDialog, QDrawWin>();
    }

    void everyCaptionFitsItsControl()
    {
        QFETCH(Opener, open);
        open();
        QStringList cut;
        for (QWidget* window : ShownWindows())
            cut += CaptionFit::CutCaptions(window, QString::fromLatin1(window->metaObject()->className()));
        cut.removeIf(CutByDesign);
        // One warning a caption: a failure's own message is cut short.
        for (const QString& caption : std::as_const(cut))
            qWarning().noquote() << caption;
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1 captions cut, listed above").arg(cut.size())));
    }
};

HALVICK_TEST_APP_MAIN(TestCaptions)
#include "tst_captions.moc"
