#!/usr/bin/env python3
"""Writes the seeds of the head-to-head readers' fuzz targets (a short game's
worth of messages each way, and a stream cut short) and of the game exchange
file's check (one whole game, and one cut short). Called by make_seeds.sh."""
import os
import sys

seeds = sys.argv[1]


def frame(keyword, payload=b"", length=20):
    return (keyword.ljust(20).encode() + payload).ljust(length, b" ")[:length]


def write(target, name, first_byte, data):
    os.makedirs(os.path.join(seeds, target), exist_ok=True)
    with open(os.path.join(seeds, target, name), "wb") as f:
        f.write(bytes([first_byte]) + data)


lineup = bytearray(485)
lineup[474] = 9
lineup[478:480] = b"NN"
call = bytearray(256)
call[0:20] = b"1 Pitch".ljust(20)
call[238:246] = b"NONE".ljust(8)
host = (frame("LINEUP", bytes(lineup).ljust(650, b"\0"), 670) + frame("PLAYCALL", bytes(call).ljust(301, b"\0"), 321)
        + frame("CHAT", b"good game", 80) + frame("CLIENT-VIEWED-PBP") + frame("OK"))
write("netplay_host", "lineup-call-chat", 1, host)
write("netplay_host", "cut", 200, host[:700])

game = bytearray(665)
game[0:4] = bytes([3, 7, 2, 1])
game[5] = 1
game[48:50] = bytes([9, 9])
game[364:366] = bytes([1, 2])
box = bytearray(219)
box[0:20] = b"DEFENSE".ljust(20)
box[20:22] = bytes([1, 2])
box[46:47] = b"N"
box[79] = 1
player = b"\0" * 6200 + b"2  100"
client = (frame("ID-REQUEST") + frame("CALLACCEPTED") + frame("GAMEDATA", bytes(game).ljust(1000, b"\0"), 1020)
          + frame("PLAYERGAMEDATA", player, 6226) + frame("TIRED", b"\0" * 1000, 1020)
          + frame("PLAYBOX", bytes(box).ljust(317, b"\0"), 337) + frame("CHAT", b"hello", 80)
           + frame("QUICKPRINT", bytes([3]) + b"Ruth holds at third".ljust(40) + bytes(459), 520)
           + frame("CHANCE-GRID", bytes(72) + bytes([1]) + bytes(127), 220)
           + frame("FIELDBASERUN", bytes(1400) + bytes([1, 2]), 6320) + frame("BATTER", b"Ruth", 6220)
           + frame("BATTERPLAYOFF", b"", 520) + frame("GAMEDONE"))
write("netplay_client", "set-up-and-play", 3, client)
write("netplay_client", "cut", 77, client[:1500])

update = bytearray(6300)
update[0] = 1
update[4:6] = bytes([1, 2])
update[1784:1785] = b"N"
update[3696] = 1
update[3698 + 2] = 1
update[3698 + 7] = 1
update[3698 + 13:3698 + 20] = b"A walk."
update[5256:5258] = bytes([15, 0])
update[5273:5275] = bytes([15, 0])
update[5290:5292] = bytes([3, 0])
update[5295:5297] = bytes([3, 0])
write("netplay_situation", "first-pitch", 0, bytes(update))
write("netplay_situation", "cut", 0, bytes(update[:2000]))
# The statistics messages read the same bytes: a player's name, and the sides.
statistics = bytearray(6300)
statistics[0:15] = b"Ruth".ljust(15)
statistics[15:30] = b"Babe".ljust(15)
statistics[1400:1402] = bytes([1, 2])
statistics[1402] = 25
write("netplay_situation", "statistics", 0, bytes(statistics))

summary = bytearray(180000)
summary[0:2] = bytes([3, 7])
summary[110] = 1
summary[112] = 2
summary[115:119] = bytes([12, 5, 1927 & 0xff, 1927 >> 8])
summary[156] = 4
summary[29873:29874] = b"N"
os.makedirs(os.path.join(seeds, "exchange_check"), exist_ok=True)
with open(os.path.join(seeds, "exchange_check", "one-game"), "wb") as f:
    f.write(bytes(summary))
with open(os.path.join(seeds, "exchange_check", "cut"), "wb") as f:
    f.write(bytes(summary[:30000]))
