#!/usr/bin/env python3
"""An independent model of the base generator, written from the rules, for the tests' expected
bases: for each chosen row of a history it prints the row and the killed group numbers.

usage: base_model.py GAME HISTORY.csv ROWS...   (GAME 3D, P3, SSL; ROWS like 1-60 or 97)
"""
import sys

FILLER = "0369147"


def numtext(v):
    """A number with 15 significant digits, plain digits, no zero before the point."""
    if v == 0:
        return "0"
    neg = v < 0
    m, e = ("%.14e" % abs(v)).split("e")
    e = int(e)
    d = m.replace(".", "").rstrip("0") or "0"
    p = e + 1
    if p <= 0:
        t = "." + "0" * (-p) + d
    elif p >= len(d):
        t = d + "0" * (p - len(d))
    else:
        t = d[:p] + "." + d[p:]
    return "-" + t if neg else t


def shorten(t):
    t = t.replace(" ", "")
    if "." not in t:
        return t
    i = t.index(".")
    dec = ""
    for ch in t[i + 1:]:
        if len(dec) >= 5 or not ch.isdigit():
            break
        dec += ch
    return t[:i + 1] + (dec.rstrip("0") or "0")


def dedupe_first(t):
    o = ""
    for ch in t:
        if ch not in o:
            o += ch
    return o.replace(".", "")


def dedupe_last(t):
    o = ""
    for ch in reversed(t):
        if ch not in o:
            o = ch + o
    return o.replace(".", "")


def formula_digits(v, k, last=False, fill=False):
    t = shorten(numtext(v))
    t = (dedupe_last(t) if last else dedupe_first(t))[-k:] if k > 0 else ""
    if fill and len(t) < k:
        t = dedupe_first(FILLER + t)[-k:]
    return t


def steps():
    x = y = z = 0.0
    s = w = 0
    while True:
        x += 0.36
        y += 0.47
        z += 0.78
        s += 1
        if s > 100000:
            x = float(round(x) % 43)
            y = float(round(y) % 39)
            z = float(round(z) % 83)
            w += 1
            if w > 4:
                return
            s = 0
        yield x, y, z


def G(a, st):
    x, y, z = st
    a1, a2, a3 = a
    t = (a1 * x) * 870
    t = t + (a2 * y) * 0.321
    t = t + (a3 * z) * 0.376
    t = t * 0.338
    t = t + (a3 * z) * 945
    t = t + 187
    return t + (x * y) * z


def digits_of(draw):
    return tuple(int(c) if c.isdigit() else 0 for c in (draw + "   ")[:3])


G6 = [f"{a}{b}{c}" for a in range(10) for b in range(a + 1, 10) for c in range(b + 1, 10)]
G3 = sorted({"".join(sorted(f"{a}{a}{b}")) for a in range(10) for b in range(10) if a != b})
UNIVERSE = G6 + G3


def banker(value, lo, hi, lists):
    ds = "".join(c for c in value.split("最")[0] if c.isdigit())
    ds = dedupe_first(ds)
    out = []
    for n in lists:
        cnt = sum(1 for d in ds if d in n)
        if lo <= cnt <= hi:
            out.append(n)
    return out


def pair_g6(codes):
    return [n for n in G6 if any(n[i] + n[j] in codes for i in range(3) for j in range(3) if i != j)]


def pieces(text):
    d = "".join(c for c in text if c.isdigit())
    return [d[i:i + 3] for i in range(0, len(d) - 2, 3)]


def weighted(key):
    if len(key) < 3 or not key[:3].isdigit():
        return None
    k = sorted(int(c) for c in key[:3])
    wn = "195497568576589597627674679687689749769798873895896915938957973976978983"
    res = []
    uni = G6 + G3 + [str(d) * 3 for d in range(10)]
    for i in range(0, len(wn), 3):
        w = [int(c) for c in wn[i:i + 3]]
        W = w[0] * k[0] + w[1] * k[1] + w[2] * k[2]
        for u in uni:
            if u in res:
                continue
            if w[0] * int(u[0]) + w[1] * int(u[1]) + w[2] * int(u[2]) == W:
                res.append(u)
                if len(res) >= 100:
                    return res
    return res


def rules_3d_p3(rows, types, v, p3, contribs):
    def cell(r):
        return rows[r] if 0 <= r < len(rows) else None

    def typ(r):
        return types[r] if 0 <= r < len(rows) else None

    P = cell(v - 1) or ""
    d = digits_of(P)
    vals = [typ(v - 1), typ(v - 2), cell(v - 1), cell(v - 2), cell(v - 3)]
    repeat = any(x is None for x in vals) or "豹子" in vals[0] or "豹子" in vals[1] or vals[2] == vals[3] or vals[3] == vals[4]
    if repeat:
        b = dedupe_first(cell(v - 2) + FILLER)[:3] if cell(v - 2) is not None else ""
        contribs.append(" ".join(banker(b + ",最少出2个,最多出3个", 2, 3, UNIVERSE)))
    else:
        if v > 4:
            e = digits_of(cell(v - 2))
            k = 3 if len(set(P[:3])) == 3 else 2
            found = ""
            count = 0
            for st in steps():
                if count >= (5 if p3 else 10):
                    break
                c = formula_digits(G(e, st), k)
                if all(str(x) in c for x in d):
                    n = "".join(sorted(formula_digits(G(d, st), 3)))
                    if n not in found:
                        found += n + " "
                        count += 1
            numbers = [n for n in found.split() if len(n) == 3]
            codes = ""
            ncodes = 0
            older = digits_of(cell(v - 3) or "")
            for st in steps():
                if ncodes >= (1 if p3 else 3):
                    break
                if p3:
                    ok = True
                    for od, newer in ((older, cell(v - 2)), (e, P)):
                        c = formula_digits(G(od, st), 2, last=True)
                        if len(c) < 2 or not (c[0] in newer and c[-1] in newer):
                            ok = False
                            break
                else:
                    c = formula_digits(G(e, st), 2, last=True)
                    ok = c[0] in P and c[-1] in P
                if ok:
                    codes += formula_digits(G(d, st), 2, last=True) + " "
                    ncodes += 1
            if ncodes < (1 if p3 else 3):
                contribs.clear()
            else:
                contribs.extend(numbers)
                contribs.append(" ".join(pair_g6(codes)))
        F = (((0.596 * d[0] + 894 * d[1]) + 0.567 * d[2]) * 0.469 + d[2] * d[2]) + 0.809 * (d[0] * d[2]) + 198513
        s6 = formula_digits(F, 6, fill=True)
        contribs.append(" ".join(banker(s6 + ",最少出0个,最多出0个", 0, 0, G3)))
    if p3:
        w = weighted(P) if cell(v - 1) is not None else None
        if w:
            contribs.append(" ".join(w))
        F5 = (((679 * d[0] + 240 * d[1] + 697 * d[2]) * 0.447) + d[2] * d[2]) + 689 * (d[0] * d[2]) + 309644
        s5 = formula_digits(F5, 5, fill=True)
        contribs.append(" ".join(banker(s5 + ",最少出3个,最多出3个", 3, 3, G6)))


