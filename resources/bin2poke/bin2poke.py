#!/usr/bin/env python3
"""bin2poke: a raw machine-code image as IchigoJam BASIC that puts it into memory.

usage: bin2poke.py [-a START] [-s LINE] [-d STEP] [-o {bin,dec,hex}] [-c COUNT] INPUT OUTPUT

With a start address above 0 the lines POKE the bytes from that address
("10 POKE#700,#1,#20,#70,#47"); with address 0 they LET the 16-bit words,
low byte first in memory, into the array from [0] ("10 LET[0],#2001,#4770").
-c is the number of bytes (POKE) or words (LET) per line. Numbers are
written as the board reads them: "#" and hex digits, a grave accent and
binary digits, or decimal. Lines are separated by CR LF, with no line end
after the last one.
"""

import argparse
import sys

ARRAY_ELEMENTS = 102


def board_number(text):
    """A number in the board's notations: 0x, # or &h for hex, 0b, ` or &b for binary, else decimal."""
    lowered = text.strip().lower()
    for prefix, base in (("0x", 16), ("#", 16), ("&h", 16), ("0b", 2), ("`", 2), ("&b", 2)):
        if lowered.startswith(prefix):
            digits, number_base = lowered[len(prefix):], base
            break
    else:
        digits, number_base = lowered, 10
    try:
        return int(digits, number_base)
    except ValueError:
        raise argparse.ArgumentTypeError("not a number: %r" % text) from None


def at_least_one(text):
    value = board_number(text)
    if value < 1:
        raise argparse.ArgumentTypeError("must be 1 or more: %r" % text)
    return value


def item(value, form, bits):
    if form == "bin":
        return "`" + format(value, "0%db" % bits)
    if form == "dec":
        return str(value)
    return "#" + format(value, "X")


def poke_lines(data, start, line, step, form, per_line):
    lines = []
    address = start
    for first in range(0, len(data), per_line):
        values = ",".join(item(b, form, 8) for b in data[first:first + per_line])
        lines.append("%d POKE#%X,%s" % (line, address, values))
        address += per_line
        line += step
    return lines


def let_lines(data, line, step, form, per_line):
    if len(data) % 2:
        data = data + b"\0"
    words = [data[i] | data[i + 1] << 8 for i in range(0, len(data), 2)]
    if len(words) > ARRAY_ELEMENTS:
        raise ValueError("%d words do not fit the array of %d elements: choose a POKE address instead of 0"
                         % (len(words), ARRAY_ELEMENTS))
    lines = []
    for index in range(0, len(words), per_line):
        values = ",".join(item(w, form, 16) for w in words[index:index + per_line])
        lines.append("%d LET[%d],%s" % (line, index, values))
        line += step
    return lines


def main(argv=None):
    parser = argparse.ArgumentParser(prog="bin2poke", description=__doc__.split("\n\n")[0])
    parser.add_argument("-a", type=board_number, default=0x700, help="start address; 0 writes LET lines")
    parser.add_argument("-s", type=at_least_one, default=10, help="first line number")
    parser.add_argument("-d", type=at_least_one, default=10, help="line number step")
    parser.add_argument("-o", choices=("bin", "dec", "hex"), default="hex", help="number form")
    parser.add_argument("-c", type=at_least_one, default=16, help="bytes (POKE) or words (LET) per line")
    parser.add_argument("input", help="raw machine code")
    parser.add_argument("output", help="the BASIC program to write")
    args = parser.parse_args(argv)

    if args.a < 0:
        parser.error("the start address is below 0")
    try:
        with open(args.input, "rb") as source:
            data = source.read()
        if args.a == 0:
            lines = let_lines(data, args.s, args.d, args.o, args.c)
        else:
            lines = poke_lines(data, args.a, args.s, args.d, args.o, args.c)
        with open(args.output, "w", encoding="ascii", newline="") as program:
            program.write("\r\n".join(lines))
    except (OSError, ValueError) as error:
        print("bin2poke: %s" % error, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
