/*
 * Keeps the sample programs in one constant table of titles and UTF-16 texts and hands them out by
 * position. Titles() walks the table in order to give the rows of a popup, and Sample() takes the
 * number of the row picked there, so the table order is the only link between a title and its
 * text. Nothing here changes at run time, and the functions can be called in any order.
 */
#include "machinecode/b2psamples.h"

namespace B2PSamples {
namespace {

// One row of the table. Both pointers refer to string literals, which live as long as the program,
// so nobody owns or frees them. The array is declared with kCount elements: a row too many does
// not compile, but a row too few leaves null pointers at the end, so kCount and the table have to
// change together.
struct SampleText {
    // Read as Latin-1 in Titles(), one character for each byte, so a title has to stay plain ASCII
    // to look the same whatever the encoding of the source.
    const char* title;
    // Ends at its first zero unit, since no length is stored beside it. UTF-16 literals let the
    // texts hold U+2019 as a single unit.
    const char16_t* text;
};

// Lines end with LF. The first character of "Loop" to "GOSUB" is the closing
// quote mark U+2019, which starts a comment like the apostrophe.
const SampleText kSamples[kCount] = {
    {"C language sample",
     u"#include <stdint.h>\n"
     u"\n"
     u"int16_t usr_sample(int16_t val, void *mem)\n"
     u"{\n"
     u"  return -2 * val;\n"
     u"}\n"},
    {"Memory access",
     u"'Ultra high-speed rendering by direct memory access in machine language!\n"
     u"R3=9\n"
     u"R3=R3<<8\n"
     u"[R1+R3]=R3\n"
     u"R3=R3+1\n"
     u"R2=R3>>8\n"
     u"R2-10\n"
     u"IF !0 GOTO -4\n"
     u"RET"},
    {"LED",
     u"'Let the LED shine\n"
     u"R3=#50\n"
     u"R3=R3<<8\n"
     u"R3=R3+1\n"
     u"R3=R3<<8\n"
     u"R3=R3<<8\n"
     u"R3=R3+`00111100\n"
     u"[R3]=R0\n"
     u"RET"},
    {"GOTO Jump",
     u"'Quick calculation with hand assembly!\n"
     u"R1=0\n"
     u"R1=R1+R0\n"
     u"R0=R0-1\n"
     u"IF !0 GOTO -2 'If the calculation result is not 0, jump two before\n"
     u"R0=R1\n"
     u"RET"},
    {"Memory and Stack",
     u"'Enjoying multibyte memory access and stacking\n"
     u"R0=8\n"
     u"R0=R0<<8\n"
     u"R0=R0+204\n"
     u"R0=R1+R0 'Calculate the real address position of variable A in virtual memory # 800 + 204\n"
     u"R2=[R0+0]2 'set the 16 bit number of variable A into R2\n"
     u"R3=[R0+2]2 'set the number of 16 bits of variable B into R3\n"
     u"R2=R2+R3\n"
     u"[R0+4]2=R2 'set R2 into variable C\n"
     u"RET"},
    {"BIG SCREEN PROGRAM",
     u"\t'BIG SCREEN PROGRAM\n"
     u"\t'R0:param, address of 12 characters\n"
     u"\t'R1:virtual memory offset(RAM)\n"
     u"\t'R2:virtual memory offset(ROM)\n"
     u"\n"
     u"\tPUSH {LR,R4,R5,R6,R7}\n"
     u"\n"
     u"\tR12=R2 'save to R12\n"
     u"\tR6=0 'offset 0-11\n"
     u"\tR7=R1+R0 'real memory address of 12 characters\n"
     u"\n"
     u"\tR3=9\n"
     u"\tR3=R3<<8\n"
     u"\tR1=R1+R3\n"
     u"\n"
     u"@LOOP0\n"
     u"\tR0=[R7+R6]\n"
     u"\tR0=R0<<3\n"
     u"\tR2=R2+R0\n"
     u"\tR4=0\n"
     u"@LOOP1\n"
     u"\tR3=[R2+R4]\n"
     u"\tR5=#80\n"
     u"@LOOP2\n"
     u"\tR0=R3\n"
     u"\tR0&=R5\n"
     u"\tIF 0 GOTO @ELSE1\n"
     u"\tR0=1\n"
     u"@ELSE1\n"
     u"\t[R1]=R0\n"
     u"\tR1+=1\n"
     u"\tR5=R5>>1\n"
     u"\tIF !0 GOTO @LOOP2\n"
     u"\n"
     u"\tR1+=24\n"
     u"\tR4+=1\n"
     u"\tR4-8\n"
     u"\tIF !0 GOTO @LOOP1\n"
     u"\n"
     u"\tR1-=24\n"
     u"\tR0=3\n"
     u"\tR0&=R6\n"
     u"\tR0-3\n"
     u"\tIF 0 GOTO @ELSE2\n"
     u"\tR1-=224\n"
     u"@ELSE2\n"
     u"\tR2=R12\n"
     u"\tR6+=1\n"
     u"\tR6-12\n"
     u"\tIF !0 GOTO @LOOP0\n"
     u"@END\n"
     u"\tPOP {PC,R4,R5,R6,R7}\n"
     u"\n"
     u"'A=USR(#700,\"+IchigoJam+!\"):WAIT120\n"},
    {"Loop",
     u"\u2019Loop\n"
     u"R1=0\n"
     u"@LOOP\n"
     u"R1=R1+R0\n"
     u"R0-=1\n"
     u"IF !0 GOTO @LOOP\n"
     u"'If the calculation result is not 0, jump two before\n"
     u"R0=R1\n"
     u"RET"},
    {"PEEK, POKE",
     u"\u2019PEEK, POKE\n"
     u"'LET [0],AdrLow,AdrHigh:USR(#700,0):L=[2]:H=[3]\n"
     u"@peek\n"
     u"r0=8\n"
     u"r0=r0<<#8\n"
     u"r1=r1+r0\n"
     u"r0=[r1+#0] L\n"
     u"r0=[r0+#0] L\n"
     u"[r1+4]L=r0\n"
     u"ret\n"
     u"\n"
     u"'[2]=L:[3]=H:LET [0],AdrLow,AdrHigh:USR(#70E,0)\n"
     u"@poke\n"
     u"r0=8\n"
     u"r0=r0<<#8\n"
     u"r1=r1+r0\n"
     u"r0=[r1+4] L\n"
     u"r1=[r1+0] L\n"
     u"[r1+0]L=r0\n"
     u"ret"},
    {"BYTE, WORD, LONG",
     u"\u2019BYTE, WORD, LONG\n"
     u"R2=#80\n"
     u"R2=R2<<4\n"
     u"R1=R1+R2\n"
     u"R0=[R1+R0] W\n"
     u"'R0=[R1+R0] B\n"
     u"'R0=[R1+R0] L\n"
     u"RET\n"
     u"'[1]=100\n"
     u"'?usr(#700,1*2)"},
    {"LED",
     u"\u2019LED\n"
     u"@led\n"
     u"'r1=#50013ffc, the data register of port 1\n"
     u"r1=#50\n"
     u"r1=r1<<8\n"
     u"r1+=#01\n"
     u"r1=r1<<8\n"
     u"r1+=#3f\n"
     u"r1=r1<<8\n"
     u"r1+=#fc\n"
     u"r3=[r1+0]\n"
     u"r2=1\n"
     u"r2=r2<<5\n"
     u"r3|=r2\n"
     u"r0=r0+0\n"
     u"if !0 goto @skip\n"
     u"r3^=r2\n"
     u"@skip\n"
     u"[r1+0]=r3\n"
     u"r0=r3\n"
     u"ret"},
    {"GOSUB",
     u"\u2019GOSUB\n"
     u"'Save the link register (return address) to the stack\n"
     u"push {LR}\n"
     u"'Gosub calls the address in a register: r3=r15 reads this line's address + 4 (the gosub line)\n"
     u"r3=r15\n"
     u"'+5 moves it on to @sub1, 4 bytes past the gosub line, with the Thumb bit 1\n"
     u"r3+=5\n"
     u"gosub r3\n"
     u"'With gosub I will return instead of ret\n"
     u"pop {PC}\n"
     u"\n"
     u"@sub1\n"
     u"r0=r0+1\n"
     u"ret"},
    {"RETRUN",
     u"'RET\n"
     u"\n"
     u"' ret = goto r14\n"
     u"@ret1\n"
     u"ret\n"
     u"\n"
     u"@ret2\n"
     u"goto r14\n"
     u"\n"
     u"@ret3\n"
     u"push {LR}\n"
     u"pop {PC}\n"},
};

} // namespace

// A title cannot serve as a key, because "LED" stands for two different programs (rows 2 and 9);
// callers have to keep the row number.
QStringList Titles()
{
    QStringList titles;
    for (const SampleText& sample : kSamples)
        titles.append(QLatin1String(sample.title));
    return titles;
}

// Builds a new string on each call, so the caller may change the result without touching the
// table.
QString Sample(int index)
{
    // Both ends are tested before the array is read: -1, which a combo box reports when nothing is
    // selected, and 12, the first number past the last row, give an empty string, while 11 still
    // gives the "RETRUN" program.
    if (index < 0 || index >= kCount)
        return QString();
    // Without a length argument Qt reads up to the terminating zero of the literal.
    return QString::fromUtf16(kSamples[index].text);
}

} // namespace B2PSamples
