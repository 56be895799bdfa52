/*
 * Builds the import question from localized parts around the slot, shows it through the message
 * service and reduces the answer to a bool.
 */
#include "app/fetchquestion.h"

#include "services/localize.h"
#include "services/messageservice.h"

#include <QCoreApplication>

namespace FetchQuestion {

bool Ask(const QString& slot, bool replacesBoardProgram)
{
    MessageRequest question;
    question.icon = MessageIcon::Stop;
    question.message = Localize::kDoYouImportNum1() + slot + Localize::kDoYouImportNum2();
    // Without a replaced program the explanation stays as MessageRequest leaves it, and only the
    // short question is set.
    if (replacesBoardProgram)
        question.explanation = QCoreApplication::translate("FetchQuestion",
                                                           "The program in the board's memory is replaced by the "
                                                           "program of list number %1. A program typed on the board "
                                                           "and not saved is lost.")
                                   .arg(slot);
    question.cancelCaption = Localize::kCancel();
    // OK replaces a program, the board's or the one it goes into.
    question.destructive = true;
    // Any answer other than Action counts as a refusal, so a caller goes on only after an explicit
    // OK.
    return AppModule::Messages().show(question) == MessageAnswer::Action;
}

} // namespace FetchQuestion
