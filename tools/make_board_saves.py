#!/usr/bin/env python3
"""Makes tests/fixtures/boardsaves: program files the board's own SAVE wrote,
with what its own LOAD said of each.

Run the board's console build (IchigoJam BASIC for a terminal), which keeps
slot n as the file n.bin in its working folder:

    tools/make_board_saves.py <console build> tests/fixtures/boardsaves

For every program length the board can save (0, then 6 to 1024 bytes in
steps of 2) it types a random program of that length: REMs, PRINTs of
strings, assignments; blanks, kana and graphics in the texts. Then, by POKE,
some REMs take machine code (any byte, 0 included) and some strings a code 0
in place of their text, as programs do. Some programs get a line number
POKEd out of order, or past 32767, which the board's LOAD refuses. Each is
saved (SAVE 0), the file taken, and loaded again (LOAD 0) after NEW.

saves.bin holds the files one after another; saves.txt a line for each, in
the same order: its length in bytes, then "loaded" and the byte count
LOAD named, or "refused" when LOAD loaded nothing.
"""

import os
import pty
import random
import select
import subprocess
import sys
import tempfile
import time
import tty

SEED = 20240611
PROGRAM_AREA = 0xC00
LONGEST_TEXT = 180  # a typed line stays well within the board's line
REFUSED_EVERY = 16
POKED_AT_ONCE = 16  # bytes a POKE line gives, so the line is not too long  # one program in so many gets a line number out of order


class Board:
    def __init__(self, command, folder):
        self.folder = folder
        master, slave = pty.openpty()
        tty.setraw(slave)
        self.process = subprocess.Popen([command], stdin=slave, stdout=slave, stderr=slave, cwd=folder)
        os.close(slave)
        self.master = master
        self.pending = b""
        self.read_until(b"OK\n")

    def read_until(self, end, seconds=10):
        deadline = time.time() + seconds
        while end not in self.pending:
            if time.time() > deadline:
                raise RuntimeError("the board did not answer: %r" % self.pending)
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                self.pending += os.read(self.master, 4096)
        said, self.pending = self.pending.split(end, 1)
        return said

    def command(self, line):
        """Types a command line: what the board said before its OK."""
        os.write(self.master, line + b"\n")
        return self.read_until(b"OK\n")

    def type_lines(self, lines):
        for line in lines:
            os.write(self.master, line + b"\n")
        # A program line has no answer: the board answers the next command
        # once it has taken every line before it.
        said = self.command(b"?0")
        if said != b"0\n":
            raise RuntimeError("the board did not take the lines: %r" % said)

    def close(self):
        self.process.kill()
        self.process.wait()
        os.close(self.master)


def text_byte(rng):
    """A byte that types as itself: ASCII, kana or a graphic."""
    return rng.choice([rng.randint(0x20, 0x7E), rng.randint(0x20, 0x7E), rng.randint(0xA0, 0xFF)])


def random_text(rng, size):
    kind = rng.choice(["rem", "print", "let"] if size >= 4 else ["let"])
    if kind == "rem":
        head = b"REM "
    elif kind == "print":
        head = b'PRINT "' if size >= 8 else b'?"'
    else:
        head = b"A=" if size >= 3 else b"A"
    body = bytes(text_byte(rng) for _ in range(size - len(head)))
    if kind == "print":
        body = body.replace(b'"', b"'")
    else:
        body = body.replace(b'"', b"'")
    text = (head + body)[:size]
    if text.endswith(b" "):
        text = text[:-1] + b"."
    return kind, text


def record_sizes(rng, length):
    """Record sizes (K + 4, K even, 2 <= K) that add up to length."""
    largest = LONGEST_TEXT + (LONGEST_TEXT % 2) + 4
    sizes = []
    left = length
    while left:
        if left <= largest:
            sizes.append(left)
            break
        size = rng.randrange(6, min(largest, left - 6) + 1, 2)
        sizes.append(size)
        left -= size
    return sizes


