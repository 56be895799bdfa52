// The web emulator window's page steps: showing addresses, the export and
// reload that put the page's program into its address, "to Editor", the
// script field, the refresh button, the character chart and typing into
// the page.
#include "webemu/ravarwin.h"

#include "app/toolpalette.h"
#include "app/webemulatorfactory.h"
#include "app/windowdirectory.h"
#include "services/messageservice.h"
#include "webemu/ravarscripts.h"
#include "webemu/ravarsites.h"
#include "webemu/ravarview.h"

#include <QLineEdit>
#include <QTimer>

bool RAVarWin::ShowAddress(const QString& address)
{
    if (!RAVarSites::IsEmulatorAddress(address)) {
        AppModule::Message(tr("The web emulator window shows only the web emulator's own pages."),
                           tr("It did not go to %1.").arg(address));
        return false;
    }
    const QUrl target(address);
    // Only the part after "#" differs: loading would move within the page and
    // the emulator would not start the new program, so the page goes there
    // (at once, as a move within a page is) and reloads.
    if (target.hasFragment() && !mhv->url().isEmpty()
        && mhv->url().adjusted(QUrl::RemoveFragment) == target.adjusted(QUrl::RemoveFragment)) {
        mhv->runJavaScript(QStringLiteral("location.replace(%1); location.reload();")
                                       .arg(RAVarScripts::Literal(target.toString(QUrl::FullyEncoded))));
        return true;
    }
    mhv->load(target);
    return true;
}

void RAVarWin::hv_DocumentComplete(bool ok)
{
    if (!ok)
        return;
    const QString url = mhv->url().toString(QUrl::FullyEncoded);
    mRAVarPrg = url;
    if (mUrlEF->text() != url)
        mUrlEF->setText(url);
    emit pageLoaded(url);
}

void RAVarWin::RAVarExport() { mhv->runJavaScript(RAVarScripts::Export()); }

void RAVarWin::RAVarReload() { mhv->runJavaScript(RAVarScripts::Reload()); }

void RAVarWin::ExportThen(std::function<void(const QString&)> done, std::function<void()> failed)
{
    if (mPageStepRunning) {
        AppModule::Beep();
        if (failed)
            failed();
        return;
    }
    mPageStepRunning = true;
    mPageStepDone = std::move(done);
    mPageStepFailed = std::move(failed);
    mPageTimeout->start();
    QPointer<RAVarWin> self(this);
    // The statement ends in "true" so that a page without the button, whose
    // script throws, gives no result and is told apart.
    mhv->runJavaScript(RAVarScripts::Export() + QStringLiteral(" true;"), [self](const QVariant& result) {
        if (!self || !self->mPageStepRunning)
            return;
        if (result != QVariant(true)) {
            self->EndPageStep(tr("The web emulator page did not hand its program over."));
            return;
        }
        self->mPageStepLoad = connect(self->mhv, &RemoteWebView::loadFinished, self, [self](bool ok) {
            if (self->mPageStepRunning)
                self->EndPageStep(ok ? QString() : tr("The web emulator page could not be loaded again."));
        });
        self->RAVarReload();
    });
}

void RAVarWin::EndPageStep(const QString& failure)
{
    mPageTimeout->stop();
    disconnect(mPageStepLoad);
    mPageStepRunning = false;
    auto done = std::exchange(mPageStepDone, {});
    auto failed = std::exchange(mPageStepFailed, {});
    if (!failure.isEmpty()) {
        AppModule::Message(failure, tr("Nothing was taken from the page."));
        if (failed)
            failed();
        return;
    }
    if (done)
        done(mhv->url().toString(QUrl::FullyEncoded));
}

void RAVarWin::IJWtoQorvBB_Action()
{
    ExportThen([this](const QString& address) { RAVarToHalvk(address); });
}

void RAVarWin::RAVarToHalvk(const QString& address)
{
    const QString text = RAVarSites::ProgramText(address, mRAVarURL);
    if (!mEdWin) {
        auto palette = WindowDirectory::Get<ToolPalette>();
        ProgramEditor* editor = palette ? palette->DoFileNew(1) : nullptr;
        if (!editor)
            return;
        mEdWin = WindowLink<ProgramEditor>(editor->editorWindow(), editor);
    }
    mEdWin->ReplaceProgram(text);
    if (QWidget* window = mEdWin.window()) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

void RAVarWin::ExeJSBB_Action() { mhv->runJavaScript(mExeJSEF->text()); }

void RAVarWin::RefreshCV_MouseDown() { ExportThen({}); }

void RAVarWin::ChrBB_Action()
{
    if (QWidget* chart = WebEmulatorFactory::OpenChart(this))
        mChrWin = chart;
}

void RAVarWin::DoImport(const QByteArray& codes)
{
    for (const QString& script : RAVarScripts::Import(codes))
        mhv->runJavaScript(script);
}
