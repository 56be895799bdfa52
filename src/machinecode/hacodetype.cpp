// HACodeClass: which form of the notation a tokenised line is.
#include "machinecode/hacodeclass.h"

#include "machinecode/hatokeniser.h"

namespace {

// Compares without regard to case and gives the number of the first match. A token past the end of
// the line arrives as an empty string, matches no entry and so gives otherwise.
int ByToken(const QString& token, std::initializer_list<std::pair<const char*, int>> forms, int otherwise)
{
    for (const auto& [text, form] : forms) {
        if (token.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return form;
    }
    return otherwise;
}

} // namespace

// Finds the form from the token count and the operators at fixed positions. The branches are tried
// in order, so an earlier shape wins, and a line that fits none keeps type 0 and gets the syntax
// error.
void HACodeClass::CheckType()
{
    const int n = int(param.size());
    const QString t1 = param.value(1);
    const QString t3 = param.value(3);
    auto regAbove7 = [this](int index) { return param.value(index).mid(1).toInt() > 7; };

    // R0=5 gives 100, R0=R1 gives 101, and R8=R1 gives 102 because one register is above 7.
    if (n == 3 && IsReg(0) && paramIs(1, QStringLiteral("="))) {
        if (!IsReg(2))
            type = 100;
        else
            type = regAbove7(0) || regAbove7(2) ? 102 : 101;
    } else if (paramIs(0, QStringLiteral("["))) {
        // The size follows the closing bracket, so its position depends on the address:
        // [R1+R2]W=R3 has its "2" at token 5 (212), [R1]W=R3 at token 3 (216). Without a size that
        // token is "=", which selects the default.
        if (IsReg(3))
            type = ByToken(param.value(5), {{"2", 212}, {"4", 213}}, 203);
        else if (paramIs(2, QStringLiteral("]")))
            type = ByToken(t3, {{"2", 216}, {"4", 217}}, 205);
        else
            type = ByToken(param.value(5), {{"2", 208}, {"4", 209}}, 201);
    } else if (paramIs(2, QStringLiteral("["))) {
        // Rd and "=" come first here, so each position is two higher than in the store forms:
        // R0=[R1]L has its "4" at token 5 and becomes 215.
        if (IsReg(5))
            type = ByToken(param.value(7), {{"2", 210}, {"4", 211}}, 202);
        else if (paramIs(4, QStringLiteral("]")))
            type = ByToken(param.value(5), {{"2", 214}, {"4", 215}}, 204);
        else
            type = ByToken(param.value(7), {{"2", 206}, {"4", 207}}, 200);
    } else if (IsReg(0) && !IsReg(1) && paramIs(2, QStringLiteral("="))) {
        if (n == 5 && t1 == QLatin1String("&") && t3 == QLatin1String("~"))
            type = 418;
        else if (n == 4)
            type = ByToken(t1, {{"+", 410}, {"-", 411}, {"&", 412}, {"^", 413}, {"<<", 414}, {">>", 415},
                                {"|", 416}, {"*", 417}}, 0);
    } else if (IsReg(0) && paramIs(1, QStringLiteral("="))) {
        const QString t2 = param.value(2);
        const QString t4 = param.value(4);
        if (n == 4) {
            type = ByToken(t2, {{"-", 312}, {"~", 316}}, 0);
        } else if (n == 5) {
            // R0=R0+R8 becomes 317 because R8 is above 7; that form also needs tokens 0 and 2 to
            // be the same register, which is checked at the end.
            if (t3 == QLatin1String("+"))
                type = IsReg(4) ? (regAbove7(0) || regAbove7(4) ? 317 : 304) : TypeNumRange(t4, 0);
            else if (t3 == QLatin1String("-"))
                type = IsReg(4) ? 305 : TypeNumRange(t4, 1);
            else if (t3 == QLatin1String("<<"))
                type = IsReg(4) ? 310 : 302;
            else if (t3 == QLatin1String(">>"))
                type = IsReg(4) ? 311 : 303;
            else
                type = ByToken(t3, {{"&", 308}, {"^", 309}, {"|", 313}, {"*", 314}}, 0);
        } else if (n == 6) {
            if (t3 == QLatin1String("&") && t4 == QLatin1String("~"))
                type = 315;
            else
                type = ByToken(t2, {{"rev", 404}, {"rev16", 405}, {"revSH", 406}}, 0);
        } else if (n == 7) {
            // ASR(R1,R2) puts its second argument at token 5, since the bracket takes token 3 and
            // the comma is no token.
            if (paramIs(2, QStringLiteral("asr")))
                type = IsReg(5) ? 402 : 401;
            else
                type = ByToken(t2, {{"bic", 400}, {"ror", 403}, {"adc", 407}, {"sbc", 408}}, 0);
        }
    } else if (n == 3 && IsReg(0) && t1 == QLatin1String("-")) {
        type = IsReg(2) ? 501 : 500;
    } else if (n == 3 && t1 == QLatin1String("&")) {
        type = 502;
    } else if (paramIs(0, QStringLiteral("IF0GOTO")) || paramIs(0, QStringLiteral("IF!0GOTO"))
               || (paramIs(0, QStringLiteral("GOTO")) && !(n == 2 && HATokeniser::RegisterNumber(t1)))) {
        // A jump needs its operand.
        if (n >= 2) {
            // A jump word alone leaves type at 0 and so ends as a syntax error.
            type = ByToken(param[0], {{"IF0GOTO", 510}, {"IF!0GOTO", 511}}, 512);
            ArrangeJump(1);
        }
    } else if (paramIs(0, QStringLiteral("GOTO"))) {
        // Only GOTO with a register as its single operand gets here; the branch above takes the
        // others.
        type = 514;
    } else if (n == 1 && paramIs(0, QStringLiteral("RET"))) {
        type = 513;
    } else if (n == 2 && paramIs(0, QStringLiteral("CALL"))) {
        type = 515;
    } else if (n >= 2 && paramIs(0, QStringLiteral("PUSH"))) {
        type = 600;
    } else if (n >= 2 && paramIs(0, QStringLiteral("POP"))) {
        type = 601;
    } else if (n >= 2 && paramIs(0, QStringLiteral("DATA"))) {
        type = ByToken(t1, {{"W", 603}, {"L", 604}}, 602);
    } else if (n == 1) {
        type = ByToken(param[0], {{"CPSID", 700}, {"CPSIE", 701}, {"WFI", 702}, {"NOP", 703}}, 0);
    }

    if (type == 0) {
        SetErr(kSyntaxError());
    } else {
        // These forms have one register as both destination and first operand, so the line must
        // repeat it: R0=R1&R2 is refused, R0=R0&R2 is accepted.
        const bool firstIsToken2 = type == 308 || type == 309 || type == 310 || type == 311 || type == 313
                                   || type == 314 || type == 315 || type == 317;
        const bool firstIsToken4 = type == 400 || type == 402 || type == 403 || type == 407 || type == 408;
        if ((firstIsToken2 && !paramIs(0, param.value(2))) || (firstIsToken4 && !paramIs(0, param.value(4))))
            SetErr(kNotCorrectRegister());
    }
    // Row and column of the instruction tables: 412 gives 4 and 12.
    typeA = type / 100;
    typeB = type % 100;
}
