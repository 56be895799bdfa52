#pragma once
// The board's text screen, edited by its keys and its output as its firmware
// edits it. The board runs no line as it was sent: at a line end it reads
// the line back from its screen, wherever the cursor keys, a listing's rows,
// a program's LOCATE and output or its own keyboard have put the cursor. So
// whoever needs to know what the board reads keeps its 32 by 24 cells (0 is
// an empty cell) and its cursor.
//
// A key goes in at the cursor in insert mode until code 17 turns the keys to
// overwrite mode (and back); what the board prints overwrites cells. A line
// that grows past the end of its row runs on at the start of the next one
// (the line's wrap-around), and an empty row comes in below when the line
// grows into a row that holds text. The codes: a line end (LF) moves past the
// line's wrapped rows to the next row, scrolling at the bottom; Backspace (8)
// takes the character before the cursor, Delete (127) the one at it; the
// cursor keys (28 to 31) move over the text in insert mode and freely in
// overwrite mode; Home (18) and End (23) go to the start and end of the
// line; page up (19) and page down (20) go to the start of the first and the
// last row; the line delete (24) empties the line at the cursor or ending
// just before it; code 12 clears from the cursor on; a tab (9) types two
// blanks; code 16 moves the line's rest from the cursor to the next row;
// code 14 puts a blank in at the cursor, which stays on it; code 0 puts an
// empty cell; code 21 takes LOCATE's arguments from the next codes (a code
// below 32 scrolls the screen that way, else the column and then the row,
// each plus 32; a row above the screen hides the cursor, and a hidden cursor
// takes no code but these arguments); CR, ESC and code 15 change nothing.
//
// A screen seen from the other end of the serial line is not all known: what
// it held before the connection, and what a program or the board's own
// keyboard did unseen, is not (forget()). A cell not known stays so until
// something known is put there. Where the firmware's next step depends on
// whether a cell not known is empty, the step is taken both ways: what comes
// out the same either way is known, the rest is not; where the cursor's
// place differs, each way is carried on, and a line is read only where every
// way reads the same. Past 16 ways nothing is known any more until a code
// puts the cursor at a place of its own (page up, page down, LOCATE). The
// keys' mode is taken as the board's own (insert, which it keeps for its
// prompt) and as Halvick's Insert key switched it.

#include <QByteArray>
#include <QList>

#include <array>
#include <optional>
#include <vector>

class BoardScreen {
public:
    static constexpr int kColumns = 32;
    static constexpr int kRows = 24;
    static constexpr int kCells = kColumns * kRows;

    // Clear, the cursor in the top left corner, the keys in insert mode.
    BoardScreen();

    // Nothing on the screen is known any more, nor where its cursor stands.
    void forget();

    // A key typed at the prompt, a line end aside.
    void typeKey(char code);
    // A line end typed at the prompt: the cursor goes to the row after the
    // line, and the line that ends on the row above it is read back, from
    // the first of its cells to the first empty one; none when a cell of it,
    // or the cursor's place, is not known, or the cursor is hidden (it comes
    // back in the top left corner).
    std::optional<QByteArray> enterLine();
    // What the board prints (a line end as LF; CR does nothing).
    void print(const QByteArray& text);

    // CLS: every cell empty, the cursor in the top left corner.
    void clear();
    // LC and LOCATE: a column outside the screen stands at its nearer edge,
    // a row below it on the last row, a row above it hides the cursor.
    void locate(int column, int row);
    // After a command, and before an error's message, a hidden cursor comes
    // back on the first row.
    void revealCursor();

    // INPUT: the answer starts at the cursor. A key typed for it edits the
    // screen as at the prompt, but ESC, Up and Down do nothing, nor do
    // Backspace and Left while the cursor stands in the answer's first
    // column (on any row); the answer is read from its start to the first
    // empty cell.
    void startAnswer();
    void typeAnswerKey(char code);
    QByteArray answer() const;
    // Where the answer starts, counted in cells from the top left corner.
    int answerStart() const { return mAnswerStart; }

    bool isCursorHidden() const { return mRow == kHidden; }
    int cursorColumn() const { return mColumn; }
    int cursorRow() const { return mRow; }
    // The known cells of a row, the empty ones at its end left out.
    QByteArray rowText(int row) const;
    bool isBlank() const;

private:
    // A cell's code; or not known, or not known but not empty either.
    using Cell = quint16;
    using Cells = std::array<Cell, kCells>;
    static constexpr Cell kUnknown = 0x100;
    static constexpr Cell kUnknownFilled = 0x101;
    static constexpr int kHidden = -1;
    static constexpr int kLost = -2;

    // What the screen may be: its cells, its cursor and the modes its keys
    // and codes left.
    struct Way {
        Cells cells{};
        int row = 0;
        int column = 0;
        bool keysOverwrite = false;
        int locateArguments = 0;
    };
    // Answers, in turn, whether the cells not known that a step asks about
    // are empty; those past the answers given are empty. Counts the asks.
    struct Answers {
        QList<bool> filled;
        int asked = 0;
    };

    Way way() const;
    void setWay(const Way& way);
    // One code, taken every way the screen may be, and every way the cells
    // not known may make it go; the outcomes with the same cursor merged.
    void apply(char code, bool overwrite, bool typed);
    // The line the board reads back at a line end, from the cursor's row;
    // none when the ways differ or a cell of it is not known.
    std::optional<QByteArray> readLine() const;
    std::optional<QByteArray> readLineOneWay(Answers& answers);
    static void AddOutcome(std::vector<Way>& outcomes, const Way& way);

    void put(char code, bool overwrite, bool typed);
    void putWhileLost(char code, bool typed);
    void takeLocateArgument(char code);
    void insertCharacter(char code);
    void overwriteCharacter(char code);
    void lineFeed();
    void nextRow();
    void erase(bool backspace);
    void moveLeft(bool overwrite);
    void moveRight(bool overwrite);
    void moveVertically(int step, bool overwrite);
    void deleteLine();
    void splitLine();
    void insertRowAfter(int cell);
    void scroll(int direction);
    // Whether a cell holds a code, as the firmware asks it; for a cell not
    // known, as the answers say, which the cell keeps for the rest of the
    // step. Cells outside the screen are empty.
    bool filled(int cell);
    // The first empty cell from `cell` on; kCells when the text runs to the end.
    int textEnd(int cell);
    int cursorCell() const { return mRow * kColumns + mColumn; }
    void moveTo(int cell);
    void clearCells(int from, int count);
    void setCell(int cell, Cell code);
    Cell cellAt(int cell) const { return cell >= 0 && cell < kCells ? mCells[size_t(cell)] : Cell(0); }

    Cells mCells{};
    int mColumn = 0;
    int mRow = 0;  // kHidden above the screen, kLost when not known
    bool mKeysOverwrite = false;
    int mLocateArguments = 0;  // still to come after code 21
    int mAnswerStart = 0;
    // The other ways the screen may be, where cells not known made a step
    // go to another cursor place.
    std::vector<Way> mOtherWays;
    bool mAllKnown = true;  // one way, no cell not known
    Answers* mAnswers = nullptr;  // while a step is taken one way
};
