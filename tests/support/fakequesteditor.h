#pragma once
// An IchigonQuest editor stand-in for the panel and the dump window: it
// records what it was asked, in order.

#include "app/questeditor.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class FakeQuestEditor : public QWidget, public QuestEditor {
public:
    QStringList calls;
    QString hex;
    QString basic;

    QWidget* editorWindow() override { return this; }
    void SetShowQuestProg(bool show) override { calls << QStringLiteral("SetShowQuestProg %1").arg(show); }
    void SetShowQuestStep(bool show) override { calls << QStringLiteral("SetShowQuestStep %1").arg(show); }
    void RefreshQuestListing() override { calls << QStringLiteral("RefreshQuestListing"); }
    void ChangeQuestDataType(int mode) override { calls << QStringLiteral("ChangeQuestDataType %1").arg(mode); }
    void TakeQuestProgram(const QString& hexText, const QString& basicText) override
    {
        calls << QStringLiteral("TakeQuestProgram");
        hex = hexText;
        basic = basicText;
    }
};
