#include "viewers/htmlpane.h"

#include "app/safehtmlview.h"
#include "app/safehtmlviewfactory.h"

#include <QVBoxLayout>

HtmlPane::HtmlPane(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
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
    mFile = path;
    mView->LoadFile(path);
}
