#pragma once
// One line of a hand-assembly program: its tokens, the form of the notation
// it matches, its 16-bit Thumb code (or the bytes of a data line), its cycle
// counts and the messages it collects. The constructor does all the work; a
// jump to a label gets its distance later from the program (SetJumpDistance).

#include <QString>
#include <QStringList>

class HACodeClass {
public:
    // The messages a line can collect.
    static QString kSyntaxError();
    static QString kNotCorrectRegister();
    static QString kOutOfRange();
    static QString kRegisterOutOfRange();
    static QString kWrongParameter();
    static QString kRegisterExpected();
    static QString kNumberExpected();
    // "Number is not a multiple of 2..." (or 4) for a misaligned offset.
    static QString kNotMultipleOf(int divisor);

    HACodeClass(const QString& code, const QString& orgdata, qint64 linenum, const QString& label);

    int type = 0;
    QString orgdata;
    QStringList param;
    QString ErrStr;
    int typeA = 0;
    int typeB = 0;
    QString machineCode;
    qint64 linenum = 0;
    qint64 cycleA = 0;
    qint64 cycleB = 0;
    qint64 DigiHex = 0;
    qint64 DigiDec = 0;
    QString label;
    QString JumpToName;
    QStringList datacode;

    bool IsReg(int index) const;
    bool paramIs(int index, const QString& text) const;
    // The form of Rd=Rn+n (kind 0) or Rd=Rn-n (kind 1): 306 + kind for a
    // 3-bit constant, 300 + kind for an 8-bit one.
    int TypeNumRange(const QString& value, int kind) const;
    void SetErr(const QString& message);
    // bits (binary digits) range-checked and brought to width digits; out of
    // range: the message, and the last width digits.
    QString FillZero(const QString& bits, int width, qint64 min, qint64 max);
    QString FillZero8(qint64 value);

    void CheckType();
    // The operand field that token index gives: a register, a number scaled
    // down by divisor, or a jump distance.
    QString ChangeBin(int index, int divisor);
    // Part 1: the top bit of a 4-bit register number; part 2: its low three bits.
    QString ChangeBin16(int index, int part);
    void ArrangeJump(int index);
    void MakeMachineCode();

    // A jump whose operand is a label still to be found.
    bool WaitsForLabel() const;
    // Writes the distance of a label jump, in halfwords from the jump to its
    // target, and rebuilds the code.
    void SetJumpDistance(qint64 halfwords);
    // The halfwords the line puts into memory, each as 16 binary digits, most
    // significant first: one for an instruction, none after a syntax error,
    // the data bytes in pairs (low byte in memory first) for a data line.
    QStringList Rows() const;

private:
    // Rd=Rm<<n, whose fixed bits with a count of 0 are the register copy.
    static constexpr int kLeftShiftForm = 302;
    // The right shifts (Rd=Rm>>n, ASR) reach 32, written as a count of 0.
    static constexpr qint64 kLongestRightShift = 32;

    int RegisterWidth() const;
    int NumberPosition() const;
    QString NumberField(const QString& token, int divisor);
    QString JumpField(const QString& token);
    QString RegisterField(const QString& token, int width);
    QString Bits(qint64 value, int width, qint64 min, qint64 max);
    void MakeShift();
    void MakeRegisterList();
    void MakeData();
    void Finish(int registerCount);
};
