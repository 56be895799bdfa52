// Speed of the program editor window: a keystroke in a 64 KB program with
// everything it sets off (the full-width fold, the change check with the
// history, the free-memory count, and the colouring of the line when
// colouring is on) must take under 16 ms; colouring a whole 4 KB program
// under 5 ms; opening a 64 KB program into a new editor under 100 ms. Each
// is measured several times; the median and the range are reported.

#include "benchreport.h"
#include "app/boardfonts.h"
#include "app/editorfactory.h"
#include "benchprogram.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "editor/editwin.h"
#include "prefs/preferclass.h"
#include "buildpaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

constexpr int kRounds = 9;
constexpr int kKeystrokes = 20;
constexpr double kKeystrokeLimitMs = 16.0;
constexpr double kColouring4KBLimitMs = 5.0;
constexpr double kOpening64KBLimitMs = 100.0;

EditWin* Open(const QString& text)
{
    EditorRequest request;
    request.boardType = 1;
    request.number = 1;
    request.title = QStringLiteral("bench.txt (1)");
    request.filePath = QStringLiteral("/nonexistent/bench.txt");
    request.hasText = true;
    request.text = text;
    return EditWin::Make(request);
}

void Close(EditWin* editor)
{
    editor->Document().Saved(editor->ProgramText());
    editor->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Spread {
    double median = 0;
    double least = 0;
    double most = 0;
};

// Each round's time in milliseconds, per unit when a round does several.
Spread Measure(const std::function<void()>& round, int units = 1)
{
    QList<double> times;
    for (int index = 0; index < kRounds; ++index) {
        QElapsedTimer timer;
        timer.start();
        round();
        times << timer.nsecsElapsed() / 1e6 / units;
    }
    std::sort(times.begin(), times.end());
    return {times.at(times.size() / 2), times.constFirst(), times.constLast()};
}

bool Report(const QString& what, const Spread& spread, double limitMs)
{
    const bool ok = limitMs <= 0 || spread.median < limitMs;
    Out() << qSetFieldWidth(50) << Qt::left << what << qSetFieldWidth(0) << "median "
          << QString::number(spread.median, 'f', 2) << " ms, range " << QString::number(spread.least, 'f', 2)
          << " to " << QString::number(spread.most, 'f', 2) << " ms";
    if (limitMs > 0)
        Out() << (ok ? "  ok, under " : "  TOO SLOW, over ") << limitMs << " ms";
    Out() << Qt::endl;
    return ok;
}

// One keystroke and the work it sets off: the key itself (with the fold of
// the text), then the deferred change check and free count, then the
// colouring of the line when colouring is on.
void Keystroke(EditWin* editor, const QString& character)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
    QApplication::sendEvent(editor->ListEF, &press);
    editor->CheckDataTimer_Action();
    if (editor->SyntaxBB()->isChecked())
        editor->SyntaxTimer_Action();
}

bool Keystrokes(bool colouring)
{
    EditWin* editor = Open(BenchProgram(65536).chopped(1));
    editor->SyntaxBB()->setChecked(colouring);
    editor->ChangeSyntaxColor(true, -1, -1);
    editor->ListEF->moveCursor(QTextCursor::Start);
    editor->ListEF->moveCursor(QTextCursor::Down);
    editor->ListEF->moveCursor(QTextCursor::EndOfLine);
    QApplication::processEvents();
    int count = 0;
    const Spread spread = Measure(
        [&] {
            for (int key = 0; key < kKeystrokes; ++key)
                Keystroke(editor, (++count % 4 == 0) ? QStringLiteral("\uFF21") : QStringLiteral("A"));
        },
        kKeystrokes);
    Close(editor);
    return Report(colouring ? QStringLiteral("keystroke, 64 KB, colouring on") : QStringLiteral("keystroke, 64 KB, colouring off"),
                  spread, kKeystrokeLimitMs);
}

bool Colouring4KB()
{
    EditWin* editor = Open(BenchProgram(4096).chopped(1));
    editor->SyntaxBB()->setChecked(true);
    const Spread spread = Measure([&] { editor->ChangeSyntaxColor(true, -1, -1); });
    Close(editor);
    return Report(QStringLiteral("colouring the whole of 4 KB"), spread, kColouring4KBLimitMs);
}

bool Opening64KB()
{
    const QString text = BenchProgram(65536).chopped(1);
    const Spread spread = Measure([&] {
        EditWin* editor = Open(text);
        QApplication::processEvents();
        Close(editor);
    });
    return Report(QStringLiteral("opening 64 KB into a new editor"), spread, kOpening64KBLimitMs);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BoardFonts::RegisterAll(BuildPaths::Fonts());
    PreferClass pref;
    AppModule::gPref = &pref;
    // The first editor pays for loading fonts and pictures once.
    Close(Open(QStringLiteral("10 CLS")));
    bool ok = Keystrokes(false);
    ok = Keystrokes(true) && ok;
    ok = Colouring4KB() && ok;
    ok = Opening64KB() && ok;
    AppModule::gPref = nullptr;
    return ok ? 0 : 1;
}
