/*
 * Answers the message service's requests with modal Qt dialogs that have no parent window, so a
 * call that shows one returns only when the user has closed it. A cancelled dialog comes back as
 * an empty or invalid value, false or Cancel. The about box maker is the only state kept between
 * calls.
 */
#include "services/widgetmessageservice.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    // Note leaves the switch and shares the final return, which also gives a value outside the
    // cases an icon.
    switch (icon) {
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Caution: return QMessageBox::Warning;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Note: break;
    }
    return QMessageBox::Information;
}

} // namespace

WidgetMessageService::WidgetMessageService(AboutBoxMaker aboutBox) : mAboutBox(std::move(aboutBox)) {}

MessageAnswer WidgetMessageService::show(const MessageRequest& request)
{
    QMessageBox box(boxIcon(request.icon), QApplication::applicationName(), request.message);
    box.setInformativeText(request.explanation);
    // A message may carry an address or a path the user wants to copy.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
    // An empty caption means no such button, and the pointer stays null for the tests below.
    QPushButton* alternate = request.alternateCaption.isEmpty()
        ? nullptr : box.addButton(request.alternateCaption, QMessageBox::DestructiveRole);
    QPushButton* cancel = request.cancelCaption.isEmpty()
        ? nullptr : box.addButton(request.cancelCaption, QMessageBox::RejectRole);
    // Pressing Enter on a destructive question must not carry it out, so Cancel is the default
    // when there is one.
    box.setDefaultButton(request.destructive && cancel ? cancel : action);
    // Without a cancel button Qt makes a lone action button the escape button, so closing a
    // one-button message returns Action.
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == action)
        return MessageAnswer::Action;
    if (alternate && box.clickedButton() == alternate)
        return MessageAnswer::Alternate;
    return MessageAnswer::Cancel;
}

FileChoice WidgetMessageService::openFile(const FileDialogRequest& request)
{
    FileChoice choice;
    // On cancel the path comes back empty. The request's prompt and suggestedName are not used
    // here.
    choice.path = QFileDialog::getOpenFileName(nullptr, request.title, request.startFolder(),
                                               request.filters.join(QStringLiteral(";;")), &choice.filter);
    return choice;
}

FileChoice WidgetMessageService::saveFile(const FileDialogRequest& request)
{
    // A dialog object is used because the static function has no way to set the name field's
    // label.
    QFileDialog dialog(nullptr, request.title, request.startFolder(), request.filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog knows only the name as typed, not the file written: the
    // question before a file is replaced is asked about that (savedfile.h).
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setLabelText(QFileDialog::FileName, request.prompt.isEmpty() ? dialog.labelText(QFileDialog::FileName) : request.prompt);
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
    FileChoice choice;
    // Unless a file was accepted, choice keeps its initial empty path, which means cancelled.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The name as typed: the ending of the chosen type is added for
        // every service alike (savedfile.h).
        choice.filter = dialog.selectedNameFilter();
        choice.path = dialog.selectedFiles().constFirst();
    }
    return choice;
}

QString WidgetMessageService::chooseFolder(const FileDialogRequest& request)
{
    QFileDialog dialog(nullptr, request.title, request.startFolder());
    dialog.setFileMode(QFileDialog::Directory);
    // ShowDirsOnly takes effect only in Directory mode, so the file mode must be set as well.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("AppModule", "Select"));
    if (!request.prompt.isEmpty())
        dialog.setLabelText(QFileDialog::FileName, request.prompt);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void WidgetMessageService::showAbout()
{
    // An empty maker shows nothing; otherwise the box is deleted when this statement ends.
    if (const std::unique_ptr<QDialog> about = mAboutBox ? mAboutBox() : nullptr)
        about->exec();
}

bool WidgetMessageService::pageSetup(QPageLayout& layout)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // An invalid layout is not passed on, so the dialog then starts from the printer's own.
    if (layout.isValid())
        printer.setPageLayout(layout);
    QPageSetupDialog dialog(&printer, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance, so the caller's layout is unchanged on cancel.
    layout = printer.pageLayout();
    return true;
}

QColor WidgetMessageService::chooseColor(const QString& prompt, const QColor& initial)
{
    // The colour is invalid when the user cancels, so callers must test isValid().
    return QColorDialog::getColor(initial, nullptr, prompt);
}

void WidgetMessageService::beep() { QApplication::beep(); }