SSL = [(917, 946, 410, 122, 0.855), (309, 235, 0.376, 814, 941), (0.875, 0.381, 0.014, 685, 761),
       (0.825, 0.957, 909, 425, 0.049), (629, 0.027, 173, 0.84, 917), (1, 0.572, 0.263, 877, 0.519),
       (0.815, 785, 12, 0.32, 524), (0.834, 737, 812, 0.617, 164), (0.513, 830, 0.264, 626, 0.284),
       (0.864, 395, 290, 0.126, 0.915), (0.071, 0.464, 388, 0.624, 302), (907, 594, 0.936, 0.557, 911),
       (638, 589, 0.329, 0.057, 0.757), (15, 942, 177, 0.38, 589), (544, 278, 607, 0.403, 0.429),
       (0.67, 174, 0.776, 502, 0.628), (464, 938, 59, 184, 16), (566, 0.224, 205, 323, 0.603),
       (245, 16, 0.722, 564, 560), (0.146, 807, 0.14, 788, 294), (0.571, 299, 971, 793, 102),
       (540, 0.741, 463, 0.939, 0.698), (641, 0.913, 0.575, 425, 0.852), (0.198, 722, 3, 235, 386),
       (128, 982, 0.208, 0.983, 258), (0.942, 0.491, 0.021, 0.888, 0.527), (58, 505, 0.42, 906, 0.029),
       (465, 0.958, 908, 0.674, 65), (0.517, 493, 13, 0.529, 0.352), (0.182, 635, 0.643, 194, 514),
       (214, 0.416, 988, 0.392, 409), (0.257, 309, 993, 0.358, 65), (0.268, 865, 0.399, 0.004, 571),
       (0.257, 309, 993, 0.358, 65)]


def rules_ssl(rows, v, contribs):
    def cell(r):
        return rows[r] if 0 <= r < len(rows) else None

    P = cell(v - 1) or ""
    d = digits_of(P)
    if v > 3:
        e = digits_of(cell(v - 1) or "")
        contribs.append("".join(str(abs(x - k)) for k in range(10) for x in e)
                        + "".join(str((x + k) % 10) for k in range(10) for x in e))
    if cell(v - 1) is None:
        contribs.append(" ".join(UNIVERSE))  # an empty value keeps every number
    else:
        s = "%02d" % sum(int(c) for c in P if c.isdigit())
        contribs.append(" ".join(n for n in UNIVERSE if "%02d" % sum(map(int, n)) in s))
    if v > 12:
        for j in range(v - 1, v - 13, -1):
            contribs.append(cell(j))

    def fd(i):
        a1, a2, a3, K, M = SSL[i - 1]
        F = (((a1 * d[0] + a2 * d[1]) + a3 * d[2]) * K + d[2] * d[2]) + M * d[0] * d[2]
        return formula_digits(F, 1)

    contribs.append("".join(fd(i) for i in range(1, 31)))
    codes = fd(31) + fd(32) + " " + fd(33) + fd(34) + " "
    contribs.append(" ".join(pair_g6(codes)))


def killed(game, rows, v):
    types = ["类型"] + ["组6" if len(set(r[:3])) == 3 else ("豹子除外" if r[0] == r[1] == r[2] else "组三组三")
                        for r in rows[1:]]
    contribs = []
    if game in ("3D", "P3"):
        rules_3d_p3(rows, types, v, game == "P3", contribs)
    else:
        rules_ssl(rows, v, contribs)
    forms = set()
    for c in contribs:
        for p in pieces(c):
            forms.add("".join(sorted(p)))
    return [n for n in UNIVERSE if n in forms]


def main():
    game, path = sys.argv[1], sys.argv[2]
    rows = ["开奖号"]
    with open(path) as f:
        next(f)
        for line in f:
            parts = line.strip().split(",")
            if len(parts) >= 4:
                rows.append(parts[1] + parts[2] + parts[3])
    chosen = []
    for arg in sys.argv[3:]:
        if "-" in arg:
            a, b = arg.split("-")
            chosen.extend(range(int(a), int(b) + 1))
        elif arg.startswith("every"):
            step = int(arg[5:])
            chosen.extend(range(step, len(rows) + 1, step))
        else:
            chosen.append(int(arg))
    for v in chosen:
        print(v, "".join(killed(game, rows, v)), flush=True)


if __name__ == "__main__":
    main()
