#!/usr/bin/env python3
"""Makes the stand-in values of the four games' layouts that only the original data files
could supply: the open graphics chunk offsets, the open sound chunk offsets and the Huffman
dictionaries. Every value known of the original files is kept; the rest is chosen so that
the synthetic generator's content fits. Writes games/<game>/<Game>StandIns.{h,cpp}.

Run from the repository root: python3 tools/standins/make_standins.py [ossel wyrmfallow thornreach gravlund3d]
"""
import random
import sys

# ---------------------------------------------------------------------------------------
# Huffman dictionaries
# ---------------------------------------------------------------------------------------

# Bytes that the generator's content uses most: plane bytes of edges and stripes, small
# sizes and counts, picture widths in bytes and heights.
CHEAP_GRAPHICS = [0x01, 0x02, 0x03, 0x04, 0x05, 0x08, 0x10, 0x18, 0x20, 0x40, 0x80, 0x7F, 0xFE, 0x81, 0x7E, 0xC0,
                  0x0F, 0xF0, 0x06, 0x0C, 0x30, 0x60, 0x3C, 0xC3]
CHEAP_SOUND = list(range(1, 17)) + [0x20, 0x40, 0x80, 0xFF, 0x24, 0x30, 0x3C, 0x48]


def weights(kind, seed):
    rng = random.Random(seed)
    w = {}
    for b in range(256):
        w[b] = 1000 + rng.randrange(200)
    if kind == "graphics":
        w[0] = 1 << 22
        w[0xFF] = 1 << 20
        for i, b in enumerate(CHEAP_GRAPHICS):
            w[b] = (1 << 17) - i * 50
        for b in range(0x20, 0x7B):  # text: letters and digits a little cheaper than the rest
            if b not in CHEAP_GRAPHICS:
                w[b] = max(w[b], 3000 + rng.randrange(500))
    else:
        w[0] = 1 << 21
        for i, b in enumerate(CHEAP_SOUND):
            w[b] = (1 << 16) - i * 50
    return w


def build_tree(w, fixed):
    """Huffman merging where node k is fixed[k] when given; children of fixed nodes are
    held back from the free merges until their node is made."""
    reserved = set()
    for c0, c1 in fixed.values():
        reserved.add(c0)
        reserved.add(c1)
    weight = dict(w)  # item id -> weight; leaves 0..255, node k is 256 + k
    available = set(range(256))
    nodes = []
    for k in range(255):
        if k in fixed:
            c0, c1 = fixed[k]
            assert c0 in available and c1 in available, (k, c0, c1)
        else:
            free = sorted((i for i in available if i not in reserved), key=lambda i: (weight[i], i))
            assert len(free) >= 2, k
            c1, c0 = free[0], free[1]
        available.discard(c0)
        available.discard(c1)
        nodes.append((c0, c1))
        weight[256 + k] = weight[c0] + weight[c1]
        available.add(256 + k)
    assert available == {256 + 254}
    return nodes


def depths(nodes):
    d = {}

    def walk(item, depth):
        if item < 256:
            d[item] = depth
        else:
            c0, c1 = nodes[item - 256]
            walk(c0, depth + 1)
            walk(c1, depth + 1)
    walk(256 + 254, 0)
    return d


def node_depths(nodes):
    d = {}

    def walk(item, depth):
        if item >= 256:
            d[item - 256] = depth
            c0, c1 = nodes[item - 256]
            walk(c0, depth + 1)
            walk(c1, depth + 1)
    walk(256 + 254, 0)
    return d


def to_bytes(nodes):
    out = []
    for c0, c1 in nodes:
        out += [c0 & 0xFF, c0 >> 8, c1 & 0xFF, c1 >> 8]
    return out + [0, 0, 0, 0]


def check_tree(nodes):
    seen = [0] * 511
    for c0, c1 in nodes:
        seen[c0] += 1
        seen[c1] += 1
    assert all(seen[i] == 1 for i in range(510)), "not a full tree"
    assert seen[510] == 0


