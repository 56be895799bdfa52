/*
 * Turns a key of the pad and a board type into an Action value, keeping no state. For picks the
 * board's own table, whose entries are built by Code as one raw byte or by Command as a typed
 * line, so an Action never carries both. A key or board without an entry yields an empty Action,
 * which isNothing reports.
 */
#include "panels/keypadcodes.h"

#include "boardtext/rbtmodule.h"
#include "panels/naviboard.h"

namespace KeyPadCodes {
namespace {

Action Code(char code, MonitorStep monitor = MonitorStep::None)
{
    return {QByteArray(1, code), QString(), monitor};
}

Action Command(const char* command)
{
    // The appended line feed makes the shell run the line: "vi" is typed as three characters, v, i
    // and LF.
    return {QByteArray(), QString::fromLatin1(command) + QLatin1Char('\n'), MonitorStep::None};
}

Action IchigoJamKey(Key key)
{
    switch (key) {
    case Key::IndBB: return Code(kInsert, MonitorStep::Insert);
    case Key::EcsBB: return Code(kEscape, MonitorStep::Escape);
    case Key::PupBB: return Code(kPageUp);
    case Key::PdwnBB: return Code(kPageDown);
    case Key::EndBB: return Code(kEnd);
    case Key::HomeBB: return Code(kHome);
    }
    return {};
}

Action LatteKey(Key key)
{
    switch (key) {
    case Key::IndBB: return Code(kInsert, MonitorStep::Insert);
    case Key::EcsBB: return Code(kEscape, MonitorStep::Escape);
    case Key::PupBB: return Command("vi");
    case Key::PdwnBB: return Command("ms");
    case Key::EndBB: return {};
    case Key::HomeBB: return Code(RbtModule::kLatteEndOfFile);  // Ctrl+D
    }
    return {};
}

} // namespace

Action For(Key key, int boardType)
{
    switch (boardType) {
    case NaviBoard::kIchigoJam: return IchigoJamKey(key);
    case NaviBoard::kLatte: return LatteKey(key);
    default: return {};
    }
}

} // namespace KeyPadCodes
