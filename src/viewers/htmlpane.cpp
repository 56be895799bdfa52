/*
 * Holds a page view that is made on the first LoadFile and reused afterwards. The constructor
 * registers the editing commands before that view exists, so their handlers look at mView when
 * asked, not when registered.
 */
#include "viewers/htmlpane.h"

#include "app/safehtmlview.h"
#include "app/safehtmlviewfactory.h"

#include <QVBoxLayout>

#include <utility>

HtmlPane::HtmlPane(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    using Command = SafeHtmlView::EditCommand;
    const std::pair<const char*, Command> commands[] = {
        {"EditCut", Command::Cut},
        {"EditCopy", Command::Copy},
        {"EditPaste", Command::Paste},
        {"EditClear", Command::Clear},
        {"EditSelectAll", Command::SelectAll},
    };
    for (const auto& [name, command] : commands) {
        // The lambdas capture this copy because a structured binding cannot be captured before
        // C++20.
        const Command edit = command;
        const bool isClear = edit == Command::Clear;
        mMenuHandlers.add(
            QString::fromLatin1(name),
            [this, edit](int) {
                mView->Edit(edit);
                return true;
            },
            [this, isClear] { return mView && (!isClear || mAnswersClear); });
    }
}

void HtmlPane::LoadFile(const QString& path)
{
    if (!mView) {
        mView = SafeHtmlViewFactory::Make(this);
        if (!mView)
            return;
        layout()->addWidget(mView);
        connect(mView, &SafeHtmlView::Loaded, this, &HtmlPane::Loaded);
    }
    // Set only once a view exists, so a failed creation leaves file() at its former value and the
    // next call tries again.
    mFile = path;
    mView->LoadFile(path);
}
