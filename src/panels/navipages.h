#pragma once
// The navigation panel's five pages: page 0 the command panel and the
// special keys, pages 1 to 4 the 256 board characters on eight character
// pages of 32. Which character page sits where, and how the page buttons,
// the arrows and the horizontal wheel move between the pages.

#include <QString>

#include <array>

namespace NaviPages {

inline constexpr int kPageCount = 5;
inline constexpr int kCharPageCount = 8;
// The horizontal wheel amount (eighths of a degree) beyond which the wheel
// turns the page: a single notch of a tilting wheel does.
inline constexpr int kWheelThreshold = 30;

struct CharPage {
    QString name;  // the control's name: "ChrBtn" + the first code in hex + "c"
    int base;      // the first code
    int page;      // the page it sits on, 1 to 4
    bool upper;    // the upper of the page's two rows
};

// The eight character pages in the order the panel initialises them, the
// upper page of each page before its lower one (codes 224 to 255 sit below
// 128 to 159, on page 3).
const std::array<CharPage, kCharPageCount>& CharPages();

// The page the arrows show after page: wrapping from 4 to 0 and from 0 to 4.
int NextPage(int page);
int PreviousPage(int page);

// The page after a wheel movement over the pages: a horizontal amount
// (positive to the right) beyond the threshold turns to the next page, one
// below its negative to the previous page; anything else keeps the page.
// Vertical wheel movements never turn it.
int PageAfterWheel(int page, int horizontal);

} // namespace NaviPages