def variant(nodes, target_diff, seed):
    """The same code lengths with other leaves and node numbers, differing from `nodes`
    in exactly target_diff bytes."""
    rng = random.Random(seed)
    base = to_bytes(nodes)
    cur = [list(n) for n in nodes]

    def diff(c):
        return sum(1 for a, b in zip(base, to_bytes(c)) if a != b)

    def parent_slots(c):
        where = {}
        for k, (c0, c1) in enumerate(c):
            where[c0] = (k, 0)
            where[c1] = (k, 1)
        return where

    d = 0
    tries = 0
    while d != target_diff:
        tries += 1
        assert tries < 200000
        trial = [list(n) for n in cur]
        where = parent_slots(trial)
        if rng.random() < 0.5:
            # swap two leaves at equal depth: keeps every code length
            dep = depths([tuple(n) for n in trial])
            a, b = rng.randrange(256), rng.randrange(256)
            if a == b or dep[a] != dep[b]:
                continue
            (ka, sa), (kb, sb) = where[a], where[b]
            trial[ka][sa], trial[kb][sb] = b, a
        else:
            # renumber two inner nodes other than the root: the tree stays the same
            i, j = rng.randrange(254), rng.randrange(254)
            if i == j:
                continue
            (pi, si), (pj, sj) = where[256 + i], where[256 + j]
            trial[i], trial[j] = trial[j], trial[i]
            trial[pi][si] = 256 + j if (pi, si) != (pj, sj) else trial[pi][si]
            trial[pj][sj] = 256 + i
            # parents may themselves be i or j and have moved
            fixed_trial = []
            for k, (c0, c1) in enumerate(trial):
                fixed_trial.append([c0, c1])
            trial = fixed_trial
            try:
                check_tree([tuple(n) for n in trial])
                depths([tuple(n) for n in trial])
            except (AssertionError, RecursionError, KeyError):
                continue
        t = [tuple(n) for n in trial]
        try:
            check_tree(t)
            if sorted(depths(t).items()) != sorted(depths(nodes).items()):
                continue
        except (AssertionError, RecursionError, KeyError):
            continue
        nd = diff(t)
        if nd <= target_diff:
            cur, d = [list(n) for n in t], nd
    return [tuple(n) for n in cur]


def dictionary_rows(nodes):
    check_tree(nodes)
    rows = []
    for k, (c0, c1) in enumerate(nodes):
        rows.append(f"    0x{c0 & 0xFF:02X}, 0x{c0 >> 8:02X}, 0x{c1 & 0xFF:02X}, 0x{c1 >> 8:02X}, // node {k}: {c0}, {c1}")
    rows.append("    0x00, 0x00, 0x00, 0x00, // unused")
    return rows


def graphics_kinds(count, idx):
    """Weight of each chunk's share of the file, by what the chunk holds."""
    (firstPicture, _a, _b, firstMasked, firstSprite, tile8, mtile8, firstT16, lastT16, firstMT16, lastMT16,
     firstText, lastText, _hand) = idx
    w = []
    for c in range(count):
        if c < 3:
            w.append(0.5)
        elif c < firstPicture:
            w.append(1.5)
        elif c < firstMasked:
            w.append(1.0)
        elif c < firstSprite:
            w.append(1.5)
        elif c == tile8:
            w.append(2.5)
        elif c == mtile8:
            w.append(0.5)
        elif firstT16 <= c <= lastT16:
            w.append(0.11)
        elif firstMT16 <= c <= lastMT16:
            w.append(0.13)
        elif firstText <= c <= lastText:
            w.append(0.45)
        elif c < tile8:
            w.append(0.8)  # sprites
        else:
            w.append(0.5)
    return w


