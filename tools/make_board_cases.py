#!/usr/bin/env python3
"""Makes tests/fixtures/boardcases: named programs as the board's own
firmware keeps them, with what its own LOAD and FREE() say of each.

Run the board's console build (IchigoJam BASIC for a terminal), which keeps
slot n as the file n.bin in its working folder:

    tools/make_board_cases.py <console build> tests/fixtures/boardcases

A case is either typed or given. A typed case types its lines into the
board after NEW, POKEs its machine code into the program area, types its
further lines (an edit of the program the POKEs made) and saves it (SAVE 0);
NAME.typed holds the lines typed, NAME.bin the file the board wrote. A given
case writes NAME.bin itself, as no SAVE writes it. Then each file is loaded
again after NEW (LOAD 0): cases.txt holds a line for each case, its name,
then "loaded" and the byte count LOAD named or "refused" where LOAD loaded
nothing, then "free" and what FREE() gave after the LOAD.
"""

import os
import sys
import tempfile

from make_board_saves import Board

PROGRAM_AREA = 0xC00

REM_CODE = [b'10 PRINT "HI"', b"20 END", b"30 REM 0123456789"]
REM_LINE_END = [b"10 REM AXBC", b'20 PRINT "TWO"', b"30 END"]
CRLF_REM = [b"10 REM AXBC", b"20 REM TWO", b"30 END"]
CRLF_CR_REM = [b"10 REM AXYDEZ", b"20 REM TWO", b"30 END"]
STRING_TAB = [b'10 PRINT "A B"', b"20 END"]
LONG_PRINT = b'?"' + b"x" * 40 + b'"'

# name, lines typed, POKEs (offset in the program area, values), lines
# typed after the POKEs
TYPED = [
    # 30's "1" made 0: machine code in a REM
    ("code0-in-rem", REM_CODE, [(30, [0])], []),
    ("code0-in-rem-line10-changed", REM_CODE, [(30, [0])], [b'10 PRINT "HI":A=1']),
    ("code0-in-rem-line30-typed", REM_CODE, [(30, [0])], [b"30 REM 0"]),
    # 10's "X" made a line end
    ("code10-in-rem", REM_LINE_END, [(8, [10])], []),
    ("code10-in-rem-line40-added", REM_LINE_END, [(8, [10])], [b"40 END"]),
    ("code10-in-rem-line10-changed", REM_LINE_END, [(8, [10])], [b"10 REM AZ"]),
    ("code13-in-rem", REM_LINE_END, [(8, [13])], []),
    ("code13-in-rem-line40-added", REM_LINE_END, [(8, [13])], [b"40 END"]),
    # 10's "XB" made CR LF, a comment after it
    ("crlf-in-rem", CRLF_REM, [(8, [13, 10])], []),
    ("crlf-in-rem-line40-added", CRLF_REM, [(8, [13, 10])], [b"40 END"]),
    # 10's "XY" made CR LF and its "Z" a CR: the line ends in a lone CR
    ("crlf-and-cr-in-rem", CRLF_CR_REM, [(8, [13, 10]), (12, [13])], []),
    ("crlf-and-cr-in-rem-line40-added", CRLF_CR_REM, [(8, [13, 10]), (12, [13])], [b"40 END"]),
    # code10-in-rem's lines as a text file holds them, typed: BC has no
    # number, so the board runs it (Syntax error) and stores nothing of it
    ("code10-in-rem-typed-as-text", [b"10 REM A", b"BC", b'20 PRINT "TWO"', b"30 END"], [], []),
    # 133 made 132: a line number given twice, which LOAD refuses; and the
    # lines typed in that order, where the later 132 replaces the first
    ("number-given-twice", [b"10 PRINT 1", b"132 GOTO 10", b"133 PRINT 2"], [(24, [132, 0])], []),
    ("number-given-twice-typed", [b"10 PRINT 1", b"132 GOTO 10", b"132 PRINT 2"], [], []),
    # the same with the two lines alike
    ("number-given-twice-alike", [b"10 PRINT 1", b"132 GOTO 10", b"133 GOTO 10"], [(24, [132, 0])], []),
    ("number-given-twice-alike-typed", [b"10 PRINT 1", b"132 GOTO 10", b"132 GOTO 10"], [], []),
    # 30 made 5: a line number out of order, which LOAD refuses; and the
    # lines typed in that order, which the board puts in order
    ("number-out-of-order", [b"10 PRINT 1", b"20 PRINT 2", b"30 END"], [(24, [5, 0])], []),
    ("number-out-of-order-typed", [b"10 PRINT 1", b"20 PRINT 2", b"5 END"], [], []),
    # the blank in the string made a tab; a typed tab is two blanks
    ("code9-in-string", STRING_TAB, [(11, [9])], []),
    ("code9-in-string-line30-added", STRING_TAB, [(11, [9])], [b'30 PRINT "C\tD"']),
    # the first line's number made #FFFF, below every line
    ("first-number-ffff", [b"10 PRINT 1", b"20 END"], [(0, [255, 255])], []),
    # tabs typed in strings and comments
    ("tab-in-string", [b'10 PRINT "A\tB"'], [], []),
    ("tabs-in-rem", [b"10 REM\tX\t", b"20 END"], [], []),
    ("tabs-in-comment", [b"10 '\t\tTWO"], [], []),
    ("tabs-in-code-and-string", [b'10\t?"\t"', b"20 IF 1\tTHEN ?\"\tA\""], [], []),
    # a line number typed alone deletes that line
    ("numbers-alone-delete",
     [b"%d " % n + LONG_PRINT for n in range(1, 21)] + [b"%d" % n for n in range(1, 11)]
     + [b"%d " % n + LONG_PRINT for n in range(30, 40)], [], []),
    ("tabbed-lines", [b'%d\t?"\tABCDE"' % n for n in range(1, 64)], [], []),
]

