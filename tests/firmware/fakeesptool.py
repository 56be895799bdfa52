#!/usr/bin/python3
"""A stand-in for esptool in Halvick's tests (the real one is not packaged
for Debian). It checks its arguments against esptool's command line (global
options, then write_flash, erase_flash, erase_region, read_mac, chip_id,
flash_id, run or verify_flash with their options), opens the serial port it
is given, and answers as esptool does, progress lines included.

It runs on Debian's python3 itself rather than on the first python3 of the
PATH, which may be a wrapper that starts several programs for every call
(pyenv's): a busy machine makes each of them slow.

Environment:
  FAKE_ESPTOOL_LOG   a file each call appends its arguments to, one line of
                     words separated by tabs
  FAKE_ESPTOOL_FAIL  "connect": fail as esptool does when the module does
                     not answer (exit code 2)
  FAKE_ESPTOOL_HANG  "1": stop printing after "Connecting" and wait
  FAKE_ESPTOOL_HOLD  a FIFO: after the first progress line of 50 %, wait
                     until something writes to it (a test that has seen the
                     line), so that no later line joins it in one read
"""
import argparse
import os
import select
import sys
import time

CHIPS = ["auto", "esp8266", "esp32", "esp32s2", "esp32s3", "esp32c3", "esp32c2", "esp32c6", "esp32h2"]
BEFORE = ["default_reset", "usb_reset", "no_reset", "no_reset_no_sync"]
AFTER = ["hard_reset", "soft_reset", "no_reset", "no_reset_stub"]
FLASH_MODES = ["keep", "qio", "qout", "dio", "dout"]
FLASH_FREQS = ["keep", "80m", "60m", "48m", "40m", "30m", "26m", "24m", "20m", "16m", "15m", "12m"]
FLASH_SIZES = ["detect", "keep", "256KB", "512KB", "1MB", "2MB", "2MB-c1", "4MB", "4MB-c1", "8MB", "16MB",
               "32MB", "64MB", "128MB"]


def number(text):
    return int(text, 0)


def address_file_pairs(values):
    if len(values) % 2 != 0:
        raise SystemExit("esptool write_flash: error: Values must be pairs of an address and a file")
    pairs = []
    for i in range(0, len(values), 2):
        try:
            address = number(values[i])
        except ValueError:
            raise SystemExit("esptool write_flash: error: Address \"%s\" must be a number" % values[i])
        path = values[i + 1]
        if not os.path.isfile(path):
            raise SystemExit("esptool write_flash: error: [Errno 2] No such file or directory: '%s'" % path)
        pairs.append((address, path))
    return pairs


def parser():
    top = argparse.ArgumentParser(prog="esptool")
    top.add_argument("--chip", "-c", choices=CHIPS, default="auto")
    top.add_argument("--port", "-p")
    top.add_argument("--baud", "-b", type=int, default=115200)
    top.add_argument("--before", choices=BEFORE, default="default_reset")
    top.add_argument("--after", "-a", choices=AFTER, default="hard_reset")
    top.add_argument("--no-stub", action="store_true")
    top.add_argument("--trace", "-t", action="store_true")
    top.add_argument("--connect-attempts", type=int, default=7)
    commands = top.add_subparsers(dest="command", required=True)
    for name in ("write_flash", "verify_flash"):
        command = commands.add_parser(name)
        command.add_argument("--flash_mode", "-fm", choices=FLASH_MODES, default="keep")
        command.add_argument("--flash_freq", "-ff", choices=FLASH_FREQS, default="keep")
        command.add_argument("--flash_size", "-fs", choices=FLASH_SIZES, default="keep")
        command.add_argument("--compress", "-z", action="store_true")
        command.add_argument("--no-compress", "-u", action="store_true")
        command.add_argument("--erase-all", "-e", action="store_true")
        command.add_argument("--verify", action="store_true")
        command.add_argument("addr_filename", nargs="+")
    region = commands.add_parser("erase_region")
    region.add_argument("address", type=number)
    region.add_argument("size", type=number)
    for name in ("erase_flash", "read_mac", "chip_id", "flash_id", "run"):
        commands.add_parser(name)
    return top


def say(text, end="\n"):
    sys.stdout.write(text + end)
    sys.stdout.flush()


def main():
    log = os.environ.get("FAKE_ESPTOOL_LOG")
    if log:
        with open(log, "a", encoding="utf-8") as out:
            out.write("\t".join(sys.argv[1:]) + "\n")
    args = parser().parse_args()
    pairs = address_file_pairs(args.addr_filename) if args.command in ("write_flash", "verify_flash") else []
    # Open before the line it holds, so that a test that has seen the line
    # finds it open: the write never waits and never fails.
    hold = os.environ.get("FAKE_ESPTOOL_HOLD")
    held = os.open(hold, os.O_RDONLY | os.O_NONBLOCK) if hold else None
    say("esptool.py v4.7.0")
    if not args.port:
        say("A fatal error occurred: Could not connect to an Espressif device on any of the 0 available serial ports.")
        return 2
    try:
        port = os.open(args.port, os.O_RDWR | os.O_NOCTTY | os.O_NONBLOCK)
    except OSError as error:
        say("A fatal error occurred: Could not open %s, the port doesn't exist (%s)" % (args.port, error))
        return 2
    say("Serial port %s" % args.port)
    say("Connecting", end="")
    os.write(port, b"\xc0\x00\x08\x24\x00\x00\x00\x00\x00\x07\x07\x12\x20\xc0")
    if os.environ.get("FAKE_ESPTOOL_HANG") == "1":
        time.sleep(3600)
    if os.environ.get("FAKE_ESPTOOL_FAIL") == "connect":
        say("......")
        say("")
        say("A fatal error occurred: Failed to connect to ESP32: No serial data received.")
        os.close(port)
        return 2
    say("....")
    chip = "ESP8266EX" if args.chip == "esp8266" else "ESP32-D0WD-V3 (revision v3.0)"
    say("Chip is %s" % chip)
    say("MAC: 24:0a:c4:00:00:01")
    say("Changing baud rate to %d" % args.baud)
    say("Changed.")
    for address, path in pairs:
        size = os.path.getsize(path)
        say("Compressed %d bytes to %d..." % (size, max(1, size // 2)))
        for percent in (0, 25, 50, 75, 100):
            say("Writing at 0x%08x... (%d %%)" % (address + size * percent // 100, percent), end="\r")
            if percent == 50 and held is not None:
                select.select([held], [], [])
                os.close(held)
                held = None
            else:
                time.sleep(0.02)
        say("")
        say("Wrote %d bytes (%d compressed) at 0x%08x in 0.1 seconds (effective 420.0 kbit/s)..."
            % (size, max(1, size // 2), address))
        say("Hash of data verified.")
    if args.command == "erase_flash":
        say("Erasing flash (this may take a while)...")
        say("Chip erase completed successfully in 1.0s")
    say("")
    say("Leaving...")
    say("Hard resetting via RTS pin...")
    os.close(port)
    return 0


if __name__ == "__main__":
    sys.exit(main())