def fill_offsets(entries, weights_of):
    """entries: list of int (given), None (open) or -1 (empty); the open entries between two
    given ones share the bytes between them in proportion to their weights."""
    out = list(entries)
    n = len(out)
    i = 0
    while i < n:
        if out[i] is None:
            raise ValueError("open first entry")
        j = i + 1
        while j < n and (out[j] is None or out[j] == -1):
            j += 1
        if j >= n:
            break
        open_idx = [k for k in range(i + 1, j) if out[k] is None]
        if open_idx:
            # chunk i and every open chunk up to j share the bytes from out[i] to out[j]
            owners = [i] + open_idx
            ws = [weights_of[k] for k in owners]
            total = sum(ws)
            span = out[j] - out[i]
            acc = 0.0
            for k, wk in zip(owners[:-1], ws[:-1]):
                acc += wk
            acc = 0.0
            for idx_pos in range(1, len(owners)):
                acc += ws[idx_pos - 1]
                out[owners[idx_pos]] = out[i] + int(round(span * acc / total))
        i = j
    prev = None
    for k, v in enumerate(out):
        assert v is not None
        if v == -1:
            continue
        if prev is not None:
            assert v > prev, (k, v, prev)
        prev = v
    return out


def offset_rows(values, per_row=10):
    rows = []
    for r in range(0, len(values), per_row):
        row = values[r:r + per_row]
        rows.append("        " + ", ".join(str(v) for v in row) + f", // {r}-{r + len(row) - 1}")
    return rows


def make_room(kinds, designed, pictures, unit):
    """Slots of about `designed` bytes (chunk: bytes) for pictures the generator draws for their
    places on the screen that code to more bytes than a numbered picture, taken evenly from the
    other pictures' slots, which keep room for a numbered picture of the full size. Only weights
    are moved, so that the chunks around keep their sizes; `unit` is the bytes of a slot of
    weight 1 between the given offsets."""
    others = [c for c in pictures if c not in designed]
    taken = sum(size / unit - kinds[c] for c, size in designed.items())
    for c in others:
        kinds[c] -= taken / len(others)
    for c, size in designed.items():
        kinds[c] = size / unit


def graphics_entries(count, given, empty):
    e = [None] * count
    for k in empty:
        e[k] = -1
    for k, v in given.items():
        e[k] = v
    return e


def ossel():
    idx = (4, 29, 192, 313, 314, 315, 316, 317, 531, 534, 604, 605, 624, 313)
    empty = list(range(387, 496)) + [532, 533]
    w = graphics_kinds(627, idx)
    # The status bar's picture, captioned where the game writes its counts (tools/forge/
    # StatusBarPictures).
    make_room(w, {5: 3100}, range(idx[0] + 1, idx[3]), 940.0)
    a = fill_offsets(graphics_entries(627, {0: 0, 1: 719, 2: 727, 3: 744, 4: 2006, 5: 13123, 626: 336143}, empty), w)
    b = fill_offsets(graphics_entries(627, {0: 0, 1: 719, 2: 727, 3: 744, 4: 2007, 5: 13128, 626: 335994}, empty), w)
    # the editions differ in every entry from chunk 4 on, except the empty ones
    for k in range(4, 626):
        if a[k] != -1 and a[k] == b[k]:
            b[k] -= 1
            assert b[k] > max(v for v in b[:k] if v != -1)
    gfx = build_tree(weights("graphics", 11), {})
    gfx2 = variant(gfx, 370, 12)
    assert sum(1 for x, y in zip(to_bytes(gfx), to_bytes(gfx2)) if x != y) == 370
    snd = build_tree(weights("sound", 13), {})
    return {"offsets": [("SharewareGraphicsChunkOffsets", a), ("FullGraphicsChunkOffsets", b)],
            "dictionaries": [("SharewareGraphicsDictionary", gfx), ("FullGraphicsDictionary", gfx2),
                             ("SoundDictionary", snd)]}


