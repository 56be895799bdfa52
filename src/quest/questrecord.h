#pragma once
// The IchigonQuest command record: 8 bytes (code, box flags, three 16-bit
// arguments low byte first), written as 16 upper-case hex digits; the
// program image of 64 records; and the small text builders the pickers put
// record texts together with.

#include <QString>
#include <QStringView>

#include <array>

// One record's bytes: byte 0 the command code, byte 1 the flag byte (bit 0,
// 2, 4: argument 1, 2, 3 holds a box number), bytes 2..7 the arguments.
using QuestMem = std::array<quint8, 8>;

namespace QuestModule {

inline constexpr int kRecordBytes = 8;
inline constexpr int kRecordDigits = 16;
inline constexpr int kEndCode = 255;
// The board's program area: 64 records, the last of a full program being
// the end record, so a program holds at most 63 commands.
inline constexpr int kImageBytes = 512;
inline constexpr int kImageDigits = 1024;
inline constexpr int kImageRecords = 64;
inline constexpr int kMaxCommands = kImageRecords - 1;
inline constexpr char16_t kEndRecord[] = u"FF00000000000000";
inline constexpr char16_t kZeroRecord[] = u"0000000000000000";

// Command codes that the readers and builders name.
enum QuestCode : int {
    kLED = 1, kOUT = 2, kPWM = 3, kWAIT = 4, kGOTO = 5, kIN = 6, kANA = 7, kBTN = 8,
    kLET = 9, kADD = 10, kSUB = 11, kMUL = 12, kDIV = 13, kMOD = 14, kRND = 15, kGOIF = 16,
    kEND = 17, kCLS = 18, kPRINT = 19, kLC = 20, kSCR = 21, kLRUN = 22, kBEEP = 23, kCLT = 24,
    kTICK = 25, kOUTP = 26, kACCEL = 27, kMAGNET = 28, kTEMP = 29, kRADIOT = 30, kRADIOR = 31,
    kCH = 32, kDRAW = 33,
};

// The two hex digits of value's low byte: 5 "05", 256 "00", -1 "FF".
QString HEX2(qint64 value);
// The low 16 bits of value as four hex digits, low byte first: 523 "0B02".
QString Int16toHex(qint64 value);
// A record put together from three partial record texts: the code and
// argument 1 from first, argument 2 from second, argument 3 (everything from
// digit 13 on) from third, the flag bytes of the three OR-ed. An empty
// second or third text counts as the zero record.
QString MargeQCode(const QString& first, const QString& second, const QString& third);
// The code of a command word, letters compared without case; 0 for any other.
int CmdToNum(const QString& word);

// The byte that the two characters at index (from 0) of text stand for: the
// leading hex digits of the pair, 0 when it has none or lies past the end.
quint8 HexPairValue(QStringView text, qsizetype index);
// The record whose digits start at index of a program hex text; digits
// missing at its end read 0.
QuestMem RecordAt(QStringView hex, qsizetype index);
// The 16 hex digits of a record.
QString RecordText(const QuestMem& mem);
// The unsigned little-endian 16-bit value at byte index of a record.
int Word(const QuestMem& mem, int index);
// Whether a record's argument (1 to 3) is marked as a box by its lower flag bit.
bool IsBox(const QuestMem& mem, int argument);
// Whether the board reads argument (1 to 3) of a command by its low byte
// alone (a port, the box to set, a character, a screen position): such a
// field holds 0 to 255, whatever the record's high byte says.
bool IsByteArgument(int code, int argument);

} // namespace QuestModule
