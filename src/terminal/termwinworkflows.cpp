// The board's command sequences as other windows ask for them: fetching a
// slot's listing (into the asker, or into a new editor when nobody asks for
// it), and recording the board's slot list and character patterns.

#include "terminal/termwin.h"

#include "app/programeditor.h"
#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "panels/navicc.h"
#include "terminal/listingacquisition.h"

#include <QPointer>

namespace {

// Takes a listing fetched for nobody into a new editor of its board type,
// made by the palette; goes once it has delivered or heard of the failure.
class NewEditorListing : public QObject, public ListingReceiver {
public:
    using QObject::QObject;

    void ReceiveListing(const AcquiredListing& listing) override
    {
        deleteLater();
        if (!WindowDirectory::Has<ToolPalette>())
            return;
        const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>();
        if (ProgramEditor* editor = palette ? palette->DoFileNew(listing.boardType) : nullptr)
            editor->ReceiveListing(listing);
    }

    void ListingNotReceived() override { deleteLater(); }
};

} // namespace

bool TermWin::DoAcquireList(const QString& slot, ReceiverRef<ListingReceiver> target, int boardType)
{
    const int board = boardType != 0 ? boardType : mNavi->TargetOS();
    if (target.get())
        return mCore.DoAcquireList(slot, board, target);
    auto* newEditor = new NewEditorListing(this);
    if (mCore.DoAcquireList(slot, board, ReceiverRef<ListingReceiver>(newEditor)))
        return true;
    delete newEditor;
    return false;
}

bool TermWin::FetchReplacesProgram(int boardType) const
{
    return ListingAcquisition::LoadsSlot(boardType != 0 ? boardType : mNavi->TargetOS());
}

bool TermWin::GetRomList(ReceiverRef<SlotListReceiver> target)
{
    return mCore.GetRomList(target);
}

bool TermWin::ExportCharData(ReceiverRef<CharExportReceiver> target)
{
    return mCore.ExportCharData(target);
}