def make_program(rng, length):
    """Lines (number, kind, text) of a program whose records take length bytes."""
    sizes = record_sizes(rng, length)
    numbers = sorted(rng.sample(range(1, 32768), len(sizes)))
    lines = []
    for number, size in zip(numbers, sizes):
        padded = size - 4
        text_length = padded - rng.randint(0, 1) if padded > 2 else rng.randint(1, 2)
        kind, text = random_text(rng, text_length)
        lines.append((number, kind, text))
    return lines


def pokes(rng, lines):
    """POKE commands that put machine code into REMs and 0 into strings."""
    commands = []
    at = 0
    for number, kind, text in lines:
        padded = len(text) + len(text) % 2
        start = PROGRAM_AREA + at + 3
        if kind == "rem" and len(text) > 4 and rng.random() < 0.5:
            first = rng.randint(4, len(text) - 1)
            last = rng.randint(first, len(text) - 1)
            code = [rng.choice([0, rng.randint(0, 255)]) for _ in range(first, last + 1)]
            for piece in range(0, len(code), POKED_AT_ONCE):
                values = code[piece:piece + POKED_AT_ONCE]
                commands.append(b"POKE #%X," % (start + first + piece) + b",".join(b"%d" % b for b in values))
        elif kind == "print" and len(text) > 2 and rng.random() < 0.5:
            opening = text.index(b'"')
            if opening + 1 < len(text):
                commands.append(b"POKE #%X,0" % (start + rng.randint(opening + 1, len(text) - 1)))
        at += padded + 4
    return commands


def refusing_poke(rng, lines):
    """A POKE that puts a later line's number at or below the one before it,
    or past 32767."""
    at = 0
    starts = []
    for _, _, text in lines:
        starts.append(at)
        at += len(text) + len(text) % 2 + 4
    index = rng.randrange(len(lines))
    if index == 0 or rng.random() < 0.3:
        number = rng.randint(0x8000, 0xFFFF)
    else:
        number = rng.randint(1, lines[index - 1][0])
    return b"POKE #%X,%d,%d" % (PROGRAM_AREA + starts[index], number & 0xFF, number >> 8)


def main():
    board_command, fixtures = sys.argv[1], sys.argv[2]
    rng = random.Random(SEED)
    saves = bytearray()
    notes = []
    with tempfile.TemporaryDirectory() as folder:
        board = Board(board_command, folder)
        try:
            for length in [0] + list(range(6, 1025, 2)):
                lines = make_program(rng, length) if length else []
                refused = len(lines) > 0 and rng.randrange(REFUSED_EVERY) == 0
                board.command(b"NEW")
                board.type_lines([b"%d " % number + text for number, _, text in lines])
                commands = pokes(rng, lines)
                if refused:
                    commands.append(refusing_poke(rng, lines))
                for command in commands:
                    said = board.command(command)
                    if said:
                        raise RuntimeError("%r: %r" % (command, said))
                said = board.command(b"SAVE 0")
                if said != b"Saved %dbyte\n" % length:
                    raise RuntimeError("a program of %d bytes was saved as: %r" % (length, said))
                with open(os.path.join(folder, "0.bin"), "rb") as saved:
                    content = saved.read()
                board.command(b"NEW")
                said = board.command(b"LOAD 0")
                if said.startswith(b"Loaded "):
                    note = "loaded " + said[len(b"Loaded "):-len(b"byte\n")].decode()
                elif said == b"":
                    note = "refused"
                else:
                    raise RuntimeError("LOAD said %r" % said)
                saves += content
                notes.append("%d %s" % (len(content), note))
        finally:
            board.close()
    with open(os.path.join(fixtures, "saves.bin"), "wb") as out:
        out.write(saves)
    with open(os.path.join(fixtures, "saves.txt"), "w") as out:
        out.write("\n".join(notes) + "\n")


if __name__ == "__main__":
    main()
