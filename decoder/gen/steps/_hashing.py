"""Row functions of hashed finders and the bucket function of two-level finders.

Each form is kept twice, as a Python function for the generator's placement and checks and as the
C++ expression the generated finder evaluates; both must agree, which a unit test checks on the C++
side for the forms in use.
"""
GOLD = 0x9E3779B9
M32 = 0xFFFFFFFF
M64 = (1 << 64) - 1


def low32_gold(key):
    return (key * GOLD) & M32


def bucket(key, m):
    return (low32_gold(key) * m) >> 32


class Form:
    """One row function: kind plus its constants."""

    def __init__(self, kind, *consts):
        self.kind = kind
        self.consts = tuple(int(c) for c in consts)

    @staticmethod
    def parse(text):
        parts = text.split(":")
        return Form(parts[0], *parts[1:])

    def __str__(self):
        return ":".join([self.kind] + [str(c) for c in self.consts])

    @property
    def rows(self):
        k, c = self.kind, self.consts
        if k == "mult":
            return c[0]
        if k == "shift":
            return 1 << c[0]
        if k == "mod":
            return c[1]
        if k == "modmask":
            return min(c[1], c[2] + 1)
        if k == "modmaskmod":
            return c[3]
        if k == "modmod":
            return c[2]
        if k == "mask":
            return c[0] + 1
        if k == "mul":
            return c[1] + 1
        raise ValueError(f"unknown row function {self}")

    def row(self, key):
        k, c = self.kind, self.consts
        if k == "mult":
            return (low32_gold(key) * c[0]) >> 32
        if k == "shift":
            return low32_gold(key) >> (32 - c[0])
        if k == "mod":
            return ((c[0] * key) & M64) % c[1]
        if k == "modmask":
            return (((c[0] * key) & M64) % c[1]) & c[2]
        if k == "modmaskmod":
            return ((((c[0] * key) & M64) % c[1]) & c[2]) % c[3]
        if k == "modmod":
            return (((c[0] * key) & M64) % c[1]) % c[2]
        if k == "mask":
            return key & c[0]
        if k == "mul":            # (c x key) & m
            return ((c[0] * key) & M64) & c[1]
        raise ValueError(f"unknown row function {self}")

    def cxx(self, var):
        k, c = self.kind, self.consts
        g = f"(({var} * 0x9E3779B9ull) & 0xFFFFFFFFull)"
        if k == "mult":
            return f"(({g} * {c[0]}ull) >> 32)"
        if k == "shift":
            return f"({g} >> {32 - c[0]})"
        if k == "mod":
            return f"(({c[0]}ull * {var}) % {c[1]}ull)"
        if k == "modmask":
            return f"((({c[0]}ull * {var}) % {c[1]}ull) & {c[2]}ull)"
        if k == "modmaskmod":
            return f"(((({c[0]}ull * {var}) % {c[1]}ull) & {c[2]}ull) % {c[3]}ull)"
        if k == "modmod":
            return f"((({c[0]}ull * {var}) % {c[1]}ull) % {c[2]}ull)"
        if k == "mask":
            return f"({var} & {c[0]}ull)"
        if k == "mul":
            return f"(({c[0]}ull * {var}) & {c[1]}ull)"
        raise ValueError(f"unknown row function {self}")

    def places(self, keys):
        """True when every key gets a row of its own."""
        rows = [self.row(k) for k in keys]
        return len(set(rows)) == len(rows) and all(r < self.rows for r in rows)


def _primes():
    p = 2
    while True:
        if all(p % q for q in range(2, int(p ** 0.5) + 1)):
            yield p
        p += 1


def bucket_form(keys):
    """Row function of a hashed bucket finder of 2, 3 or 4 keys: the first pair (p, c), p over the
    primes upward and c = 3 .. p + 2 for each p, under which ((c x key) mod p) AND (n - 1) for two
    or four keys, or ((c x key) mod p) mod 3 for three, puts the keys into n different rows. A
    larger c would repeat the rows of c - p. Buckets of other sizes take the general search."""
    n = len(keys)
    if n not in (2, 3, 4):
        return search(keys)
    for p in _primes():
        if p > 1000:
            break
        for c in range(3, p + 3):
            f = Form("modmod", c, p, 3) if n == 3 else Form("modmask", c, p, n - 1)
            if f.rows == n and f.places(keys):
                return f
    return search(keys)


def search(keys):
    """A row function that gives each key its own row, smallest table first; small key sets try the
    modular forms, larger ones the multiplicative form over a growing row count."""
    n = len(keys)
    if n <= 4:
        cands = []
        for c in range(1, 9):
            cands.append(Form("mul", c, 1 if n <= 2 else 3))
        for p in (3, 5, 7, 11, 13, 17, 19, 23):
            for c in range(1, 9):
                cands.append(Form("modmask", c, p, 1 if n <= 2 else 3))
                cands.append(Form("modmod", c, p, n))
        for f in cands:
            if f.rows >= n and f.places(keys):
                return f
    for rows in range(n, 8 * n + 8):
        f = Form("mult", rows)
        if f.places(keys):
            return f
        # keys that share a bucket of a two-level table also share the high bits of their
        # multiplicative hash, so a modular form is tried at each size as well
        for c in range(1, 17):
            f = Form("mod", c, rows)
            if f.places(keys):
                return f
    raise ValueError(f"no row function places keys {sorted(keys)[:8]}...")
