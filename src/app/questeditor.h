#pragma once
// What the IchigonQuest command panel and the program dump window ask of a
// program editor that shows an IchigonQuest program in its three panes
// (BASIC text, readable listing, hex records).

class QString;
class QWidget;

class QuestEditor {
public:
    virtual ~QuestEditor() = default;

    // The editor's window, to hold it by WindowLink across a wait.
    virtual QWidget* editorWindow() = 0;
    // mShowQuestProg and mShowQuestStep: whether the readable listing shows
    // its program column and its operating steps column.
    virtual void SetShowQuestProg(bool show) = 0;
    virtual void SetShowQuestStep(bool show) = 0;
    // Rebuilds the readable listing from the hex pane with the two switches
    // and the word variant in use.
    virtual void RefreshQuestListing() = 0;
    // Shows one of the three panes: 0 BASIC, 1 the readable listing
    // ("Journey"), 2 HEX.
    virtual void ChangeQuestDataType(int mode) = 0;
    // A program brought from the board: the hex pane becomes hex, the
    // readable listing is rebuilt from it and the BASIC text becomes basic
    // (numbered lines, LF line ends), coloured when colouring is on.
    virtual void TakeQuestProgram(const QString& hex, const QString& basic) = 0;
};
