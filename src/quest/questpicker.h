#pragma once
// What every IchigonQuest picker has: a title, a frame, a result text mHex
// ("" until a choice builds one, so a cancel gives "") and a modal life:
// DoCmd shows it through the host and returns when it has closed. Pickers
// open the next picker of the chain from their choice and close after it.

#include <QSize>
#include <QString>

#include <functional>

class QuestPickerHost;

// The board display font the pickers show their rows and numbers in.
inline constexpr char16_t kQuestPickerFont[] = u"IchigonQuest-per-Kesmit";

class QuestPicker {
public:
    enum class Kind { List, Number, Dots };

    // The window around a picker.
    struct Frame {
        QSize size;
        bool closeBox = true;   // also minimise and maximise boxes, and resizable
    };

    QuestPicker(QuestPickerHost& host, const QString& title, const Frame& frame);
    virtual ~QuestPicker() = default;
    QuestPicker(const QuestPicker&) = delete;
    QuestPicker& operator=(const QuestPicker&) = delete;

    virtual Kind PickerKind() const = 0;
    QString Title() const { return mTitle; }
    Frame WindowFrame() const { return mFrame; }

    // The result: a record text, or the part of one a parent puts together.
    QString mHex;

    bool IsClosed() const { return mClosed; }
    // Closes the picker with its result as it stands; the host's window
    // follows (the close box, a contextual click, the end of a choice).
    void Close();
    // The host's window hears of the closing here.
    void SetCloseHandler(std::function<void()> handler) { mCloseHandler = std::move(handler); }

protected:
    void SetTitle(const QString& title) { mTitle = title; }
    void SetFrame(const Frame& frame) { mFrame = frame; }
    QuestPickerHost& Host() const { return mHost; }
    // Shows the picker modally through the host; returns mHex once closed.
    QString Show(QuestPicker* parent);

private:
    QuestPickerHost& mHost;
    QString mTitle;
    Frame mFrame;
    bool mClosed = false;
    std::function<void()> mCloseHandler;
};