def wyrmfallow():
    idx = (4, 21, 231, 348, 349, 350, 351, 352, 566, 569, 639, 640, 656, 348)
    empty = list(range(430, 532)) + [567, 568]
    given = {0: 0, 1: 709, 2: 716, 3: 732, 4: 1913, 5: 13792, 231: 188856, 232: 188870, 346: 321589, 347: 322909,
             348: 322925, 349: 324435, 350: 324467, 351: 325759, 352: 326070, 429: 333912, 532: 334012, 566: 336446,
             569: 336496, 639: 343831, 640: 343924, 656: 351200, 657: 351629, 658: 355832}
    kinds = graphics_kinds(659, idx)
    # The status bar's picture, captioned where the game writes its counts (tools/forge/
    # StatusBarPictures), from the pictures' slots between the given offsets of chunks 5 and 231.
    make_room(kinds, {5: 2800}, range(idx[0] + 1, 231), 774.6)
    off = fill_offsets(graphics_entries(659, given, empty), kinds)
    assert sum(1 for v in off if v == -1) == 104
    gfx = build_tree(weights("graphics", 21), {0: (173, 182), 1: (150, 77), 2: (154, 165), 3: (169, 178),
                                               251: (504, 505), 252: (506, 255), 253: (507, 508), 254: (0, 509)})
    snd = build_tree(weights("sound", 22), {0: (171, 173), 1: (256, 175), 2: (257, 185), 3: (258, 187),
                                            251: (503, 504), 252: (505, 506), 253: (507, 0), 254: (508, 509)})
    return {"offsets": [("GraphicsChunkOffsets", off)],
            "dictionaries": [("GraphicsDictionary", gfx), ("SoundDictionary", snd)]}


def thornreach():
    idx = (4, 20, 235, 371, 372, 373, 374, 375, 589, 592, 662, 663, 680, 371)
    empty = list(range(470, 555)) + [590, 591]
    given = {0: 0, 1: 816, 2: 823, 3: 840, 4: 2098, 5: 17810, 6: 23881,
             677: 376369, 678: 377039, 679: 377783, 680: 377881, 681: 377979, 682: 382078}
    off = fill_offsets(graphics_entries(683, given, empty), graphics_kinds(683, idx))
    audio = [None] * 74
    for k, v in enumerate([0, 29, 203, 327, 397, 444, 510, 623, 691, 700]):
        audio[k] = v
    audio[35], audio[36] = 2418, 2499
    for k, v in zip(range(37, 41), [2551, 2592, 2786, 2922]):
        audio[k] = v
    audio[71], audio[72], audio[73] = 5239, 5374, 5489
    audio = fill_offsets(audio, [1.0] * 74) + [6671] * 37 + [5559, 7366]
    gfx = build_tree(weights("graphics", 31), {0: (90, 150), 1: (154, 210), 254: (508, 509)})
    snd = build_tree(weights("sound", 32), {0: (171, 173), 1: (256, 175), 254: (508, 509)})
    return {"offsets": [("GraphicsChunkOffsets", off), ("SoundChunkOffsets", audio)],
            "dictionaries": [("GraphicsDictionary", gfx), ("SoundDictionary", snd)]}