# name, the file's bytes
GIVEN = [
    ("erased-slot", b"\xff" * 1024),
    ("ffff-then-zeros", b"\xff\xff" + b"\x00" * 1022),
    ("ffff-then-a-program", b"\xff\xff\x0a\x00\x02AB\x00" + b"\x00" * 1016),
    ("number-0-then-erased", b"\x00\x00" + b"\xff" * 1022),
    ("one-byte-0", b"\x00"),
]


def poke(board, offset, values):
    command = b"POKE #%X," % (PROGRAM_AREA + offset) + b",".join(b"%d" % v for v in values)
    said = board.command(command)
    if said:
        raise RuntimeError("%r: %r" % (command, said))


def type_lines(board, lines):
    """Types the lines as a user does. A line without a number is a command
    to the board, which stores nothing of it and answers Syntax error."""
    commands = [line for line in lines if not line[:1].isdigit()]
    if not commands:
        board.type_lines(lines)
        return
    for line in lines:
        os.write(board.master, line + b"\n")
    said = board.command(b"?0")
    if said != b"Syntax error\n" * len(commands) + b"0\n":
        raise RuntimeError("the board did not take the lines: %r" % said)


def load(board):
    board.command(b"NEW")
    said = board.command(b"LOAD 0")
    if said.startswith(b"Loaded "):
        verdict = "loaded " + said[len(b"Loaded "):-len(b"byte\n")].decode()
    elif said == b"":
        verdict = "refused"
    else:
        raise RuntimeError("LOAD said %r" % said)
    free = board.command(b"?FREE()").strip().decode()
    return "%s free %s" % (verdict, free)


def main():
    board_command, fixtures = sys.argv[1], sys.argv[2]
    notes = []
    with tempfile.TemporaryDirectory() as folder:
        board = Board(board_command, folder)
        slot_file = os.path.join(folder, "0.bin")
        try:
            for name, lines, pokes, after in TYPED:
                board.command(b"NEW")
                type_lines(board, lines)
                for offset, values in pokes:
                    poke(board, offset, values)
                if after:
                    type_lines(board, after)
                said = board.command(b"SAVE 0")
                if not said.startswith(b"Saved "):
                    raise RuntimeError("%s was saved as: %r" % (name, said))
                with open(slot_file, "rb") as saved, open(os.path.join(fixtures, name + ".bin"), "wb") as out:
                    out.write(saved.read())
                with open(os.path.join(fixtures, name + ".typed"), "wb") as out:
                    out.write(b"".join(line + b"\n" for line in lines + after))
                notes.append("%s %s" % (name, load(board)))
            for name, content in GIVEN:
                with open(slot_file, "wb") as out:
                    out.write(content)
                with open(os.path.join(fixtures, name + ".bin"), "wb") as out:
                    out.write(content)
                notes.append("%s %s" % (name, load(board)))
        finally:
            board.close()
    with open(os.path.join(fixtures, "cases.txt"), "w") as out:
        out.write("\n".join(notes) + "\n")


if __name__ == "__main__":
    main()