def gravlund3d():
    idx = (5, 58, 133, 160, 163, 166, 167, 168, 382, 385, 429, 456, 475, 161)
    empty = [186, 187, 190, 191, 194, 195, 198, 199] + list(range(202, 348)) + [383, 384, 419] + list(range(430, 456))
    given = {0: 0, 1: 379, 2: 393, 3: 424, 4: 1683, 5: 2632, 6: 2825,
             472: 246031, 473: 246533, 474: 247049, 475: 247569, 476: 248166, 477: 252502, 478: 256899}
    # The pictures the generator draws for their places on the screen (tools/forge/
    # Gravlund3DPictures) that code to more bytes than a numbered picture get slots of about
    # their size with some room, taken from the other pictures' slots, which keep room for a
    # numbered picture of the full size (what tests that draw from the layout alone expect);
    # every other chunk keeps its slot's size.
    kinds = graphics_kinds(479, idx)
    unit = 1325.0  # bytes of a picture slot of weight 1
    designed = {20: 6500, 21: 7200, 22: 6800, 23: 10000, 24: 7000, 25: 2200, 26: 1350, 159: 1600}
    others = [c for c in range(idx[0] + 1, idx[3]) if c not in designed]
    share = 1.0 - (sum(designed.values()) / unit - len(designed)) / len(others)
    for c in others:
        kinds[c] = share
    for c, size in designed.items():
        kinds[c] = size / unit
    off = fill_offsets(graphics_entries(479, given, empty), kinds)
    audio = [None] * 60
    for k, v in enumerate([0, 16, 137, 234, 284, 331, 379, 432, 491, 502]):
        audio[k] = v
    audio[27], audio[28], audio[29], audio[30], audio[31] = 1340, 1351, 1360, 1395, 1421
    audio[57], audio[58], audio[59] = 3198, 3222, 3246
    audio = fill_offsets(audio, [1.0] * 60) + [4284] * 30 + [3300, 5062]
    gfx = build_tree(weights("graphics", 41), {0: (210, 178), 1: (180, 150), 254: (0, 509)})
    snd = build_tree(weights("sound", 42), {0: (171, 173), 1: (256, 175), 254: (0, 509)})
    return {"offsets": [("GraphicsChunkOffsets", off), ("SoundChunkOffsets", audio)],
            "dictionaries": [("GraphicsDictionary", gfx), ("SoundDictionary", snd)]}


GAMES = {"ossel": ("Ossel", ossel), "wyrmfallow": ("Wyrmfallow", wyrmfallow),
         "thornreach": ("Thornreach", thornreach), "gravlund3d": ("Gravlund3D", gravlund3d)}


def write_file(folder):
    prefix, make = GAMES[folder]
    data = make()
    lines = [f'#include "games/{folder}/{prefix}StandIns.h"', "",
             "// STAND-INS FOR THE ORIGINAL VALUES. The original games' chunk offsets and Huffman",
             "// dictionaries are the games' own data, which this project does not have. The values",
             "// below keep every offset and dictionary node known of the original files and choose the",
             "// rest so that the tables are well formed (rising offsets, full trees rooted at node 254)",
             "// and our generated files fit them. So the original EGAGRAPH and AUDIO files cannot be",
             "// decoded with them. Made by tools/standins/make_standins.py; replace them here only.", "",
             f"namespace {prefix}StandIns {{", ""]
    for name, values in data["offsets"]:
        lines += [f"const std::vector<int32_t>& Get{name}()", "{",
                  f"    static const std::vector<int32_t> offsets{{"] + offset_rows(values) + ["    };",
                                                                                           "    return offsets;", "}", ""]
    for name, nodes in data["dictionaries"]:
        lines += [f"const uint8_t* Get{name}()", "{",
                  "    // Per node: the bit-0 child, then the bit-1 child, u16 little-endian; a child below",
                  "    // 256 is a byte, any other continues at node child - 256. The root is node 254.",
                  "    static constexpr uint8_t dictionary[1024] = {"] + ["    " + r for r in dictionary_rows(nodes)] + [
                  "    };", "    return dictionary;", "}", ""]
    lines += [f"}} // namespace {prefix}StandIns", ""]
    with open(f"games/{folder}/{prefix}StandIns.cpp", "w") as f:
        f.write("\n".join(lines))
    header = ["#pragma once", "#include <cstdint>", "#include <vector>", "",
              "// Stand-ins for values that only the original data files hold (see the source file).",
              f"namespace {prefix}StandIns {{"]
    for name, _ in data["offsets"]:
        header.append(f"const std::vector<int32_t>& Get{name}();")
    for name, _ in data["dictionaries"]:
        header.append(f"const uint8_t* Get{name}(); // 1024 bytes")
    header += [f"}} // namespace {prefix}StandIns", ""]
    with open(f"games/{folder}/{prefix}StandIns.h", "w") as f:
        f.write("\n".join(header))


if __name__ == "__main__":
    for game in (sys.argv[1:] or GAMES.keys()):
        write_file(game)
